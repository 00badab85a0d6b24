// The initializer, tool and transition kinds through the stand-in host: start and stop
// notifications and the instances the table keeps, the tool's enabled answer and invocation in
// the host context, and transitions checked by the pixels of memory bitmaps.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "KindsProbe.h"
#include "RegistryTranscript.h"
#include "TestSupport.h"
#include "XtraKinds.h"

using namespace testing_support;

namespace {

constexpr char kPlugin[] = "KindsPlugin.x32";
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class KindsTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath(kPlugin); }
  void SetUp() override {
    HostTest::SetUp();
    if (HasFatalFailure()) return;
    std::memset(&State(), 0, sizeof State());
  }
  kindsprobe::State& State() { return ProbeExport<kindsprobe::State>(kPlugin, "KindsProbeState"); }
  bool CreatingAsset() { return ProbeFunction<BOOL (*)()>("KindsProbeCreatingAsset")() != FALSE; }
  // The live actor's snapshot fields; false once it has ended.
  bool ActorHandles(HBITMAP* snapshot, HDC* snapshotDC) {
    return ProbeFunction<BOOL (*)(HBITMAP*, HDC*)>("KindsProbeActorHandles")(snapshot, snapshotDC) != FALSE;
  }
  HRESULT Start(const GUID& classID = kindsprobe::CLSID_StartUp) {
    return host::NotifyInitializer(*host_, classID, true);
  }
  HRESULT Stop(const GUID& classID = kindsprobe::CLSID_StartUp) {
    return host::NotifyInitializer(*host_, classID, false);
  }

 private:
  template <class Fn>
  Fn ProbeFunction(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(kPlugin), name)));
  }
};

// Initializers.

TEST_F(KindsTest, StartKeepsASecondInstanceInitializedUntilTheStop) {
  ASSERT_EQ(Start(), dx::dxrOK);
  EXPECT_EQ(State().initializersMade, 2) << "the notified instance and the kept one";
  EXPECT_EQ(State().initializersEnded, 1) << "the host ended the notified one";
  EXPECT_EQ(State().initializeCalls, 1);
  EXPECT_EQ(State().initializedSerial, 2) << "Initialize runs in the kept instance";
  EXPECT_EQ(host_->Utilities().MessageWindow(), "started 2\n");
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrInUse) << "the table holds the kept instance";

  ASSERT_EQ(Stop(), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, 1);
  EXPECT_EQ(State().finalizedSerial, 2);
  EXPECT_EQ(State().initializersEnded, State().initializersMade) << "the stop released the kept instance";
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
}

TEST_F(KindsTest, ASecondStopAndAStopOfAClassNeverStartedDoNothing) {
  ASSERT_EQ(Start(), dx::dxrOK);
  EXPECT_EQ(Stop(kindsprobe::CLSID_NeverStarted), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, 0);
  EXPECT_EQ(Stop(), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, 1);
  EXPECT_EQ(Stop(), dx::dxrOK) << "the emptied entry is passed by";
  EXPECT_EQ(State().finalizeCalls, 1);
}

TEST_F(KindsTest, StartsBeyondTwentyAreAllKeptAndStoppedInTheOrderStarted) {
  constexpr int kStarts = 25;
  for (int i = 0; i < kStarts; ++i) ASSERT_EQ(Start(), dx::dxrOK) << i;
  EXPECT_EQ(State().initializeCalls, kStarts);
  for (int i = 0; i < kStarts; ++i) {
    ASSERT_EQ(Stop(), dx::dxrOK) << i;
    // The kept instances have the even serials: each start's notified instance comes first.
    EXPECT_EQ(State().finalizedSerial, 2 * (i + 1)) << i;
  }
  EXPECT_EQ(Stop(), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, kStarts);
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
}

TEST_F(KindsTest, AFailedCreateInstanceGivesItsStatusAndKeepsNothing) {
  auto notified = host_->NewInstance(kindsprobe::CLSID_StartUp);
  ASSERT_TRUE(notified);
  auto start = notified->Get<dx::IXtraInitStart>(dx::IID_IXtraInitStart);
  ASSERT_TRUE(start);
  host_->Allocator().RefuseAt(1);  // the new instance's record
  EXPECT_EQ(start->Start(), dx::dxrOutOfMemory);
  EXPECT_EQ(State().initializeCalls, 0);
  EXPECT_EQ(Stop(), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, 0);
}

