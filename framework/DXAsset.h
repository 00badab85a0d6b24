// TDXAsset: the base of Xtra cast-member classes; one object stands behind each member of its kind.
#pragma once

#include "DXClass.h"
#include "DXLiveLink.h"

namespace dx {

class TDXAsset : public TDXClass {
  DX_KIND_BASE(TDXAsset, TDXClass, DXKind::Asset)

  // Every member class gives its class information.
  static DXRequiredClassOp GetAssetInfo(TDXAssetInfo&) { return {}; }
  // The class information of cls, from a zeroed record.
  static TDXAssetInfo AssetInfoOf(TDXClassRef cls);

  // The actor of a new sprite of this member: the host makes an object of the class's SpriteClass
  // while CreatingAsset is this member. Actor is written only on success.
  virtual HRESULT NewXActor(void** actor);

  // The member's live sprites link here; they find their member null when it ends first.
  DXLinkTarget& LinkTarget() { return liveSprites_; }
  const DXLinkTarget& LiveSprites() const { return liveSprites_; }

 protected:
  // Has the host make an object of cls answering iid with CreatingAsset = this; the host's status.
  HRESULT CreateActor(TDXClassRef cls, const GUID& iid, void** actor);

 private:
  DXLinkTarget liveSprites_;
};

}  // namespace dx
