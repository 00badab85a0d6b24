// TDXInitializer: the base of classes the host notifies when it starts and stops. The start
// notification has the host make a second instance of the class, which the process-wide
// initializer table keeps (and initializes) until the stop notification finalizes and releases it.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXInitializer : public TDXClass {
  DX_KIND_BASE(TDXInitializer, TDXClass, DXKind::Initializer)

  // Two entries, IXtraInitStart then IXtraInitStop, with no keys.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);

  // Virtual operations in slot order; both run in the kept instance, not the notified one.
  virtual void Initialize();
  virtual void Finalize();

  // What the host-facing operations run. Start gives the host's create-instance status, or
  // Initialize's; Stop gives Finalize's, or 0 when no started instance of the class is left.
  HRESULT HostStart();
  HRESULT HostStop();

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  // A raising Initialize or Finalize gives the host a failure status.
  class Kept final : public DXHostInterface<IDXInitializer> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Initialize() override { return Forward<&TDXInitializer::Initialize>(dxrOutOfMemory); }
    HRESULT __stdcall Finalize() override { return Forward<&TDXInitializer::Finalize>(dxrOutOfMemory); }
  };
  class StartNotice final : public DXHostInterface<IXtraInitStart> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Start() override { return Forward<&TDXInitializer::HostStart>(dxrOutOfMemory); }
  };
  class StopNotice final : public DXHostInterface<IXtraInitStop> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Stop() override { return Forward<&TDXInitializer::HostStop>(dxrOutOfMemory); }
  };

  Kept kept_{this};
  StartNotice start_{this};
  StopNotice stop_{this};
};

}  // namespace dx