TEST_F(KindsTest, ARaisingInitializeOrFinalizeGivesTheHostAFailureStatus) {
  State().raiseInInitialize = TRUE;
  EXPECT_EQ(Start(), dx::dxrOutOfMemory);
  EXPECT_EQ(State().initializeCalls, 1);
  State().raiseInFinalize = TRUE;
  EXPECT_EQ(Stop(), dx::dxrOutOfMemory);
  EXPECT_EQ(State().finalizeCalls, 1);
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK) << "the entry is released all the same";
}

// The tool.

TEST_F(KindsTest, TheToolAnswersEnabledWithOneOrZero) {
  host::XtraTool tool(*host_, kindsprobe::CLSID_Tool);
  ASSERT_TRUE(tool.Ready()) << tool.Error();
  const struct {
    BOOL disabled;
    BOOL raise;
    int32_t enabled;
  } cases[] = {{FALSE, FALSE, 1}, {TRUE, FALSE, 0}, {FALSE, TRUE, 0}};
  for (const auto& c : cases) {
    State().toolDisabled = c.disabled;
    State().raiseInIsEnabled = c.raise;
    int32_t enabled = -99;
    EXPECT_EQ(tool.GetEnabled(&enabled), dx::dxrOK);
    EXPECT_EQ(enabled, c.enabled) << c.disabled << c.raise;
  }
  EXPECT_EQ(tool.GetEnabled(nullptr), dx::dxrOK);
}

TEST_F(KindsTest, InvokeExecutesOnceInsideTheHostContextAndAlwaysGivesZero) {
  host::XtraTool tool(*host_, kindsprobe::CLSID_Tool);
  ASSERT_TRUE(tool.Ready()) << tool.Error();
  for (BOOL raise : {FALSE, TRUE}) {
    State().raiseInExecute = raise;
    const int executed = State().executeCalls;
    const int entered = host_->Utilities().ContextsEntered();
    EXPECT_EQ(tool.Invoke(), dx::dxrOK) << raise;
    EXPECT_EQ(State().executeCalls, executed + 1);
    EXPECT_NE(State().contextInExecute, 0) << "Execute runs inside the context";
    EXPECT_EQ(host_->Utilities().ContextsEntered(), entered + 1);
    EXPECT_EQ(host_->Utilities().OpenContexts(), 0) << "the context is left, raise " << raise;
  }
  EXPECT_TRUE(host_->Utilities().ContextErrors().empty());
  EXPECT_EQ(host_->Utilities().MessageWindow(), "executed\nexecuted\n");
}

// Transitions.

// A stage of red left and blue right halves, a new image all green, and an area that spans both
// halves with every side at its own place.
class TransitionTest : public KindsTest {
 protected:
  static constexpr int32_t kWidth = 40, kHeight = 30;
  static constexpr dx::HostRect kArea{5, 4, 25, 36};  // top, left, bottom, right

  void SetUp() override {
    KindsTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(stage_.Ready() && incoming_.Ready());
    Fill(stage_, {0, 0, kWidth / 2, kHeight}, kRed);
    Fill(stage_, {kWidth / 2, 0, kWidth, kHeight}, kBlue);
    Fill(incoming_, {0, 0, kWidth, kHeight}, kGreen);
    transition_ = std::make_unique<host::XtraTransition>(*host_, kindsprobe::CLSID_WipeMember);
    ASSERT_TRUE(transition_->Ready()) << transition_->Error();
    dest_ = dx::ComPtr<host::HostGC>(new host::HostGC(stage_.DC(), nullptr));
    source_ = dx::ComPtr<host::HostGC>(new host::HostGC(incoming_.DC(), nullptr));
  }
  void TearDown() override {
    dest_.Reset();
    source_.Reset();
    transition_.reset();
    KindsTest::TearDown();
  }

  static void Fill(host::HostBitmap& bitmap, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(bitmap.DC(), &r, brush);
    DeleteObject(brush);
    GdiFlush();
  }
  static bool InArea(int32_t x, int32_t y) {
    return x >= kArea.left && x < kArea.right && y >= kArea.top && y < kArea.bottom;
  }
  static COLORREF Original(int32_t x, int32_t) { return x < kWidth / 2 ? kRed : kBlue; }
  // The stage pixels that differ from expected(x, y), counted.
  template <class F>
  int StageDiffers(F expected) {
    int differ = 0;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) differ += stage_.Pixel(x, y) != expected(x, y);
    return differ;
  }
  // The pixels of the snapshot that differ from the area as the stage first showed it.
  int SnapshotDiffers(HDC snapshotDC) {
    int differ = 0;
    for (int32_t y = 0; y < kArea.bottom - kArea.top; ++y)
      for (int32_t x = 0; x < kArea.right - kArea.left; ++x)
        differ += GetPixel(snapshotDC, x, y) != Original(kArea.left + x, kArea.top + y);
    return differ;
  }
  dx::IXtraTransitionActor* Actor() { return transition_->Actor(); }
  HRESULT Begin() { return Actor()->Begin(dest_.Get(), 0, &kArea, 0); }
  HRESULT Continue(const dx::TransitionProgress& p, int32_t* done) {
    return Actor()->Continue(dest_.Get(), source_.Get(), &kArea, &p, done);
  }
  HRESULT Finish() { return Actor()->Finish(dest_.Get(), source_.Get(), &kArea, 0); }

  host::HostBitmap stage_{kWidth, kHeight};
  host::HostBitmap incoming_{kWidth, kHeight};
  std::unique_ptr<host::XtraTransition> transition_;
  dx::ComPtr<host::HostGC> dest_, source_;
};

