// TDXRegister: writes the plug-in's entries into the host's registry cache.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXRegister : public TDXClass {
  DX_KIND_BASE(TDXRegister, TDXClass, DXKind::Register)

  // Asked once everything is written; false turns the registration into a failure.
  virtual bool AfterRegister() { return true; }

  HRESULT Register(IHostRegistryCache* cache, IMoaDict* xtraDict);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class Registration final : public DXHostInterface<IXtraRegister> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Register(IHostRegistryCache* cache, IMoaDict* xtraDict) override {
      return Forward<&TDXRegister::Register>(dxrOutOfMemory, cache, xtraDict);
    }
  };

  Registration registration_{this};
};

}  // namespace dx
