// The host's value service: symbols (one per name, whatever its letter case) and values.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

class HostValues final : public HostObject<dx::IMoaMmValue> {
 public:
  HRESULT __stdcall StringToSymbol(const char* name, int32_t* outSymbol) override;
  HRESULT __stdcall SymbolToString(int32_t symbol, char* buffer, int32_t size) override;
  HRESULT __stdcall ValueAddRef(dx::HostValue* value) override;
  HRESULT __stdcall ValueType(const dx::HostValue* value, int32_t* outType) override;
  HRESULT __stdcall ValueRelease(dx::HostValue* value) override;
  HRESULT __stdcall IntegerToValue(int32_t n, dx::HostValue* out) override;
  HRESULT __stdcall ValueToInteger(const dx::HostValue* value, int32_t* out) override;
  HRESULT __stdcall SymbolToValue(int32_t symbol, dx::HostValue* out) override;
  HRESULT __stdcall ValueToSymbol(const dx::HostValue* value, int32_t* out) override;
  HRESULT __stdcall StringToValue(const char* text, dx::HostValue* out) override;
  HRESULT __stdcall ValueStringLength(const dx::HostValue* value, int32_t* out) override;
  HRESULT __stdcall ValueToString(const dx::HostValue* value, char* buffer, int32_t size) override;
  HRESULT __stdcall FloatToValue(double x, dx::HostValue* out) override;
  HRESULT __stdcall ValueToFloat(const dx::HostValue* value, double* out) override;
  HRESULT __stdcall PointToValue(const dx::HostPoint* p, dx::HostValue* out) override;
  HRESULT __stdcall ValueToPoint(const dx::HostValue* value, dx::HostPoint* out) override;
  HRESULT __stdcall RectToValue(const dx::HostRect* r, dx::HostValue* out) override;
  HRESULT __stdcall ValueToRect(const dx::HostValue* value, dx::HostRect* out) override;

  // The symbol of name as the host first saw it written.
  int32_t Symbol(const std::string& name);
  std::string SymbolName(int32_t symbol) const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  std::map<std::string, int32_t> symbols_;  // by upper-cased name
  std::vector<std::string> names_;          // index = symbol - 1
};

}  // namespace host