TEST_F(TransitionTest, TheMemberHasNoSizeAndOwnsTheActorItHadMade) {
  dx::HostRect r{-1, -1, -1, -1};
  ASSERT_EQ(transition_->Member().Asset()->GetDefaultRect(&r), dx::dxrOK);
  EXPECT_EQ(r.bottom, 0);
  EXPECT_EQ(r.right, 0) << "a transition has no size whatever its asset information says";
  EXPECT_EQ(State().actorsMade, 1);
  EXPECT_NE(State().actorMember, nullptr);
  EXPECT_EQ(State().actorMember, State().lastMember);
  EXPECT_FALSE(CreatingAsset());
}

TEST_F(TransitionTest, AnActorThatCannotBeMadeGivesAStatusAndLeavesTheOutPointer) {
  host::XtraMember orphan(*host_, kindsprobe::CLSID_OrphanMember);
  ASSERT_TRUE(orphan.Ready()) << orphan.Error();
  void* sentinel = reinterpret_cast<void*>(0x1234);
  void* out = sentinel;
  EXPECT_EQ(orphan.Asset()->NewXActor(&out), dx::dxrUnknownClass) << "the host's status for the all-zero class ID";
  EXPECT_EQ(out, sentinel);
  EXPECT_FALSE(CreatingAsset());
  State().raiseInTransitionInfo = TRUE;
  EXPECT_EQ(transition_->Member().Asset()->NewXActor(&out), dx::dxrOutOfMemory);
  EXPECT_EQ(out, sentinel);
  EXPECT_FALSE(CreatingAsset());
}

TEST_F(TransitionTest, TheDefaultStepIsDoneAtOnceAndTheNewImageArrivesAtFinish) {
  State().stepMode = kindsprobe::smBase;
  ASSERT_EQ(Begin(), dx::dxrOK);
  int32_t done = 99;
  ASSERT_EQ(Continue({1, 1, 0, 100}, &done), dx::dxrOK);
  EXPECT_EQ(done, -1);
  EXPECT_EQ(StageDiffers(Original), 0) << "nothing is drawn before the finish";
  ASSERT_EQ(Finish(), dx::dxrOK);
  EXPECT_EQ(StageDiffers([](int32_t x, int32_t y) { return InArea(x, y) ? kGreen : Original(x, y); }), 0);
}

TEST_F(TransitionTest, AWipeStepsByItsProgressFromTheSnapshotOfTheOriginalArea) {
  State().stepMode = kindsprobe::smWipe;
  ASSERT_EQ(Begin(), dx::dxrOK);
  EXPECT_EQ(State().startWidth, 32);
  EXPECT_EQ(State().startHeight, 20);
  EXPECT_EQ(std::vector<int32_t>(State().startRect, State().startRect + 4), (std::vector<int32_t>{4, 5, 36, 25}))
      << "left, top, right, bottom from the host's top, left, bottom, right";
  ASSERT_NE(State().startSnapshotDC, nullptr);
  EXPECT_EQ(SnapshotDiffers(State().startSnapshotDC), 0);

  int32_t done = 99;
  ASSERT_EQ(Continue({11, 22, 33, 50}, &done), dx::dxrOK);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(State().stepP4, 50);
  EXPECT_EQ(State().stepP2, 22);
  EXPECT_EQ(State().stepP1, 11);
  EXPECT_EQ(std::vector<int32_t>(State().stepRect, State().stepRect + 4), (std::vector<int32_t>{4, 5, 36, 25}));
  EXPECT_EQ(State().stepSnapshotDC, State().startSnapshotDC);
  EXPECT_EQ(State().stepSourceDC, incoming_.DC());
  EXPECT_EQ(State().stepDestDC, stage_.DC());
  EXPECT_EQ(StageDiffers([](int32_t x, int32_t y) { return InArea(x, y) && x < 4 + 16 ? kGreen : Original(x, y); }), 0);
  EXPECT_EQ(SnapshotDiffers(State().startSnapshotDC), 0) << "the snapshot keeps the original area";

  ASSERT_EQ(Continue({12, 23, 34, 100}, &done), dx::dxrOK);
  EXPECT_EQ(done, -1);
  ASSERT_EQ(Finish(), dx::dxrOK);
  EXPECT_EQ(State().finishCalls, 1);
  EXPECT_EQ(StageDiffers([](int32_t x, int32_t y) { return InArea(x, y) ? kGreen : Original(x, y); }), 0);
}

