#include "DXTool.h"

#include "DXClassTable.h"
#include "DXRegistryWriter.h"

namespace dx {

long TDXTool::RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
  TDXToolInfo info;
  entry.Class->getToolInfo(info);
  if (HRESULT status = writer.AddEntry(entry.ClassID, IID_IXtraTool)) return status;
  if (HRESULT status = writer.PutString("displayNameString", info.DisplayName)) return status;
  if (HRESULT status = writer.PutString("displayCategoryString", info.DisplayCategory)) return status;
  return writer.PutInteger("alwaysEnabled", 0);
}

bool TDXTool::IsEnabled() { return true; }
void TDXTool::Execute() {}

void* TDXTool::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraTool)) return static_cast<IXtraTool*>(&tool_);
  return TDXClass::FindInterface(iid);
}

HRESULT TDXTool::HostInvoke() {
  DXContextScope context(*this);
  try {
    Execute();
  } catch (...) {
    // The invocation still answers 0, and leaves the context it entered.
  }
  return dxrOK;
}

HRESULT TDXTool::HostGetEnabled(int32_t* out) {
  // A tool that cannot answer is disabled, not what the host's variable held before.
  if (out) *out = 0;
  const bool enabled = IsEnabled();
  if (out) *out = enabled ? 1 : 0;
  return dxrOK;
}

}  // namespace dx
