// The initializer, tool and transition kinds on the kinds probe plug-in: starts and stops, the
// tool's answer and its action inside the host context, and a transition checked by its pixels.
#include "HostTransition.h"
#include "KindsProbe.h"
#include "RegistryTranscript.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

// Fixture for tests that drive the plug-in through host interfaces and then read what its probe
// recorded. State() returns a reference into the loaded plug-in, so a test sets a raise flag
// there, makes a call and checks counters in the same object. member_ and asset_ keep what the
// last Transition() made, so a test can ask the same member for another actor.
class KindsTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("KindsPlugin.x32"); }
  kindsprobe::State& State() { return ProbeExport<kindsprobe::State>("KindsPlugin.x32", "KindsProbeState"); }
  // Looks the export up in the module already loaded, since GetModuleHandleA finds a module
  // without loading it. The plug-in must therefore be loaded before this is called.
  bool CreatingAsset() {
    using Fn = BOOL(__cdecl*)();
    auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("KindsPlugin.x32"), "KindsProbeCreatingAsset")));
    return fn() != FALSE;
  }

  // The host's notification of an instance of the initializer class, as the host holds it.
  struct Notified {
    std::unique_ptr<host::Instance> instance;
    dx::ComPtr<dx::IXtraInitStart> start;
    dx::ComPtr<dx::IXtraInitStop> stop;
  };
  // If no instance can be made, the failure is recorded and both interface pointers come back
  // null. Callers therefore assert on start and stop before using them.
  Notified Initializer() {
    Notified n;
    n.instance = host_->NewInstance(kindsprobe::CLSID_Initializer);
    EXPECT_TRUE(n.instance);
    if (!n.instance) return n;
    n.start = n.instance->Get<dx::IXtraInitStart>(dx::IID_IXtraInitStart);
    n.stop = n.instance->Get<dx::IXtraInitStop>(dx::IID_IXtraInitStop);
    return n;
  }

  // A transition actor of a new transition member.
  dx::ComPtr<dx::IXtraTransitionActor> Transition() {
    member_ = host_->NewInstance(kindsprobe::CLSID_TransitionMember);
    if (!member_) return nullptr;
    asset_ = member_->Get<dx::IXtraAsset>(dx::IID_IXtraAsset);
    if (!asset_) return nullptr;
    void* actor = nullptr;
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. On failure
    // actor stays null and the caller's own ASSERT_TRUE(actor) ends the test.
    EXPECT_EQ(asset_->NewXActor(&actor), dx::dxrOK);
    return dx::ComPtr<dx::IXtraTransitionActor>::Adopt(static_cast<dx::IXtraTransitionActor*>(actor));
  }
  void TearDown() override {
    // The fixture drops its interface and its instance before the base teardown, so neither
    // outlives what the base class takes down.
    asset_.Reset();
    member_.reset();
    HostTest::TearDown();
  }

  std::unique_ptr<host::Instance> member_;
  dx::ComPtr<dx::IXtraAsset> asset_;
};

void Fill(host::HostBitmap& b, COLORREF color) {
  // FillRect leaves out the right and bottom edges, so 0 to Width() and 0 to Height() cover
  // exactly the whole bitmap.
  RECT all{0, 0, b.Width(), b.Height()};
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(b.DC(), &all, brush);
  DeleteObject(brush);
}

// A 20 x 20 destination filled red and source filled blue, with the host's contexts over them.
struct Images {
  Images() {
    Fill(dest, RGB(255, 0, 0));
    Fill(source, RGB(0, 0, 255));
  }
  host::HostBitmap dest{20, 20}, source{20, 20};
  // The contexts are declared after the bitmaps because they are built from the bitmaps' DCs.
  // Members are destroyed in reverse order, so these references go before the bitmaps do.
  dx::ComPtr<host::HostGC> destGC{new host::HostGC(dest.DC(), nullptr)};
  dx::ComPtr<host::HostGC> sourceGC{new host::HostGC(source.DC(), nullptr)};
};