TEST_F(TransitionTest, TheHostsRunGoesThroughItsProgressSequenceUntilDone) {
  State().stepMode = kindsprobe::smWipe;
  std::vector<int32_t> seen;
  const host::TransitionRun run =
      transition_->Run(stage_, incoming_, kArea, host::ProgressSequence(4), [&](int, int32_t) { seen.push_back(State().stepP4); });
  EXPECT_EQ(run.Status(), dx::dxrOK);
  EXPECT_EQ(run.done, (std::vector<int32_t>{0, 0, 0, -1}));
  EXPECT_EQ(seen, (std::vector<int32_t>{25, 50, 75, 100}));
  EXPECT_EQ(State().stepP2, 4) << "the number of steps";
  EXPECT_EQ(StageDiffers([](int32_t x, int32_t y) { return InArea(x, y) ? kGreen : Original(x, y); }), 0);
}

TEST_F(TransitionTest, EachStepDrawsInCopyModeAndLeavesTheDestinationAsItWas) {
  const HDC dc = stage_.DC();
  SetROP2(dc, R2_NOTCOPYPEN);
  SetTextColor(dc, RGB(9, 9, 9));
  SetBkMode(dc, OPAQUE);
  ASSERT_EQ(Begin(), dx::dxrOK);
  for (int32_t mode : {kindsprobe::smWipe, kindsprobe::smRaise}) {
    State().stepMode = mode;
    int32_t done = 99;
    EXPECT_EQ(Continue({1, 2, 3, 10}, &done), dx::dxrOK) << mode;
    EXPECT_EQ(State().ropInStep, R2_COPYPEN) << mode;
    EXPECT_EQ(GetROP2(dc), R2_NOTCOPYPEN) << mode;
    EXPECT_EQ(GetTextColor(dc), RGB(9, 9, 9)) << mode;
    EXPECT_EQ(GetBkMode(dc), OPAQUE) << mode;
    EXPECT_EQ(done, mode == kindsprobe::smRaise ? -1 : 0) << "a raising step ends the transition";
  }
  EXPECT_EQ(Finish(), dx::dxrOK);
}

TEST_F(TransitionTest, ARaisingStartOrFinishGivesAStatusAndTheSnapshotStillGoes) {
  State().raiseInStart = TRUE;
  EXPECT_EQ(Begin(), dx::dxrOutOfMemory);
  State().raiseInStart = FALSE;
  State().raiseInFinish = TRUE;
  EXPECT_EQ(Finish(), dx::dxrOutOfMemory);
  EXPECT_EQ(GetObjectType(State().startSnapshot), 0u);
  EXPECT_EQ(GetObjectType(State().startSnapshotDC), 0u);
  EXPECT_EQ(StageDiffers([](int32_t x, int32_t y) { return InArea(x, y) ? kGreen : Original(x, y); }), 0);
}

