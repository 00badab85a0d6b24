// TDXTreeViewProperties: what the property inspector offers for a tree-view member.
#pragma once

#include "DXPropertyPage.h"

namespace tavix {

class TDXTreeViewProperties : public dx::TDXPropertyPage {
  DX_CLASS(TDXTreeViewProperties, dx::TDXPropertyPage)

  static void GetPropertyPageInfo(dx::TDXPropertyPageInfo& info);
  // The member's stored properties (TypeDragDrop, set only from Lingo, has no entry).
  void DefineProperties() override;
};

}  // namespace tavix
