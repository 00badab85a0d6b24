// TDXSprite: the base of sprite actors, one object per sprite of a member on the stage.
#pragma once

#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXLiveLink.h"

namespace dx {

class TDXSprite : public TDXClass {
  DX_KIND_BASE(TDXSprite, TDXClass, DXKind::Sprite)

  // The member that had this sprite made, taken from CreatingAsset; holds no reference and
  // reads null once the member has ended.
  DXLink<TDXAsset> Asset;

  TDXSprite() { Asset.Reset(CreatingAsset()); }
};

}  // namespace dx
