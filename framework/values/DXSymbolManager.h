// TDXSymbolManager: names to host symbols.
#pragma once

#include "DXComPtr.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXSymbolManager final : public DXRefCounted<IDXSymbolManager> {
 public:
  explicit TDXSymbolManager(IMoaMmValue* values) : values_(values) {}
  static ComPtr<IDXSymbolManager> New(IMoaMmValue* values);

  // 0 when there is no value service.
  int32_t __stdcall StringToSymbol(const std::string& name) override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  ComPtr<IMoaMmValue> values_;
};

}  // namespace dx
