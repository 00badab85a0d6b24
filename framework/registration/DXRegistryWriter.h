// Writes registry entries into the host's registry cache during registration: every add and put
// gives a status, and the first failing one ends the registration.
#pragma once

#include <cstdint>
#include <string>

#include "DXComPtr.h"
#include "DXInt.h"

namespace dx {

class DXRegistryWriter {
 public:
  DXRegistryWriter(IHostRegistryCache* cache, IMoaDict* xtraDict) : cache_(cache), xtraDict_(xtraDict) {}

  // Adds the entry (classID, iid) and makes it the one the puts go to.
  HRESULT AddEntry(const GUID& classID, const GUID& iid);
  HRESULT PutString(const char* key, const std::string& text);
  HRESULT PutBoolean(const char* key, bool value);
  // A 32-bit integer, put with size 4 unless told (the transition defaults are put with 0).
  HRESULT PutInteger(const char* key, int32_t value, int32_t size = 4);
  HRESULT PutRaw(const char* key, const void* data, int32_t size);
  // The plug-in's bitmap resource of that name as raw data (the DIB as the resource holds it);
  // a plug-in without that resource puts nothing and gives 0.
  HRESULT PutBitmapResource(const char* key, const std::string& resourceName);

 private:
  IHostRegistryCache* cache_;
  IMoaDict* xtraDict_;
  ComPtr<IMoaDict> entry_;
};

}  // namespace dx
