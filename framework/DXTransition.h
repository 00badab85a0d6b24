// TDXTransitionAsset and TDXTransition: a transition member and the actor that draws it.
#pragma once

#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXLiveLink.h"

namespace dx {

class TDXTransitionAsset : public TDXAsset {
  DX_KIND_BASE(TDXTransitionAsset, TDXAsset, DXKind::TransitionAsset)

  // Every transition member class gives its transition information.
  static DXRequiredClassOp GetTransitionInfo(TDXTransitionInfo&) { return {}; }
  // The member entry with actor type 2 and the transition's capabilities and defaults.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);
};

class TDXTransition : public TDXClass {
  DX_KIND_BASE(TDXTransition, TDXClass, DXKind::Transition)

  // The member that had this actor made (CreatingAsset); null once it has ended.
  DXLink<TDXAsset> Asset;

  TDXTransition() { Asset.Reset(CreatingAsset()); }
};

}  // namespace dx
