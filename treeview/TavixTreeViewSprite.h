// TavixTreeViewSprite: a sprite of a tree-view member, a live tree control over the stage.
#pragma once

#include "DXSprite.h"

namespace tavix {

class TavixTreeViewSprite : public dx::TDXSprite {
  DX_CLASS(TavixTreeViewSprite, dx::TDXSprite)

  // Drawn straight onto the stage: the tree is a window of its own, no offscreen picture.
  static void GetSpriteOptions(dx::TDXSpriteOptions& options) { options = dx::soOption3; }
};

}  // namespace tavix
