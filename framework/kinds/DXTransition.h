// TDXTransitionAsset and TDXTransition: a transition member and the actor that draws it. The
// actor snapshots the stage area at the begin, steps until it is done, and copies the final
// image at the finish.
#pragma once

#include <windows.h>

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

  // A transition has no size of its own, whatever its class information says, and that
  // information is not read for it.
  static void InitFromAssetInfo(TDXAsset& member);
  // The actor: an object of the class's TransitionClass, made by the host while CreatingAsset is
  // this member. Actor is written only on success; the host's status.
  HRESULT NewXActor(void** actor) override;
};

class TDXTransition : public TDXClass {
  DX_KIND_BASE(TDXTransition, TDXClass, DXKind::Transition)

  TDXTransition();
  ~TDXTransition() override;

  // The member that had this actor made (CreatingAsset); null once it has ended.
  DXLink<TDXAsset> Asset;
  // The transition area as it was at the begin, selected into its memory DC; both 0 outside a
  // transition.
  HBITMAP Snapshot = nullptr;
  HDC SnapshotDC = nullptr;

  // Virtual operations in slot order. One step of the transition, true when it has finished;
  // p4, p2 and p1 are the host's progress fields 4, 2 and 1.
  virtual bool Step(HBITMAP snapshot, HDC snapshotDC, HDC sourceDC, HDC destDC, const RECT& rect, int32_t p4,
                    int32_t p2, int32_t p1);
  virtual void Start(HBITMAP snapshot, HDC snapshotDC, int32_t width, int32_t height, const RECT& rect);
  virtual void Finish();

  HRESULT HostNoOp(int32_t, int32_t) { return dxrOK; }
  HRESULT HostBegin(IMoaMmGC* gc, int32_t, const HostRect* rect, int32_t);
  HRESULT HostContinue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect, const TransitionProgress* progress,
                       int32_t* outDone);
  HRESULT HostFinish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect, int32_t);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class Actor final : public DXHostInterface<IXtraTransitionActor> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Reserved4(int32_t a, int32_t b) override { return Forward<&TDXTransition::HostNoOp>(dxrOK, a, b); }
    HRESULT __stdcall Begin(IMoaMmGC* gc, int32_t a, const HostRect* rect, int32_t b) override {
      return Forward<&TDXTransition::HostBegin>(dxrInvokeFailed, gc, a, rect, b);
    }
    HRESULT __stdcall Continue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                               const TransitionProgress* progress, int32_t* outDone) override {
      return Forward<&TDXTransition::HostContinue>(dxrInvokeFailed, destGC, sourceGC, rect, progress, outDone);
    }
    HRESULT __stdcall Finish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect, int32_t a) override {
      return Forward<&TDXTransition::HostFinish>(dxrInvokeFailed, destGC, sourceGC, rect, a);
    }
  };

  void FreeSnapshot();

  Actor actor_{this};
};

}  // namespace dx