TEST_F(KindsTest, AStartInitializesANewInstanceThatTheStopFinalizesOnce) {
  Notified n = Initializer();
  ASSERT_TRUE(n.start && n.stop);
  EXPECT_EQ(n.start->Start(), dx::dxrOK);
  EXPECT_EQ(State().initializeCalls, 1);
  // made[0] is the instance the host created for the notification and made[1] the one Start added.
  // The next two checks show that Initialize ran in the second and not in the notified one.
  ASSERT_EQ(State().initializersMade, 2) << "the notified instance and the one the start had made";
  EXPECT_EQ(State().initialized[0], State().made[1]) << "Initialize ran in the new instance";
  EXPECT_NE(State().made[1], State().made[0]);
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrInUse) << "the started instance lives in the table";
  EXPECT_EQ(n.stop->Stop(), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, 1);
  EXPECT_EQ(n.stop->Stop(), dx::dxrOK) << "a second stop finds its entry empty";
  EXPECT_EQ(State().finalizeCalls, 1);
  // Drops the test's own instance and interfaces first. Otherwise they could keep the plug-in in
  // use and hide whether Stop had released its table entry.
  n = Notified{};
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK) << "the stop released the started instance";
}

TEST_F(KindsTest, AStopOfAClassNeverStartedDoesNothing) {
  Notified n = Initializer();
  ASSERT_TRUE(n.stop);
  EXPECT_EQ(n.stop->Stop(), dx::dxrOK);
  EXPECT_EQ(State().finalizeCalls, 0);
}

TEST_F(KindsTest, TheInitializerTableGrowsAndStopsGoInStartOrder) {
  Notified n = Initializer();
  ASSERT_TRUE(n.start && n.stop);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(n.start->Start(), dx::dxrOK);
  EXPECT_EQ(State().initializeCalls, 25);
  // One stop more than there were starts: the 26th finds no entry, still returns OK and leaves
  // finalizeCalls at 25.
  for (int i = 0; i < 26; ++i) EXPECT_EQ(n.stop->Stop(), dx::dxrOK);
  ASSERT_EQ(State().finalizeCalls, 25);
  for (int i = 0; i < 25; ++i) {
    // The i-th stop must finalize the i-th started instance, so the table works first in, first
    // out. The inner loop compares every pair, 300 in all, to prove that the 25 starts made 25
    // different instances rather than one used again.
    EXPECT_EQ(State().finalized[i], State().initialized[i]) << "stop " << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(State().initialized[i], State().initialized[j]) << i << " and " << j;
  }
}

TEST_F(KindsTest, AStartTheHostRefusesGivesItsStatusAndInitializesNothing) {
  Notified n = Initializer();
  ASSERT_TRUE(n.start);
  // RefuseAt(1) makes the next allocation fail, and RefuseAt(0) lifts the refusal again. It must
  // be lifted before the second half, where the start has to get as far as Initialize to raise
  // there.
  host_->Allocator().RefuseAt(1);  // the new instance's record
  EXPECT_NE(n.start->Start(), dx::dxrOK);
  host_->Allocator().RefuseAt(0);
  EXPECT_EQ(State().initializeCalls, 0);
  // A raising Initialize gives a status, not an exception.
  State().initializeRaises = true;
  EXPECT_EQ(n.start->Start(), dx::dxrInvokeFailed);
  n.stop->Stop();
}

TEST_F(KindsTest, TheToolAnswersItsEnabledStateAndActsInsideTheHostContext) {
  auto instance = host_->NewInstance(kindsprobe::CLSID_Tool);
  ASSERT_TRUE(instance);
  auto tool = instance->Get<dx::IXtraTool>(dx::IID_IXtraTool);
  ASSERT_TRUE(tool);
  // Starts at a value that is neither answer, so the check for 1 passes only if GetEnabled wrote
  // to it.
  int32_t enabled = -5;
  EXPECT_EQ(tool->GetEnabled(&enabled), dx::dxrOK);
  EXPECT_EQ(enabled, 1);
  State().toolDisabled = true;
  EXPECT_EQ(tool->GetEnabled(&enabled), dx::dxrOK);
  EXPECT_EQ(enabled, 0);

  for (bool raises : {false, true}) {
    State().executeRaises = raises;
    // Invoke returns OK even when Execute raises. The exception goes no further than the plug-in,
    // and the context opened for the action is closed on that path too.
    EXPECT_EQ(tool->Invoke(), dx::dxrOK);
    EXPECT_NE(State().executeContext, 0) << "Execute ran inside the context";
    EXPECT_EQ(host_->Utilities().OpenContexts(), 0) << "and the context was left, raising or not";
  }
  // Two calls show that the raising pass really reached Execute, so its OK is not the result of
  // skipping the action.
  EXPECT_EQ(State().executeCalls, 2);
  EXPECT_TRUE(host_->Utilities().ContextErrors().empty());
}

