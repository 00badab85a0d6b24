#include "DXDictionary.h"

#include <cstring>

namespace dx {

ComPtr<IDXDictionary> TDXDictionary::New(IMoaDict* dict) {
  if (!dict) return nullptr;
  return ComPtr<IDXDictionary>(new TDXDictionary(dict));
}

void* TDXDictionary::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXDictionary*>(this) : nullptr;
}

bool __stdcall TDXDictionary::KeyExists(const std::string& key) {
  return dict_->GetInfo(key.c_str(), nullptr, nullptr) == 0;
}

std::string __stdcall TDXDictionary::GetString(const std::string& key) {
  int32_t size = 0;  // counts the terminator
  dict_->GetInfo(key.c_str(), nullptr, &size);
  if (size <= 1) return std::string();
  // The host copies at most size bytes. What it leaves unwritten (an entry that is no text) is
  // zeros, which end the text there.
  std::string text(static_cast<size_t>(size), '\0');
  dict_->Get(dtString, text.data(), size, key.c_str());
  text.resize(strnlen(text.c_str(), static_cast<size_t>(size - 1)));
  return text;
}

HRESULT __stdcall TDXDictionary::PutString(const std::string& key, const std::string& value) {
  return dict_->Put(dtString, value.c_str(), 0, key.c_str());
}

int32_t __stdcall TDXDictionary::GetInteger(const std::string& key) {
  int32_t value = 0;
  dict_->Get(dtInteger, &value, sizeof value, key.c_str());
  return value;
}

HRESULT __stdcall TDXDictionary::PutInteger(const std::string& key, int32_t value) {
  return dict_->Put(dtInteger, &value, sizeof value, key.c_str());
}

}  // namespace dx
