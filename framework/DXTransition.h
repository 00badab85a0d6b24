// TDXTransitionAsset and TDXTransition: a transition member and the actor that draws it. The
// actor takes a snapshot of the stage area when the transition begins, draws steps from the new
// image (the source) onto the stage (the destination) until it says it is done, and at the end
// copies the new image whole.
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

  // TDXAsset's constructor ran its own InitFromAssetInfo; this kind's runs after it.
  TDXTransitionAsset() { TDXTransitionAsset::InitFromAssetInfo(); }

  // A transition has no size, whatever its asset information says, and tracks none.
  void InitFromAssetInfo() override;
  // The actor of the class's TransitionClass, made by the host while CreatingAsset is this member.
  HRESULT NewXActor(void** actor) override;
};

class TDXTransition : public TDXClass {
  DX_KIND_BASE(TDXTransition, TDXClass, DXKind::Transition)

  // The member that had this actor made (CreatingAsset); null once it has ended.
  DXLink<TDXAsset> Asset;
  // The transition area as the stage showed it at begin, in a memory context of its own; both
  // null outside a transition.
  HBITMAP Snapshot = nullptr;
  HDC SnapshotDC = nullptr;

  TDXTransition() { Asset.Reset(CreatingAsset()); }
  // An actor ended mid-transition frees its snapshot.
  ~TDXTransition() override;

  // Virtual operations in slot order. Rectangles are the transition area on the stage.
  // One step, drawing into destDC; True when the transition is done. p4, p2 and p1 are the
  // fourth, second and first fields of the host's progress record. Without a begin the snapshot
  // handles are null.
  virtual bool Step(HBITMAP snapshot, HDC snapshotDC, HDC sourceDC, HDC destDC, const DXRect& rect, int32_t p4,
                    int32_t p2, int32_t p1);
  virtual void Start(HBITMAP snapshot, HDC snapshotDC, int32_t width, int32_t height, const DXRect& rect);
  virtual void Finish();

  // What the host-facing operations run (the host's rectangle is top, left, bottom, right).
  HRESULT HostNoOp(int32_t, int32_t) { return dxrOK; }
  HRESULT HostBegin(IMoaMmGC* gc, int32_t, const HostRect* rect, int32_t);
  // Done gets -1 when the transition has finished (or Step raised), else 0.
  HRESULT HostContinue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                       const TransitionProgress* progress, int32_t* done);
  HRESULT HostFinish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect, int32_t);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  // A raising Start or Finish gives the host a failure status.
  class Actor final : public DXHostInterface<IXtraTransitionActor> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Reserved4(int32_t a, int32_t b) override { return Forward<&TDXTransition::HostNoOp>(dxrOK, a, b); }
    HRESULT __stdcall Begin(IMoaMmGC* gc, int32_t a, const HostRect* rect, int32_t b) override {
      return Forward<&TDXTransition::HostBegin>(dxrOutOfMemory, gc, a, rect, b);
    }
    HRESULT __stdcall Continue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                               const TransitionProgress* progress, int32_t* done) override {
      return Forward<&TDXTransition::HostContinue>(dxrOutOfMemory, destGC, sourceGC, rect, progress, done);
    }
    HRESULT __stdcall Finish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect, int32_t a) override {
      return Forward<&TDXTransition::HostFinish>(dxrOutOfMemory, destGC, sourceGC, rect, a);
    }
  };

  // Deletes the snapshot's context, then its bitmap, and forgets both.
  void FreeSnapshot();

  Actor actor_{this};
};

}  // namespace dx