TEST_F(KindsTest, ATransitionSnapshotsStepsWithItsProgressAndEndsOnTheSource) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  host::HostBitmap dest(40, 30), source(40, 30);
  Fill(dest, RGB(255, 0, 0));
  Fill(source, RGB(0, 0, 255));
  // The two marks differ from the red around them, so a snapshot taken one pixel off in either
  // direction would show red in a corner.
  SetPixel(dest.DC(), 3, 2, RGB(0, 255, 0));    // the area's top-left corner
  SetPixel(dest.DC(), 12, 9, RGB(9, 9, 9));     // and its bottom-right one
  // A mode other than the default R2_COPYPEN, so the test can tell that a step is given R2_COPYPEN
  // and that R2_NOT is back afterwards.
  SetROP2(dest.DC(), R2_NOT);
  // Width is 13 - 3 = 10 and height 10 - 2 = 8. Right and bottom are exclusive, so the last pixel
  // inside is (12, 9). HostRect starts with top, while startRect is checked by its named fields.
  const dx::HostRect rect{2, 3, 10, 13};  // top, left, bottom, right

  const host::TransitionRun run = host::RunTransition(actor.Get(), dest, source, rect, 4, 10);
  EXPECT_EQ(run.begin, dx::dxrOK);
  EXPECT_EQ(State().startWidth, 10);
  EXPECT_EQ(State().startHeight, 8);
  EXPECT_EQ(State().startRect.left, 3);
  EXPECT_EQ(State().startRect.top, 2);
  EXPECT_EQ(State().startRect.right, 13);
  EXPECT_EQ(State().startRect.bottom, 10);
  EXPECT_EQ(State().snapshotTopLeft, RGB(0, 255, 0)) << "the snapshot is the area as it was";
  EXPECT_EQ(State().snapshotBottomRight, RGB(9, 9, 9));

  // Run with 4 and 10, the transition gets four steps. A done of 0 lets the run go on and -1 ends
  // it. The probe then holds 40 = 4 x 10 in p2.
  ASSERT_EQ(run.dones.size(), 4u);
  EXPECT_EQ(run.dones[0], 0);
  EXPECT_EQ(run.dones[3], -1);
  EXPECT_EQ(State().p4, 4) << "progress field 4";
  EXPECT_EQ(State().p2, 40) << "field 2";
  EXPECT_EQ(State().p1, 4) << "field 1";
  EXPECT_EQ(State().stepRect.left, 3);
  EXPECT_EQ(State().stepRect.bottom, 10);
  EXPECT_EQ(State().ropAtStep, R2_COPYPEN);
  EXPECT_EQ(GetROP2(dest.DC()), R2_NOT) << "the destination's drawing mode given back";

  EXPECT_EQ(run.finish, dx::dxrOK);
  EXPECT_EQ(State().finishCalls, 1);
  // The first loop takes both extreme corners and an inner pixel, which must be blue. The second
  // takes pixels just left of, right of, below and above the area, which must still be red, so a
  // copy one pixel too large on any side fails.
  for (POINT p : {POINT{3, 2}, POINT{12, 9}, POINT{8, 5}}) EXPECT_EQ(dest.Pixel(p.x, p.y), RGB(0, 0, 255));
  for (POINT p : {POINT{2, 2}, POINT{13, 9}, POINT{8, 10}, POINT{8, 1}}) EXPECT_EQ(dest.Pixel(p.x, p.y), RGB(255, 0, 0));
  // GetObjectType returns 0 for a handle that no longer names a GDI object, which is how these
  // tests see that a snapshot was deleted.
  EXPECT_EQ(GetObjectType(State().startSnapshot), 0u) << "the snapshot went with the finish";
}

