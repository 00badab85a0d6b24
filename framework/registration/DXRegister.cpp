#include "DXRegister.h"

#include "DXClassTable.h"
#include "DXRegistryWriter.h"

namespace dx {

void* TDXRegister::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraRegister)) return static_cast<IXtraRegister*>(&registration_);
  return TDXClass::FindInterface(iid);
}

HRESULT TDXRegister::Register(IHostRegistryCache* cache, IMoaDict* xtraDict) {
  if (!cache) return dxrOutOfMemory;
  const auto& classes = DXState().classes;
  DXRegistryWriter writer(cache, xtraDict);
  // The register entries first: their dictionary is the plug-in's registry dictionary.
  for (const auto& entry : classes) {
    if (entry.Class->kind != DXKind::Register) continue;
    if (HRESULT status = writer.AddEntry(entry.ClassID, IID_IXtraRegister)) return status;
  }
  // Then each class's own entries, as its kind writes them.
  for (const auto& entry : classes)
    if (HRESULT status = entry.Class->registerEntries(writer, entry)) return status;
  return AfterRegister() ? dxrOK : dxrOutOfMemory;
}

}  // namespace dx
