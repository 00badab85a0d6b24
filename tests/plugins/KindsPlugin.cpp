// The kinds probe plug-in: one initializer, one tool and one transition member, recording what
// the framework called in the state the tests read.
#include <windows.h>

#include "DXClassTable.h"
#include "DXInitializer.h"
#include "DXRegister.h"
#include "DXTool.h"
#include "DXTransition.h"
#include "KindsProbe.h"

using namespace dx;

namespace {

kindsprobe::State gState;

class TProbeInitializer : public TDXInitializer {
  DX_CLASS(TProbeInitializer, TDXInitializer)
  TProbeInitializer() { Record(gState.made, gState.initializersMade++); }
  void Initialize() override {
    Record(gState.initialized, gState.initializeCalls++);
    gState.lastInitialized = this;
    if (gState.initializeRaises) throw 1;
  }
  void Finalize() override {
    Record(gState.finalized, gState.finalizeCalls++);
    if (gState.finalizeRaises) throw 1;
  }

 private:
  void Record(const void** list, int index) {
    if (index < kindsprobe::State::kMaxObjects) list[index] = this;
  }
};

class TProbeTool : public TDXTool {
  DX_CLASS(TProbeTool, TDXTool)
  static void GetToolInfo(TDXToolInfo& info) {
    info.DisplayName = "Probe tool";
    info.DisplayCategory = "Probes";
  }
  bool IsEnabled() override {
    if (gState.enabledRaises) throw 1;
    return !gState.toolDisabled;
  }
  void Execute() override {
    ++gState.executeCalls;
    gState.executeContext = ContextState();
    if (gState.executeRaises) throw 1;
  }
};

class TProbeTransition : public TDXTransition {
  DX_CLASS(TProbeTransition, TDXTransition)
  TProbeTransition() { gState.actorMember = Asset.Get(); }
  void Start(HBITMAP snapshot, HDC snapshotDC, int32_t width, int32_t height, const RECT& rect) override {
    ++gState.startCalls;
    gState.startSnapshot = snapshot;
    gState.startWidth = width;
    gState.startHeight = height;
    gState.startRect = rect;
    gState.snapshotTopLeft = GetPixel(snapshotDC, 0, 0);
    gState.snapshotBottomRight = GetPixel(snapshotDC, width - 1, height - 1);
    if (gState.startRaises) throw 1;
  }
  // A wipe from the left: each step copies the next columns of the source.
  bool Step(HBITMAP snapshot, HDC snapshotDC, HDC sourceDC, HDC destDC, const RECT& rect, int32_t p4, int32_t p2,
            int32_t p1) override {
    ++gState.stepCalls;
    gState.p4 = p4;
    gState.p2 = p2;
    gState.p1 = p1;
    gState.stepRect = rect;
    gState.ropAtStep = GetROP2(destDC);
    gState.stepSnapshotDC = snapshotDC;
    if (gState.stepRaises) throw 1;
    if (gState.defaultStep) return TDXTransition::Step(snapshot, snapshotDC, sourceDC, destDC, rect, p4, p2, p1);
    // Taken back by the framework.
    SetROP2(destDC, R2_XORPEN);
    SetTextColor(destDC, RGB(1, 2, 3));
    SetBkMode(destDC, TRANSPARENT);
    const int32_t width = rect.right - rect.left;
    const int32_t upTo = p4 > 0 ? width * p1 / p4 : width;
    BitBlt(destDC, rect.left, rect.top, upTo, rect.bottom - rect.top, sourceDC, rect.left, rect.top, SRCCOPY);
    return p1 >= p4;
  }
  void Finish() override {
    ++gState.finishCalls;
    if (gState.finishRaises) throw 1;
  }
};

class TProbeTransitionMember : public TDXTransitionAsset {
  DX_CLASS(TProbeTransitionMember, TDXTransitionAsset)
  TProbeTransitionMember() { gState.lastMember = this; }
  static void GetAssetInfo(TDXAssetInfo& info) {
    ++gState.transitionAssetInfoCalls;
    info.Symbol = "ProbeWipe";
    info.DisplayName = "Probe wipe";
    info.DefaultWidth = 300;  // a transition has no size whatever this says
    info.DefaultHeight = 200;
  }
  static void GetTransitionInfo(TDXTransitionInfo& info) {
    if (gState.transitionInfoRaises) throw 1;
    info.TransitionClass = DXClassOf<TProbeTransition>();
    info.CapsFlagA = true;
    info.DefaultDuration = 1000;
  }
};

}  // namespace

extern "C" __declspec(dllexport) kindsprobe::State* __cdecl KindsProbeState() { return &gState; }
extern "C" __declspec(dllexport) BOOL __cdecl KindsProbeCreatingAsset() { return CreatingAsset() != nullptr; }

void dx::DXPluginStartup() {
  gState = kindsprobe::State{};
  DXRegisterClass<TProbeInitializer>(kindsprobe::CLSID_Initializer);
  DXRegisterClass<TProbeTool>(kindsprobe::CLSID_Tool);
  DXRegisterClass<TProbeTransitionMember>(kindsprobe::CLSID_TransitionMember);
  DXRegisterClass<TProbeTransition>(kindsprobe::CLSID_Transition);
  DXRegisterClass<TDXRegister>(kindsprobe::CLSID_Register);
}
