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

 private:
  IHostRegistryCache* cache_;
  IMoaDict* xtraDict_;
  ComPtr<IMoaDict> entry_;
};

}  // namespace dx