TEST_F(KindsTest, ADefaultStepEndsAtOnceAndTheSourceArrivesOnlyAtTheFinish) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  State().defaultStep = true;
  host::HostBitmap dest(20, 20), source(20, 20);
  Fill(dest, RGB(255, 0, 0));
  Fill(source, RGB(0, 0, 255));
  dx::ComPtr<host::HostGC> destGC(new host::HostGC(dest.DC(), nullptr)), sourceGC(new host::HostGC(source.DC(), nullptr));
  const dx::HostRect rect{0, 0, 10, 10};
  // The operations are called directly here instead of through RunTransition, so the destination
  // can be looked at between the step and the finish.
  EXPECT_EQ(actor->Begin(destGC.Get(), 0, &rect, 0), dx::dxrOK);
  const dx::TransitionProgress progress{1, 10, 0, 5};
  int32_t done = 0;
  EXPECT_EQ(actor->Continue(destGC.Get(), sourceGC.Get(), &rect, &progress, &done), dx::dxrOK);
  EXPECT_EQ(done, -1);
  EXPECT_EQ(dest.Pixel(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(actor->Finish(destGC.Get(), sourceGC.Get(), &rect, 0), dx::dxrOK);
  EXPECT_EQ(dest.Pixel(5, 5), RGB(0, 0, 255));
}

TEST_F(KindsTest, ARaisingStepEndsTheTransition) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  State().stepRaises = true;
  host::HostBitmap dest(20, 20), source(20, 20);
  SetROP2(dest.DC(), R2_NOT);
  const host::TransitionRun run = host::RunTransition(actor.Get(), dest, source, dx::HostRect{0, 0, 10, 10}, 5, 10);
  // Five steps were asked for but the run stops after one, because the raising step reports -1 as
  // done. Continue itself still returns OK: the raise ends the transition and is not passed on as
  // an error status.
  ASSERT_EQ(run.dones.size(), 1u);
  EXPECT_EQ(run.dones[0], -1);
  EXPECT_EQ(run.continues[0], dx::dxrOK);
  EXPECT_EQ(GetROP2(dest.DC()), R2_NOT);
}

TEST_F(KindsTest, StepsOutOfOrderLeaveNoStaleSnapshot) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  host::HostBitmap dest(20, 20), source(20, 20);
  dx::ComPtr<host::HostGC> destGC(new host::HostGC(dest.DC(), nullptr)), sourceGC(new host::HostGC(source.DC(), nullptr));
  const dx::HostRect rect{0, 0, 10, 10};
  const dx::TransitionProgress progress{1, 10, 0, 1};
  int32_t done = 0;
  // Without a begin: tolerated, the step sees no snapshot.
  EXPECT_EQ(actor->Continue(destGC.Get(), sourceGC.Get(), &rect, &progress, &done), dx::dxrOK);
  EXPECT_EQ(State().stepSnapshotDC, nullptr);
  EXPECT_EQ(actor->Finish(destGC.Get(), sourceGC.Get(), &rect, 0), dx::dxrOK);
  // A second begin frees the first snapshot; a second finish finds nothing to free.
  actor->Begin(destGC.Get(), 0, &rect, 0);
  // The handle is copied out because the next Begin makes the probe record a new snapshot in the
  // same field.
  const HBITMAP first = State().startSnapshot;
  actor->Begin(destGC.Get(), 0, &rect, 0);
  EXPECT_EQ(GetObjectType(first), 0u);
  const HBITMAP second = State().startSnapshot;
  actor->Finish(destGC.Get(), sourceGC.Get(), &rect, 0);
  EXPECT_EQ(actor->Finish(destGC.Get(), sourceGC.Get(), &rect, 0), dx::dxrOK);
  EXPECT_EQ(GetObjectType(second), 0u);
  // An actor ended in the middle frees its snapshot.
  actor->Begin(destGC.Get(), 0, &rect, 0);
  const HBITMAP third = State().startSnapshot;
  // No Finish comes before this. Dropping the last reference has to free the snapshot by itself,
  // or an interrupted transition would leak a bitmap.
  actor.Reset();
  EXPECT_EQ(GetObjectType(third), 0u);
}

