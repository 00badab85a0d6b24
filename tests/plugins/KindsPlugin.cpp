// A plug-in with one class of each minor kind for the kinds suite: two initializers (one the tests
// never start), a menu tool, a wipe transition member with its actor, and a transition member
// whose actor class is missing. Each records what the host has it do.
#include <stdexcept>

#include "DXClassTable.h"
#include "DXInitializer.h"
#include "DXRegister.h"
#include "DXTool.h"
#include "DXTransition.h"
#include "KindsProbe.h"

using namespace dx;

namespace {

kindsprobe::State gState;
class TWipe;
TWipe* gLiveActor = nullptr;  // the last actor made, while it lives

void RaiseWhen(BOOL steered) {
  if (steered) throw std::runtime_error("steered to raise");
}

class TStartUp : public TDXInitializer {
  DX_CLASS(TStartUp, TDXInitializer)
  TStartUp() : serial_(++gState.initializersMade) {}
  ~TStartUp() override { ++gState.initializersEnded; }

  void Initialize() override {
    ++gState.initializeCalls;
    gState.initializedSerial = serial_;
    PrintMessage("started " + std::to_string(serial_));
    RaiseWhen(gState.raiseInInitialize);
  }
  void Finalize() override {
    ++gState.finalizeCalls;
    gState.finalizedSerial = serial_;
    PrintMessage("stopped " + std::to_string(serial_));
    RaiseWhen(gState.raiseInFinalize);
  }

 private:
  int32_t serial_;
};

class TNeverStarted : public TStartUp {
  DX_CLASS(TNeverStarted, TStartUp)
};

class TMenuTool : public TDXTool {
  DX_CLASS(TMenuTool, TDXTool)
  static void GetToolInfo(TDXToolInfo& info) {
    info.DisplayName = "Count Cast";
    info.DisplayCategory = "Probes";
  }
  bool IsEnabled() override {
    RaiseWhen(gState.raiseInIsEnabled);
    return !gState.toolDisabled;
  }
  void Execute() override {
    ++gState.executeCalls;
    gState.contextInExecute = ContextState();
    PrintMessage("executed");
    RaiseWhen(gState.raiseInExecute);
  }
};

class TWipe : public TDXTransition {
  DX_CLASS(TWipe, TDXTransition)
  TWipe() {
    ++gState.actorsMade;
    gState.actorMember = Asset.Get();
    gLiveActor = this;
  }
  ~TWipe() override {
    ++gState.actorsEnded;
    if (gLiveActor == this) gLiveActor = nullptr;
  }

  void Start(HBITMAP snapshot, HDC snapshotDC, int32_t width, int32_t height, const DXRect& rect) override {
    ++gState.startCalls;
    gState.startSnapshot = snapshot;
    gState.startSnapshotDC = snapshotDC;
    gState.startWidth = width;
    gState.startHeight = height;
    Record(rect, gState.startRect);
    RaiseWhen(gState.raiseInStart);
  }

  bool Step(HBITMAP snapshot, HDC snapshotDC, HDC sourceDC, HDC destDC, const DXRect& rect, int32_t p4, int32_t p2,
            int32_t p1) override {
    ++gState.stepCalls;
    gState.stepSnapshot = snapshot;
    gState.stepSnapshotDC = snapshotDC;
    gState.stepSourceDC = sourceDC;
    gState.stepDestDC = destDC;
    Record(rect, gState.stepRect);
    gState.stepP4 = p4;
    gState.stepP2 = p2;
    gState.stepP1 = p1;
    gState.ropInStep = GetROP2(destDC);
    // Leaves the destination's drawing state changed: the framework gives it back.
    SetROP2(destDC, R2_XORPEN);
    SetTextColor(destDC, RGB(1, 2, 3));
    SetBkMode(destDC, TRANSPARENT);
    switch (gState.stepMode) {
      case kindsprobe::smBase:
        return TDXTransition::Step(snapshot, snapshotDC, sourceDC, destDC, rect, p4, p2, p1);
      case kindsprobe::smRaise:
        throw std::runtime_error("steered to raise");
      default: {
        const int32_t width = (rect.right - rect.left) * p4 / 100;
        BitBlt(destDC, rect.left, rect.top, width, rect.bottom - rect.top, sourceDC, rect.left, rect.top, SRCCOPY);
        return p4 >= 100;
      }
    }
  }

  void Finish() override {
    ++gState.finishCalls;
    RaiseWhen(gState.raiseInFinish);
  }

 private:
  static void Record(const DXRect& rect, int32_t* out) {
    out[0] = rect.left;
    out[1] = rect.top;
    out[2] = rect.right;
    out[3] = rect.bottom;
  }
};

// Its asset information asks for a size and size tracking, which a transition never has.
class TWipeMember : public TDXTransitionAsset {
  DX_CLASS(TWipeMember, TDXTransitionAsset)
  TWipeMember() { gState.lastMember = this; }
  static void GetAssetInfo(TDXAssetInfo& info) {
    info.Symbol = "Wipe";
    info.DisplayName = "Wipe";
    info.DisplayCategory = "Probes";
    info.DefaultWidth = 120;
    info.DefaultHeight = 90;
    info.Options = aoOption0 | aoOption3;
  }
  static void GetTransitionInfo(TDXTransitionInfo& info) {
    RaiseWhen(gState.raiseInTransitionInfo);
    info.TransitionClass = DXClassOf<TWipe>();
    info.CapsFlagA = true;
    info.DefaultDuration = 1000;
    info.DefaultChunkSize = 2;
  }
};

// Names an actor class the plug-in never registered.
class TOrphanMember : public TDXTransitionAsset {
  DX_CLASS(TOrphanMember, TDXTransitionAsset)
  static void GetAssetInfo(TDXAssetInfo& info) { info.Symbol = "Orphan"; }
  static void GetTransitionInfo(TDXTransitionInfo& info) { info.TransitionClass = DXClassOf<TNeverRegisteredWipe>(); }

 private:
  class TNeverRegisteredWipe : public TDXTransition {
    DX_CLASS(TNeverRegisteredWipe, TDXTransition)
  };
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TStartUp>(kindsprobe::CLSID_StartUp);
  DXRegisterClass<TNeverStarted>(kindsprobe::CLSID_NeverStarted);
  DXRegisterClass<TMenuTool>(kindsprobe::CLSID_Tool);
  DXRegisterClass<TWipeMember>(kindsprobe::CLSID_WipeMember);
  DXRegisterClass<TWipe>(kindsprobe::CLSID_Wipe);
  DXRegisterClass<TOrphanMember>(kindsprobe::CLSID_OrphanMember);
  DXRegisterClass<TDXRegister>(kindsprobe::CLSID_Register);
}

// Beside the five exports, for the tests alone.
extern "C" __declspec(dllexport) kindsprobe::State* __cdecl KindsProbeState() { return &gState; }
extern "C" __declspec(dllexport) BOOL __cdecl KindsProbeCreatingAsset() { return CreatingAsset() != nullptr; }
// The snapshot fields of the last actor made; False once it has ended.
extern "C" __declspec(dllexport) BOOL __cdecl KindsProbeActorHandles(HBITMAP* snapshot, HDC* snapshotDC) {
  if (!gLiveActor) return FALSE;
  *snapshot = gLiveActor->Snapshot;
  *snapshotDC = gLiveActor->SnapshotDC;
  return TRUE;
}