TEST_F(TransitionTest, SnapshotHandlesAreFreedOnceWhateverTheOrderOfCalls) {
  HBITMAP snapshot = nullptr;
  HDC snapshotDC = nullptr;
  // Continue and finish without a begin.
  int32_t done = 99;
  EXPECT_EQ(Continue({1, 1, 0, 100}, &done), dx::dxrOK);
  EXPECT_EQ(done, -1);
  EXPECT_EQ(State().stepSnapshotDC, nullptr);
  EXPECT_EQ(Finish(), dx::dxrOK);

  // A second begin frees the first snapshot.
  ASSERT_EQ(Begin(), dx::dxrOK);
  const HBITMAP first = State().startSnapshot;
  const HDC firstDC = State().startSnapshotDC;
  ASSERT_EQ(Begin(), dx::dxrOK);
  ASSERT_TRUE(ActorHandles(&snapshot, &snapshotDC));
  EXPECT_EQ(snapshot, State().startSnapshot);
  // A handle the system gave out again names the new snapshot; any other must be gone.
  if (first != snapshot) {
    EXPECT_EQ(GetObjectType(first), 0u);
  }
  if (firstDC != snapshotDC) {
    EXPECT_EQ(GetObjectType(firstDC), 0u);
  }
  EXPECT_EQ(GetObjectType(snapshot), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(GetObjectType(snapshotDC), static_cast<DWORD>(OBJ_MEMDC));

  // The finish frees it and forgets it; a second finish deletes nothing.
  EXPECT_EQ(Finish(), dx::dxrOK);
  EXPECT_EQ(GetObjectType(snapshot), 0u);
  EXPECT_EQ(GetObjectType(snapshotDC), 0u);
  ASSERT_TRUE(ActorHandles(&snapshot, &snapshotDC));
  EXPECT_EQ(snapshot, nullptr);
  EXPECT_EQ(snapshotDC, nullptr);
  EXPECT_EQ(Finish(), dx::dxrOK);

  // An actor ended mid-transition frees its snapshot.
  ASSERT_EQ(Begin(), dx::dxrOK);
  snapshot = State().startSnapshot;
  snapshotDC = State().startSnapshotDC;
  transition_->EndActor();
  EXPECT_EQ(State().actorsEnded, 1);
  EXPECT_EQ(GetObjectType(snapshot), 0u);
  EXPECT_EQ(GetObjectType(snapshotDC), 0u);
}

TEST_F(TransitionTest, ABeginWithoutAContextOrWithAnImpossibleAreaMakesNoSnapshot) {
  const dx::HostRect huge{0, INT32_MIN, 10, INT32_MAX};
  const dx::HostRect inverted{10, 10, 0, 0};
  EXPECT_EQ(Actor()->Begin(nullptr, 0, &kArea, 0), dx::dxrOutOfMemory);
  EXPECT_EQ(Actor()->Begin(dest_.Get(), 0, nullptr, 0), dx::dxrOutOfMemory);
  EXPECT_EQ(Actor()->Begin(dest_.Get(), 0, &huge, 0), dx::dxrOutOfMemory);
  EXPECT_EQ(Actor()->Begin(dest_.Get(), 0, &inverted, 0), dx::dxrOutOfMemory);
  EXPECT_EQ(State().startCalls, 0);
  HBITMAP snapshot = nullptr;
  HDC snapshotDC = nullptr;
  ASSERT_TRUE(ActorHandles(&snapshot, &snapshotDC));
  EXPECT_EQ(snapshot, nullptr);
  EXPECT_EQ(snapshotDC, nullptr);
}

TEST_F(TransitionTest, KindOperationsTakeTheirDocumentedArgumentsOffTheStack) {
  using None = HRESULT(__stdcall*)(void*);
  using One = HRESULT(__stdcall*)(void*, int32_t);
  using Two = HRESULT(__stdcall*)(void*, int32_t, int32_t);
  using Four = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t, int32_t);
  using Five = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t, int32_t, int32_t);
  EXPECT_EQ(StackImbalance(Actor(), 4, Two{}), 0);
  EXPECT_EQ(StackImbalance(Actor(), 5, Four{}), 0);
  EXPECT_EQ(StackImbalance(Actor(), 6, Five{}), 0);
  EXPECT_EQ(StackImbalance(Actor(), 7, Four{}), 0);
  host::XtraTool tool(*host_, kindsprobe::CLSID_Tool);
  ASSERT_TRUE(tool.Ready());
  EXPECT_EQ(StackImbalance(tool.Tool(), 4, None{}), 0);
  EXPECT_EQ(StackImbalance(tool.Tool(), 5, One{}), 0);
  auto instance = host_->NewInstance(kindsprobe::CLSID_StartUp);
  auto stop = instance->Get<dx::IXtraInitStop>(dx::IID_IXtraInitStop);
  ASSERT_TRUE(stop);
  EXPECT_EQ(StackImbalance(stop.Get(), 4, None{}), 0);
}

// Registration.

TEST_F(KindsTest, EachKindRegistersItsEntriesAsLastRecorded) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  EXPECT_EQ(host::RegistryTranscript(host_->Registry()), GoldenText("KindsPluginRegistry.txt"));
}

TEST_F(KindsTest, ARaisingTransitionInfoFailsRegistrationAndWritesNothingAfter) {
  State().raiseInTransitionInfo = TRUE;
  EXPECT_EQ(host_->Register(), dx::dxrOutOfMemory);
  for (const auto& e : host_->Registry().Entries()) {
    EXPECT_FALSE(dx::SameGuid(e.classID, kindsprobe::CLSID_WipeMember));
    EXPECT_FALSE(dx::SameGuid(e.classID, kindsprobe::CLSID_OrphanMember));
  }
  EXPECT_FALSE(host_->Registry().Entries().empty()) << "the entries before it stay";
}

}  // namespace
