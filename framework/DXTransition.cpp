#include "DXTransition.h"

#include "DXRegistryWriter.h"

namespace dx {

long TDXTransitionAsset::RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
  const TDXAssetInfo info = AssetInfoOf(entry.Class, true);
  TDXTransitionInfo transition;
  entry.Class->getTransitionInfo(transition);
  const uint32_t caps = (transition.CapsFlagA ? 1 : 0) | (transition.CapsFlagB ? 4 : 0) | (transition.CapsFlagC ? 2 : 0);
  const int32_t area = transition.CapsFlagA && transition.DefaultAreaFlag ? 1 : 0;
  if (HRESULT status = PutAssetNames(writer, entry, info, 2, AssetCaps(info.Options, true))) return status;
  if (HRESULT status = writer.PutRaw("transitionCaps", &caps, sizeof caps)) return status;
  // The three defaults are put with size 0.
  if (HRESULT status = writer.PutInteger("transitionDefaultChunkSize", transition.DefaultChunkSize, 0)) return status;
  if (HRESULT status = writer.PutInteger("transitionDefaultArea", area, 0)) return status;
  if (HRESULT status = writer.PutInteger("transitionDefaultDuration", transition.DefaultDuration, 0)) return status;
  return PutAssetIcons(writer, info);
}

}  // namespace dx