TEST_F(KindsTest, TheTransitionMemberHasNoSizeAndPassesARefusedActorOn) {
  State().transitionAssetInfoCalls = 0;
  auto actor = Transition();
  ASSERT_TRUE(asset_);
  EXPECT_EQ(State().transitionAssetInfoCalls, 0) << "a new transition member reads no class information";
  dx::HostRect r{-1, -1, -1, -1};
  EXPECT_EQ(asset_->GetDefaultRect(&r), dx::dxrOK);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
  // A marker that is compared and never dereferenced. It shows that a failed NewXActor leaves the
  // caller's pointer alone and does not set it to null.
  void* out = reinterpret_cast<void*>(1);
  host_->Allocator().RefuseAt(1);
  EXPECT_NE(asset_->NewXActor(&out), dx::dxrOK);
  host_->Allocator().RefuseAt(0);
  EXPECT_EQ(out, reinterpret_cast<void*>(1)) << "untouched";
}

TEST_F(KindsTest, EachKindRegistersItsEntries) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const std::string text = host::RegistryTranscript(host_->Registry());
  const std::string initializer = host::GuidText(kindsprobe::CLSID_Initializer);
  // One search string spans both lines, so the stop entry must directly follow the start entry.
  // The tool's block below is checked in the same way, with its entries in this order and nothing
  // between them.
  EXPECT_NE(text.find(initializer + " IXtraInitStart\n" + initializer + " IXtraInitStop\n"), std::string::npos) << text;
  const std::string tool = host::GuidText(kindsprobe::CLSID_Tool) +
                           " IXtraTool\n"
                           "  displayNameString type 9 size 0: \"Probe tool\"\n"
                           "  displayCategoryString type 9 size 0: \"Probes\"\n"
                           "  alwaysEnabled type 3 size 4: 0\n";
  EXPECT_NE(text.find(tool), std::string::npos) << text;
  EXPECT_NE(text.find("  transitionDefaultDuration type 3 size 0: 1000\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(host::GuidText(kindsprobe::CLSID_Transition)), std::string::npos) << "actors have no entry";
}

TEST_F(KindsTest, ARaisingFinalizeGivesAStatusAndStillReleasesTheStartedInstance) {
  Notified n = Initializer();
  ASSERT_TRUE(n.start && n.stop);
  ASSERT_EQ(n.start->Start(), dx::dxrOK);
  State().finalizeRaises = true;
  // The raise becomes a status, yet the table entry is released all the same. An entry that stayed
  // would keep the plug-in from unloading, which the last check would show.
  EXPECT_EQ(n.stop->Stop(), dx::dxrInvokeFailed);
  EXPECT_EQ(State().finalizeCalls, 1);
  n = Notified{};
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
}

TEST_F(KindsTest, AToolWhoseEnabledAnswerRaisesIsDisabled) {
  auto instance = host_->NewInstance(kindsprobe::CLSID_Tool);
  ASSERT_TRUE(instance);
  auto tool = instance->Get<dx::IXtraTool>(dx::IID_IXtraTool);
  ASSERT_TRUE(tool);
  State().enabledRaises = true;
  // Starts as enabled, so the 0 below must have been written by the raising path. A null pointer
  // is accepted as well, tested while the answer still raises.
  int32_t enabled = 1;
  EXPECT_EQ(tool->GetEnabled(&enabled), dx::dxrOK);
  EXPECT_EQ(enabled, 0) << "not the host's variable as it was";
  EXPECT_EQ(tool->GetEnabled(nullptr), dx::dxrOK);
}

TEST_F(KindsTest, TheActorBelongsToTheMemberThatHadItMade) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  EXPECT_NE(State().actorMember, nullptr);
  EXPECT_EQ(State().actorMember, State().lastMember);
  EXPECT_FALSE(CreatingAsset()) << "only while the host makes the actor";
  // A member whose transition information raises makes none and leaves the out pointer.
  State().transitionInfoRaises = true;
  void* out = reinterpret_cast<void*>(1);
  // A raise in the transition information is reported as out of memory, unlike a raise in Start or
  // Finish, which gives dxrInvokeFailed. The CreatingAsset check after it shows that the flag is
  // also cleared on this failing path.
  EXPECT_EQ(asset_->NewXActor(&out), dx::dxrOutOfMemory);
  EXPECT_EQ(out, reinterpret_cast<void*>(1));
  EXPECT_FALSE(CreatingAsset());
}

