#include "DXInitializer.h"

#include "DXClassTable.h"
#include "DXRegistryWriter.h"

namespace dx {

long TDXInitializer::RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
  if (HRESULT status = writer.AddEntry(entry.ClassID, IID_IXtraInitStart)) return status;
  return writer.AddEntry(entry.ClassID, IID_IXtraInitStop);
}

void TDXInitializer::Initialize() {}
void TDXInitializer::Finalize() {}

void* TDXInitializer::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IDXInitializer)) return static_cast<IDXInitializer*>(&kept_);
  if (SameGuid(iid, IID_IXtraInitStart)) return static_cast<IXtraInitStart*>(&start_);
  if (SameGuid(iid, IID_IXtraInitStop)) return static_cast<IXtraInitStop*>(&stop_);
  return TDXClass::FindInterface(iid);
}

HRESULT TDXInitializer::HostStart() {
  const HostInstanceRecord* record = HostInstance();
  ComPtr<IHostCallback> callback = HostCallback();
  if (!record || !record->ClassID || !callback) return dxrUnknownClass;
  const GUID classID = *record->ClassID;
  void* made = nullptr;
  const HRESULT status = callback->CreateInstance(&classID, &IID_IXtraInitStart, &made);
  // The table holds the new instance through IDXInitializer; the host's reference goes.
  const auto started = ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(made));
  if (status != dxrOK) return status;
  if (!started) return dxrOutOfMemory;
  ComPtr<IDXInitializer> initializer = QueryAs<IDXInitializer>(started.Get(), IID_IDXInitializer);
  if (!initializer) return dxrNoInterface;
  DXState().initializers.push_back({initializer, classID});
  return initializer->Initialize();
}

HRESULT TDXInitializer::HostStop() {
  const HostInstanceRecord* record = HostInstance();
  if (!record || !record->ClassID) return dxrOK;
  for (DXInitializerEntry& entry : DXState().initializers) {
    // A stopped entry keeps its class ID but no instance: a second stop passes it by.
    if (!entry.Initializer || !SameGuid(entry.ClassID, *record->ClassID)) continue;
    // Out of the table before Finalize runs, which may start or stop initializers itself.
    const ComPtr<IDXInitializer> initializer = std::move(entry.Initializer);
    return initializer->Finalize();
  }
  return dxrOK;
}

}  // namespace dx
