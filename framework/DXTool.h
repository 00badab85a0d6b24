// TDXTool: the base of tool classes the host invokes from its menu and asks whether they are
// enabled.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXTool : public TDXClass {
  DX_KIND_BASE(TDXTool, TDXClass, DXKind::Tool)

  // Every tool class gives its display name and category.
  static DXRequiredClassOp GetToolInfo(TDXToolInfo&) { return {}; }
  // The tool entry: its names and "alwaysEnabled" 0, so that the host asks each time.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);

  // Virtual operations in slot order.
  virtual bool IsEnabled();
  // The tool's action, run inside the host context.
  virtual void Execute();

  // What the host-facing operations run.
  HRESULT HostInvoke();
  // Enabled gets 1 or 0 (0 also when IsEnabled raises).
  HRESULT HostGetEnabled(int32_t* enabled);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class Tool final : public DXHostInterface<IXtraTool> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Invoke() override { return Forward<&TDXTool::HostInvoke>(dxrOK); }
    HRESULT __stdcall GetEnabled(int32_t* enabled) override {
      return Forward<&TDXTool::HostGetEnabled>(dxrOK, enabled);
    }
  };

  Tool tool_{this};
};

}  // namespace dx
