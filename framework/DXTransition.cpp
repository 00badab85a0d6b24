#include "DXTransition.h"

#include <cstdint>
#include <limits>

#include "DXDrawingState.h"
#include "DXRegistryWriter.h"

namespace dx {

namespace {

HDC DCOf(IMoaMmGC* gc) {
  if (!gc) return nullptr;
  GCNativeInfo native{};
  return gc->GetNativeInfo(&native) == dxrOK ? native.hdc : nullptr;
}

DXRect RectOf(const HostRect* rect) {
  return rect ? DXRect{rect->left, rect->top, rect->right, rect->bottom} : DXRect{};
}

// The area's width and height; false when either does not fit 32 bits (a hostile rectangle).
bool AreaSize(const DXRect& r, int32_t* width, int32_t* height) {
  const int64_t w = int64_t{r.right} - r.left;
  const int64_t h = int64_t{r.bottom} - r.top;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (w < -kMax || w > kMax || h < -kMax || h > kMax) return false;
  *width = static_cast<int32_t>(w);
  *height = static_cast<int32_t>(h);
  return true;
}

}  // namespace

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

void TDXTransitionAsset::InitFromAssetInfo() {
  Width = 0;
  Height = 0;
  SizeTracking = false;
}

HRESULT TDXTransitionAsset::NewXActor(void** actor) {
  TDXTransitionInfo info;
  ClassType()->getTransitionInfo(info);
  return CreateActor(info.TransitionClass, IID_IXtraTransitionActor, actor);
}

TDXTransition::~TDXTransition() { FreeSnapshot(); }

bool TDXTransition::Step(HBITMAP, HDC, HDC, HDC, const DXRect&, int32_t, int32_t, int32_t) { return true; }
void TDXTransition::Start(HBITMAP, HDC, int32_t, int32_t, const DXRect&) {}
void TDXTransition::Finish() {}

void* TDXTransition::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraTransitionActor)) return static_cast<IXtraTransitionActor*>(&actor_);
  return TDXClass::FindInterface(iid);
}

void TDXTransition::FreeSnapshot() {
  // The context first: it lets go of the bitmap selected into it.
  if (SnapshotDC) DeleteDC(SnapshotDC);
  SnapshotDC = nullptr;
  if (Snapshot) DeleteObject(Snapshot);
  Snapshot = nullptr;
}

HRESULT TDXTransition::HostBegin(IMoaMmGC* gc, int32_t, const HostRect* hostRect, int32_t) {
  // A second begin starts afresh.
  FreeSnapshot();
  const HDC dc = DCOf(gc);
  const DXRect rect = RectOf(hostRect);
  int32_t width = 0, height = 0;
  if (!dc || !hostRect || !AreaSize(rect, &width, &height)) return dxrOutOfMemory;
  Snapshot = CreateCompatibleBitmap(dc, width, height);
  SnapshotDC = CreateCompatibleDC(dc);
  if (!Snapshot || !SnapshotDC) {
    FreeSnapshot();
    return dxrOutOfMemory;
  }
  SelectObject(SnapshotDC, Snapshot);
  BitBlt(SnapshotDC, 0, 0, width, height, dc, rect.left, rect.top, SRCCOPY);
  Start(Snapshot, SnapshotDC, width, height, rect);
  return dxrOK;
}

HRESULT TDXTransition::HostContinue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                                    const TransitionProgress* progress, int32_t* done) {
  const HDC sourceDC = DCOf(sourceGC);
  const HDC destDC = DCOf(destGC);
  const TransitionProgress p = progress ? *progress : TransitionProgress{};
  bool finished = true;
  {
    DXDrawingState state(destDC);
    try {
      finished = Step(Snapshot, SnapshotDC, sourceDC, destDC, RectOf(rect), p.field4, p.field2, p.field1);
    } catch (...) {
      // A step that fails ends the transition.
    }
  }
  if (done) *done = finished ? -1 : 0;
  return dxrOK;
}

HRESULT TDXTransition::HostFinish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* hostRect, int32_t) {
  const HDC sourceDC = DCOf(sourceGC);
  const HDC destDC = DCOf(destGC);
  const DXRect rect = RectOf(hostRect);
  int32_t width = 0, height = 0;
  if (sourceDC && destDC && hostRect && AreaSize(rect, &width, &height))
    BitBlt(destDC, rect.left, rect.top, width, height, sourceDC, rect.left, rect.top, SRCCOPY);
  HRESULT status = dxrOK;
  try {
    Finish();
  } catch (...) {
    status = dxrOutOfMemory;
  }
  FreeSnapshot();
  return status;
}

}  // namespace dx
