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
  if (SameGuid(iid, IID_IXtraInitStart)) return static_cast<IXtraInitStart*>(&start_);
  if (SameGuid(iid, IID_IXtraInitStop)) return static_cast<IXtraInitStop*>(&stop_);
  if (SameGuid(iid, IID_IDXInitializer)) return static_cast<IDXInitializer*>(&initializer_);
  return TDXClass::FindInterface(iid);
}

GUID TDXInitializer::OwnClassID() const {
  const HostInstanceRecord* record = HostInstance();
  return record && record->ClassID ? *record->ClassID : GUID{};
}

HRESULT TDXInitializer::HostStart() {
  const GUID classID = OwnClassID();
  ComPtr<IHostCallback> callback = HostCallback();
  if (!callback) return dxrUnknownClass;
  void* made = nullptr;
  const HRESULT status = callback->CreateInstance(&classID, &IID_IXtraInitStart, &made);
  // The new instance's start interface is the host's to give back; the table keeps its own.
  auto started = ComPtr<IXtraInitStart>::Adopt(static_cast<IXtraInitStart*>(made));
  if (status != dxrOK) return status;
  auto initializer = QueryAs<IDXInitializer>(started.Get(), IID_IDXInitializer);
  if (!initializer) return dxrNoInterface;
  DXState().initializers.push_back(DXInitializerEntry{initializer, classID});
  return initializer->Initialize();
}

HRESULT TDXInitializer::HostStop() {
  const GUID classID = OwnClassID();
  // The first started one of the class not stopped yet: a second stop finds none.
  for (DXInitializerEntry& entry : DXState().initializers) {
    if (!entry.initializer || !SameGuid(entry.classID, classID)) continue;
    ComPtr<IDXInitializer> initializer = std::move(entry.initializer);
    return initializer->Finalize();
  }
  return dxrOK;
}

}  // namespace dx
