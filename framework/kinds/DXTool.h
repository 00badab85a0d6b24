// TDXTool: the base of tool classes the host invokes from its menus.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXTool : public TDXClass {
  DX_KIND_BASE(TDXTool, TDXClass, DXKind::Tool)

  // Every tool class gives its display name and category.
  static DXRequiredClassOp GetToolInfo(TDXToolInfo&) { return {}; }
  // Its names, and "alwaysEnabled" 0 so that the host asks.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);

  // Virtual operations.
  virtual bool IsEnabled();
  // The tool's action, run inside the host context.
  virtual void Execute();

  HRESULT HostInvoke();
  HRESULT HostGetEnabled(int32_t* out);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class Tool final : public DXHostInterface<IXtraTool> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Invoke() override { return Forward<&TDXTool::HostInvoke>(dxrOK); }
    HRESULT __stdcall GetEnabled(int32_t* out) override { return Forward<&TDXTool::HostGetEnabled>(dxrOK, out); }
  };
  Tool tool_{this};
};

}  // namespace dx
