// TDXDictionary: named integer and string entries of a host dictionary.
#pragma once

#include "DXComPtr.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXDictionary final : public DXRefCounted<IDXDictionary> {
 public:
  explicit TDXDictionary(IMoaDict* dict) : dict_(dict) {}
  // Null for a null dictionary.
  static ComPtr<IDXDictionary> New(IMoaDict* dict);

  bool __stdcall KeyExists(const std::string& key) override;
  std::string __stdcall GetString(const std::string& key) override;
  HRESULT __stdcall PutString(const std::string& key, const std::string& value) override;
  // 0 for a missing key.
  int32_t __stdcall GetInteger(const std::string& key) override;
  HRESULT __stdcall PutInteger(const std::string& key, int32_t value) override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  ComPtr<IMoaDict> dict_;
};

}  // namespace dx
