// TDXTool: the base of tool classes the host invokes.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXTool : public TDXClass {
  DX_KIND_BASE(TDXTool, TDXClass, DXKind::Tool)

  // Every tool class gives its display name and category.
  static DXRequiredClassOp GetToolInfo(TDXToolInfo&) { return {}; }
};

}  // namespace dx
