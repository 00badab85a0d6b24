#include "DXSymbolManager.h"

namespace dx {

ComPtr<IDXSymbolManager> TDXSymbolManager::New(IMoaMmValue* values) {
  return ComPtr<IDXSymbolManager>(new TDXSymbolManager(values));
}

int32_t __stdcall TDXSymbolManager::StringToSymbol(const std::string& name) {
  int32_t symbol = 0;
  if (values_) values_->StringToSymbol(name.c_str(), &symbol);
  return symbol;
}

void* TDXSymbolManager::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXSymbolManager*>(this) : nullptr;
}

}  // namespace dx
