#include "DXRegistryWriter.h"

namespace dx {

HRESULT DXRegistryWriter::AddEntry(const GUID& classID, const GUID& iid) {
  entry_.Reset();
  return cache_->AddEntry(xtraDict_, &classID, &iid, entry_.Out());
}

HRESULT DXRegistryWriter::PutString(const char* key, const std::string& text) {
  if (!entry_) return dxrOutOfMemory;
  return entry_->Put(dtString, text.c_str(), 0, key);
}

HRESULT DXRegistryWriter::PutBoolean(const char* key, bool value) {
  if (!entry_) return dxrOutOfMemory;
  const int32_t truth = value ? -1 : 0;
  return entry_->Put(dtBoolean, &truth, 1, key);
}

}  // namespace dx
