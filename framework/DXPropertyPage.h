// TDXPropertyPage: the base of property-page classes, which describe a member class's properties
// to the host's property inspector.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXPropertyPage : public TDXClass {
  DX_KIND_BASE(TDXPropertyPage, TDXClass, DXKind::PropertyPage)

  // Every page class names the member class it edits.
  static DXRequiredClassOp GetPropertyPageInfo(TDXPropertyPageInfo&) { return {}; }
};

}  // namespace dx