TEST_F(KindsTest, ARaisingStartOrFinishGivesAStatusAndTheSnapshotStillGoes) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  Images images;
  const dx::HostRect rect{0, 0, 10, 10};
  State().startRaises = true;
  EXPECT_EQ(actor->Begin(images.destGC.Get(), 0, &rect, 0), dx::dxrInvokeFailed);
  State().finishRaises = true;
  // Finish is called although Begin failed, and it still copies the source over the area. The copy
  // comes before the plug-in's own Finish, so a raise there cannot cost the final image.
  EXPECT_EQ(actor->Finish(images.destGC.Get(), images.sourceGC.Get(), &rect, 0), dx::dxrInvokeFailed);
  EXPECT_EQ(GetObjectType(State().startSnapshot), 0u);
  EXPECT_EQ(images.dest.Pixel(5, 5), RGB(0, 0, 255)) << "the final image was copied before Finish raised";
}

TEST_F(KindsTest, AStepLeavesTheDestinationsWholeDrawingStateAsItWas) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  host::HostBitmap dest(20, 20), source(20, 20);
  const HDC dc = dest.DC();
  SetROP2(dc, R2_NOTCOPYPEN);
  SetTextColor(dc, RGB(9, 9, 9));
  SetBkMode(dc, OPAQUE);
  const host::TransitionRun run = host::RunTransition(actor.Get(), dest, source, dx::HostRect{0, 0, 10, 10}, 2, 2);
  EXPECT_EQ(run.dones.size(), 2u);
  EXPECT_EQ(State().ropAtStep, R2_COPYPEN);
  EXPECT_EQ(GetROP2(dc), R2_NOTCOPYPEN);
  EXPECT_EQ(GetTextColor(dc), RGB(9, 9, 9));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
}

TEST_F(KindsTest, AnAreaWhoseSizeDoesNotFit32BitsMakesNoSnapshotAndCopiesNothing) {
  auto actor = Transition();
  ASSERT_TRUE(actor);
  Images images;
  // INT32_MAX - INT32_MIN is 4294967295, which would wrap to -1 in 32 bits. The first case is too
  // wide and the second too tall, so both dimensions are checked.
  const dx::HostRect cases[] = {
      {0, INT32_MIN, 10, INT32_MAX},  // top, left, bottom, right
      {INT32_MIN, 0, INT32_MAX, 10},
  };
  for (const dx::HostRect& rect : cases) {
    // Begin fails before the plug-in's start is called, so startCalls stays 0. Finish returns OK
    // but copies nothing: pixel (5, 5) lies inside both areas and is still red.
    EXPECT_EQ(actor->Begin(images.destGC.Get(), 0, &rect, 0), dx::dxrInvokeFailed);
    EXPECT_EQ(actor->Finish(images.destGC.Get(), images.sourceGC.Get(), &rect, 0), dx::dxrOK);
  }
  EXPECT_EQ(State().startCalls, 0);
  EXPECT_EQ(images.dest.Pixel(5, 5), RGB(255, 0, 0));
}

