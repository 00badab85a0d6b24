// TDXInitializer: the base of classes the host notifies when it starts and stops. The start makes
// a second instance of the class that lives in the process-wide initializer table and is
// initialized; the stop finalizes and releases it.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXInitializer : public TDXClass {
  DX_KIND_BASE(TDXInitializer, TDXClass, DXKind::Initializer)

  // Its two entries, start then stop, with no keys.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);

  // Virtual operations, run in the instance the table keeps.
  virtual void Initialize();
  virtual void Finalize();

  // The host's notifications and the framework's own initializer interface.
  HRESULT HostStart();
  HRESULT HostStop();
  HRESULT HostInitialize() { return Initialize(), dxrOK; }
  HRESULT HostFinalize() { return Finalize(), dxrOK; }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class StartInterface final : public DXHostInterface<IXtraInitStart> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Start() override { return Forward<&TDXInitializer::HostStart>(dxrInvokeFailed); }
  };
  class StopInterface final : public DXHostInterface<IXtraInitStop> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Stop() override { return Forward<&TDXInitializer::HostStop>(dxrInvokeFailed); }
  };
  class InitializerInterface final : public DXHostInterface<IDXInitializer> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Initialize() override { return Forward<&TDXInitializer::HostInitialize>(dxrInvokeFailed); }
    HRESULT __stdcall Finalize() override { return Forward<&TDXInitializer::HostFinalize>(dxrInvokeFailed); }
  };

  GUID OwnClassID() const;

  StartInterface start_{this};
  StopInterface stop_{this};
  InitializerInterface initializer_{this};
};

}  // namespace dx
