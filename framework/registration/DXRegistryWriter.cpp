/*
 * Adds entries to the host's registry cache and fills each one through the dictionary the cache
 * hands back. The puts share entry_, which AddEntry sets, so an entry must be added before
 * anything is put; without one, a put that has data to write answers dxrOutOfMemory.
 */
#include "DXRegistryWriter.h"

#include <windows.h>

#include "DXClassTable.h"

namespace dx {

HRESULT DXRegistryWriter::AddEntry(const GUID& classID, const GUID& iid) {
  // The previous entry is let go first, so that a failed add does not leave later puts writing
  // into it.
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

HRESULT DXRegistryWriter::PutInteger(const char* key, int32_t value, int32_t size) {
  if (!entry_) return dxrOutOfMemory;
  return entry_->Put(dtInteger, &value, size, key);
}

HRESULT DXRegistryWriter::PutRaw(const char* key, const void* data, int32_t size) {
  if (!entry_) return dxrOutOfMemory;
  return entry_->Put(dtRaw, data, size, key);
}

HRESULT DXRegistryWriter::PutBitmapResource(const char* key, const std::string& resourceName) {
  const HMODULE module = DXModuleHandle();
  HRSRC found = FindResourceA(module, resourceName.c_str(), MAKEINTRESOURCEA(2));  // RT_BITMAP
  if (!found) return dxrOK;
  HGLOBAL loaded = LoadResource(module, found);
  // The data belongs to the loaded module, so there is nothing to free after the put.
  const void* data = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, found);
  if (!data || size == 0) return dxrOK;
  return PutRaw(key, data, static_cast<int32_t>(size));
}

}  // namespace dx