TEST_F(KindsTest, AnEmptyAreaStillStartsStepsAndFinishes) {
  const struct {
    const char* what;
    dx::HostRect rect;  // top, left, bottom, right
    int32_t width, height;
  } cases[] = {
      {"0 x 0", {5, 5, 5, 5}, 0, 0},
      {"10 x 0", {5, 2, 5, 12}, 10, 0},
  };
  for (const auto& c : cases) {
    auto actor = Transition();
    ASSERT_TRUE(actor) << c.what;
    Images images;
    // The probe's counters run on from one case to the next, so each case compares against the
    // values it began with.
    const int starts = State().startCalls, steps = State().stepCalls, finishes = State().finishCalls;
    EXPECT_EQ(actor->Begin(images.destGC.Get(), 0, &c.rect, 0), dx::dxrOK) << c.what;
    EXPECT_EQ(State().startCalls, starts + 1) << c.what;
    EXPECT_EQ(State().startWidth, c.width) << c.what;
    EXPECT_EQ(State().startHeight, c.height) << c.what;
    const dx::TransitionProgress progress{4, 0, 4, 0};
    int32_t done = 0;
    EXPECT_EQ(actor->Continue(images.destGC.Get(), images.sourceGC.Get(), &c.rect, &progress, &done), dx::dxrOK);
    EXPECT_EQ(State().stepCalls, steps + 1) << c.what;
    EXPECT_EQ(actor->Finish(images.destGC.Get(), images.sourceGC.Get(), &c.rect, 0), dx::dxrOK) << c.what;
    EXPECT_EQ(State().finishCalls, finishes + 1) << c.what;
    // In the second case top and bottom are both 5, so the area spans columns 2 to 11 but no row.
    // Row 5 is therefore outside it and must stay red.
    EXPECT_EQ(images.dest.Pixel(5, 5), RGB(255, 0, 0)) << c.what << ": an empty area copies nothing";
  }
}

TEST_F(KindsTest, KindOperationsTakeTheirDocumentedArgumentsOffTheStack) {
  using None = HRESULT(__stdcall*)(void*);
  using One = HRESULT(__stdcall*)(void*, int32_t);
  using Two = HRESULT(__stdcall*)(void*, int32_t, int32_t);
  using Four = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t, int32_t);
  using Five = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t, int32_t, int32_t);
  auto actor = Transition();
  ASSERT_TRUE(actor);
  // A __stdcall function removes its own arguments, so a method declared with the wrong number of
  // them leaves the stack pointer off. In a 32-bit process a pointer and an int32_t both take four
  // bytes, so int32_t can replace either. The null pointers such as Two{} carry just a signature,
  // whose name counts the arguments after the object pointer.
  EXPECT_EQ(StackImbalance(actor.Get(), 4, Two{}), 0);
  EXPECT_EQ(StackImbalance(actor.Get(), 5, Four{}), 0);
  EXPECT_EQ(StackImbalance(actor.Get(), 6, Five{}), 0);
  EXPECT_EQ(StackImbalance(actor.Get(), 7, Four{}), 0);
  auto instance = host_->NewInstance(kindsprobe::CLSID_Tool);
  auto tool = instance->Get<dx::IXtraTool>(dx::IID_IXtraTool);
  ASSERT_TRUE(tool);
  EXPECT_EQ(StackImbalance(tool.Get(), 4, None{}), 0);
  EXPECT_EQ(StackImbalance(tool.Get(), 5, One{}), 0);
  Notified n = Initializer();
  ASSERT_TRUE(n.stop);
  EXPECT_EQ(StackImbalance(n.stop.Get(), 4, None{}), 0);
}

TEST_F(KindsTest, ARaisingTransitionInfoFailsRegistrationAndWritesNothingAfter) {
  State().transitionInfoRaises = true;
  // Registration stops at the class that raised and is not rolled back: its own entries are
  // missing, while those written earlier remain.
  EXPECT_EQ(host_->Register(), dx::dxrOutOfMemory);
  for (const auto& e : host_->Registry().Entries())
    EXPECT_FALSE(dx::SameGuid(e.classID, kindsprobe::CLSID_TransitionMember));
  EXPECT_FALSE(host_->Registry().Entries().empty()) << "the entries before it stay";
}

TEST_F(KindsTest, TheTransitionMemberRegistersTheFrameworksIcon) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  for (const auto& e : host_->Registry().Entries()) {
    if (!dx::SameGuid(e.classID, kindsprobe::CLSID_TransitionMember)) continue;
    const host::DictEntry* icon = e.dict->FindEntry("colorIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size, 232);
    EXPECT_EQ(e.dict->FindEntry("BWIcon"), nullptr);
    // The first entry of the transition member decides the test. Running out of the loop means
    // there was none, which has to be reported as a failure because no check would have run.
    return;
  }
  ADD_FAILURE() << "no transition member entry";
}

}  // namespace
