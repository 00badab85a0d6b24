#include "DXTransition.h"

#include <cstdint>

#include "DXDCState.h"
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

namespace {

HDC DCOf(IMoaMmGC* gc) {
  GCNativeInfo info{};
  if (gc) gc->GetNativeInfo(&info);
  return info.hdc;
}

RECT ToRect(const HostRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// The area's width and height; false when either does not fit 32 bits (a hostile rectangle,
// whose differences would overflow).
bool AreaSize(const RECT& r, int32_t* width, int32_t* height) {
  const int64_t w = int64_t{r.right} - r.left, h = int64_t{r.bottom} - r.top;
  if (w < INT32_MIN || w > INT32_MAX || h < INT32_MIN || h > INT32_MAX) return false;
  *width = static_cast<int32_t>(w);
  *height = static_cast<int32_t>(h);
  return true;
}

}  // namespace

void TDXTransitionAsset::InitFromAssetInfo(TDXAsset& member) {
  member.Width = 0;
  member.Height = 0;
  member.SizeTracking = false;
}

HRESULT TDXTransitionAsset::NewXActor(void** actor) {
  TDXTransitionInfo info;
  ClassType()->getTransitionInfo(info);
  return CreateActor(info.TransitionClass, IID_IXtraTransitionActor, actor);
}

TDXTransition::TDXTransition() { Asset.Reset(CreatingAsset()); }

// An actor the host ends in the middle of a transition leaves no snapshot behind.
TDXTransition::~TDXTransition() { FreeSnapshot(); }

void* TDXTransition::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraTransitionActor)) return static_cast<IXtraTransitionActor*>(&actor_);
  return TDXClass::FindInterface(iid);
}

bool TDXTransition::Step(HBITMAP, HDC, HDC, HDC, const RECT&, int32_t, int32_t, int32_t) { return true; }
void TDXTransition::Start(HBITMAP, HDC, int32_t, int32_t, const RECT&) {}
void TDXTransition::Finish() {}

void TDXTransition::FreeSnapshot() {
  // The DC first, then the bitmap selected into it.
  if (SnapshotDC) DeleteDC(SnapshotDC);
  if (Snapshot) DeleteObject(Snapshot);
  SnapshotDC = nullptr;
  Snapshot = nullptr;
}

HRESULT TDXTransition::HostBegin(IMoaMmGC* gc, int32_t, const HostRect* rect, int32_t) {
  // A second begin starts over: the first snapshot goes.
  FreeSnapshot();
  HDC dc = DCOf(gc);
  if (!dc || !rect) return dxrInvokeFailed;
  const RECT area = ToRect(*rect);
  int32_t width = 0, height = 0;
  // An empty area still starts: its snapshot is what the system makes of a 0-pixel bitmap.
  if (!AreaSize(area, &width, &height)) return dxrInvokeFailed;
  Snapshot = CreateCompatibleBitmap(dc, width, height);
  SnapshotDC = CreateCompatibleDC(dc);
  if (!Snapshot || !SnapshotDC) {
    FreeSnapshot();
    return dxrOutOfMemory;
  }
  SelectObject(SnapshotDC, Snapshot);
  BitBlt(SnapshotDC, 0, 0, width, height, dc, area.left, area.top, SRCCOPY);
  Start(Snapshot, SnapshotDC, width, height, area);
  return dxrOK;
}

HRESULT TDXTransition::HostContinue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                                    const TransitionProgress* progress, int32_t* outDone) {
  HDC sourceDC = DCOf(sourceGC), destDC = DCOf(destGC);
  bool done = true;
  // Nothing to draw on or no area: the transition is over.
  if (destDC && rect) {
    const TransitionProgress p = progress ? *progress : TransitionProgress{};
    DXSavedDCState state(destDC);
    try {
      done = Step(Snapshot, SnapshotDC, sourceDC, destDC, ToRect(*rect), p.field4, p.field2, p.field1);
    } catch (...) {
      done = true;
    }
  }
  if (outDone) *outDone = done ? -1 : 0;
  return dxrOK;
}

HRESULT TDXTransition::HostFinish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect, int32_t) {
  struct SnapshotRelease {
    TDXTransition& self;
    ~SnapshotRelease() { self.FreeSnapshot(); }
  } release{*this};
  HDC sourceDC = DCOf(sourceGC), destDC = DCOf(destGC);
  int32_t width = 0, height = 0;
  if (sourceDC && destDC && rect && AreaSize(ToRect(*rect), &width, &height))
    BitBlt(destDC, rect->left, rect->top, width, height, sourceDC, rect->left, rect->top, SRCCOPY);
  Finish();
  return dxrOK;
}

}  // namespace dx
