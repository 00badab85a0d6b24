// The sprite actor: the begin gate, property and function calls with their statuses, the
// nesting guard, events with sprite-relative positions, the capabilities, the callbacks and the
// handlers a sprite raises in its scripts.
#include <string>

#include "SpriteFixture.h"

using namespace testing_support;
using spriteprobe::ISpriteProbe;

namespace {

constexpr HRESULT kPropNotHandled = dx::dxrPropNotHandled;
constexpr HRESULT kFuncNotHandled = dx::dxrFuncNotHandled;

}  // namespace

namespace {

class SpriteActorTest : public SpriteTest {
 protected:
  static bool Logged(ISpriteProbe* probe, const std::string& line) {
    return ("\n" + LogOf(probe)).find("\n" + line + "\n") != std::string::npos;
  }
};

TEST_F(SpriteActorTest, TheBeginGateHoldsPlaybackAtFrameOneUntilAnEndOrALaterFrame) {
  struct Case {
    const char* what;
    bool authoring;
    int32_t frame;  // 0: no movie at all
    bool endFirst;  // an end-sprite event of another sprite before the begin
    bool begun;
  };
  const Case cases[] = {
      {"authoring passes at once", true, 1, false, true},
      {"playback at frame 1 is held", false, 1, false, false},
      {"an end-sprite event opens it", false, 1, true, true},
      {"a later frame opens it", false, 2, false, true},
      {"without a movie it is open", false, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(c.authoring);
    if (c.frame == 0) host_->Player().CloseMovie();
    else session_->Movie().SetFrame(c.frame);
    if (c.endFirst) {
      Sprite(9);
      session_->Event(9, dx::seEndSprite);
    }
    auto probe = Sprite(1);
    ASSERT_TRUE(probe);
    session_->Event(1, dx::seBeginSprite);
    EXPECT_EQ(Fields(probe.Get()).begun != FALSE, c.begun);
    EXPECT_EQ(Logged(probe.Get(), "BeginSprite"), c.begun);
  }
}

TEST_F(SpriteActorTest, AnOpenGateStaysOpenForEverySpriteOfThePlugin) {
  Restart(false);
  session_->Movie().SetFrame(2);
  auto first = Sprite(1);
  session_->Event(1, dx::seBeginSprite);
  session_->Movie().SetFrame(1);
  auto second = Sprite(2);
  session_->Event(2, dx::seBeginSprite);
  EXPECT_TRUE(Fields(second.Get()).begun);
  // An end-sprite event leaves the sprite begun.
  session_->Event(2, dx::seEndSprite);
  EXPECT_TRUE(Logged(second.Get(), "EndSprite"));
  EXPECT_TRUE(Fields(second.Get()).begun);
}

TEST_F(SpriteActorTest, BeforeTheBeginPropertiesAreRefusedAndNothingIsImagedButFunctionsAreServed) {
  auto probe = Sprite(1);
  Configure(probe.Get(), TRUE, TRUE, FALSE, 5);
  EXPECT_EQ(session_->Get(1, "Width").status, kPropNotHandled);
  EXPECT_EQ(session_->Set(1, "Width", "3").status, kPropNotHandled);
  session_->Frame();
  const auto call = session_->Call(1, "Anything", {"1", "2"});
  EXPECT_EQ(call.status, dx::dxrOK);
  EXPECT_EQ(call.value, "7") << "answer 5 plus the two Lingo arguments, the sprite not among them";
  const std::string log = LogOf(probe.Get());
  EXPECT_EQ(log.find("GetProp"), std::string::npos);
  EXPECT_EQ(log.find("SetProp"), std::string::npos);
  EXPECT_EQ(log.find("Draw"), std::string::npos);
  EXPECT_EQ(log.find("WindowChanged"), std::string::npos);
  EXPECT_EQ(Fields(probe.Get()).width, 0) << "an image request before the begin records nothing";
}

TEST_F(SpriteActorTest, PropertiesAnswerTheirStatusAndLeaveTheHostValueWhenNotHandled) {
  auto probe = BegunSprite(1);
  host::HostValues& values = host_->Values();
  auto actor = session_->Actor(1);
  const int32_t width = values.Symbol("Width");

  Configure(probe.Get(), TRUE, FALSE, FALSE, 42);
  EXPECT_EQ(session_->Get(1, "Width").value, "42");

  for (uint32_t raises : {0u, static_cast<uint32_t>(spriteprobe::raiseGetProp)}) {
    Configure(probe.Get(), raises != 0, FALSE, FALSE, 42, raises);
    host::OwnedValue preset(values, values.NewString("before"));
    EXPECT_EQ(actor->GetProp(width, preset.Get()), kPropNotHandled);
    EXPECT_EQ(values.TextOf(*preset), "before");
  }

  // A published "get_"/"set_" method takes the property, letter case aside.
  EXPECT_EQ(session_->Set(1, "PUBLISHED", "12").status, dx::dxrOK);
  EXPECT_EQ(session_->Get(1, "published").value, "12");
  EXPECT_TRUE(Logged(probe.Get(), "set_Published"));
}

TEST_F(SpriteActorTest, ASetClearsTheLastCallsValueBeforeLoadingTheNewOne) {
  auto probe = BegunSprite(1);
  Configure(probe.Get(), TRUE, FALSE, FALSE);
  const int32_t text = host_->Values().Symbol("Text");
  session_->Set(1, "Text", "\"abc\"");
  session_->Set(1, "Text", "7");
  EXPECT_TRUE(Logged(probe.Get(), "SetProp " + std::to_string(text) + " kind 3 string \"abc\""));
  EXPECT_TRUE(Logged(probe.Get(), "SetProp " + std::to_string(text) + " kind 2 string \"\""));
  Configure(probe.Get(), TRUE, FALSE, FALSE, 0, spriteprobe::raiseSetProp);
  EXPECT_EQ(session_->Set(1, "Text", "7").status, kPropNotHandled);
}

TEST_F(SpriteActorTest, FunctionsNamedLikePropertyMethodsNeverReachPublishedMethods) {
  auto probe = BegunSprite(1);
  Configure(probe.Get(), FALSE, TRUE, FALSE, 1);
  const auto get = session_->Call(1, "GET_x", {});
  EXPECT_EQ(get.value, "1");
  EXPECT_FALSE(Logged(probe.Get(), "published get_x"));
  EXPECT_TRUE(Logged(probe.Get(), "CallFunction " + std::to_string(host_->Values().Symbol("GET_x")) + " args 0 depth 1"));
  // Any other published name is found, letter case aside.
  EXPECT_EQ(session_->Call(1, "PUBLISHED", {"1"}).value, "\"published\"");
  EXPECT_TRUE(Logged(probe.Get(), "published Published 1"));
  // A property read of x does reach it.
  EXPECT_EQ(session_->Get(1, "x").value, "-7");
}

TEST_F(SpriteActorTest, AFunctionThatFailsGivesItsStatusAndNoValue) {
  auto probe = BegunSprite(1);
  host::HostValues& values = host_->Values();
  auto actor = session_->Actor(1);
  const int32_t f = values.Symbol("F");
  struct Case {
    const char* what;
    BOOL handles;
    uint32_t raises;
  };
  for (const Case& c : {Case{"unhandled", FALSE, 0}, Case{"raising after a partial result", TRUE,
                                                          spriteprobe::raiseCallFunction}}) {
    SCOPED_TRACE(c.what);
    Configure(probe.Get(), FALSE, c.handles, FALSE, 3, c.raises);
    host::OwnedValue self(values, values.NewSpriteRef(1));
    host::OwnedValue result(values, values.NewString("before"));
    EXPECT_EQ(actor->CallFunction(f, 1, self.Get(), result.Get()), kFuncNotHandled);
    EXPECT_EQ(values.TextOf(*result), "before");
  }
  // A call without the sprite among its arguments is refused before anything runs.
  probe->ClearLog();
  host::OwnedValue result(values);
  EXPECT_EQ(actor->CallFunction(f, 0, nullptr, result.Get()), kFuncNotHandled);
  EXPECT_EQ(LogOf(probe.Get()), "");
}

TEST_F(SpriteActorTest, TheHundredAndFirstNestedCallIsRefusedWithTheMessageAndTheCounterEndsAtZero) {
  auto probe = BegunSprite(1);
  host_->Utilities().ClearMessages();
  const auto call = session_->Call(1, "Recurse", {});
  EXPECT_EQ(call.status, dx::dxrOK);
  EXPECT_EQ(probe->DeepestCall(), 100);
  EXPECT_EQ(host_->Utilities().MessageWindow(), "ERR: Recursive loop detected: \"Recurse\"\r\n");
  EXPECT_EQ(Fields(probe.Get()).callDepth, 0);
  // The next nest is refused at the same depth again.
  host_->Utilities().ClearMessages();
  session_->Call(1, "Recurse", {});
  EXPECT_EQ(host_->Utilities().MessageWindow(), "ERR: Recursive loop detected: \"Recurse\"\r\n");
  EXPECT_EQ(Fields(probe.Get()).callDepth, 0);
}

TEST_F(SpriteActorTest, EveryEventCodeReachesItsOperationWithSpriteRelativePositions) {
  // The sprite: left 10, top 20, 40 wide, 60 high.
  auto probe = BegunSprite(1);
  struct Case {
    int32_t code, h, v, key, modifiers, character;
    const char* logged;  // "" for nothing
    bool reportsHandled;
  };
  const Case cases[] = {
      {0, 15, 27, 0, 0, 0, "", false},
      {1, 15, 27, 0, 0, 0, "MouseDown 0 5 7", true},
      {2, 15, 27, 0, 0, 0, "MouseDown 0 5 7", true},
      {3, 30, 40, 0, 0, 0, "MouseUp 0 20 20", true},
      {3, 50, 40, 0, 0, 0, "MouseUpOutside 0 40 20", true},  // x = Width is outside
      {4, 9, 40, 0, 0, 0, "MouseUpOutside 0 -1 20", true},
      {5, 11, 21, 0, 0, 0, "MouseDown 1 1 1", true},
      {6, 11, 21, 0, 0, 0, "MouseDown 1 1 1", true},
      {7, 49, 79, 0, 0, 0, "MouseUp 1 39 59", true},
      {8, 49, 80, 0, 0, 0, "MouseUpOutside 1 39 60", true},
      {9, 0, 0, 65, 11, 97, "KeyDown 65 3 97", true},  // Shift and Alt
      {10, 0, 0, 65, 4, 97, "KeyUp 65 0 97", true},
      {11, 0, 0, 0, 0, 0, "HostEventFlag 1", false},
      {12, 0, 0, 0, 0, 0, "HostEventFlag 0", false},
      {13, 0, 0, 0, 0, 0, "HostEvent13", false},
      {16, 0, 0, 0, 0, 0, "PlayStarted edit 0", false},
      {17, 0, 0, 0, 0, 0, "PlayStopped edit 1", false},
      {18, 0, 0, 0, 0, 0, "", false},
      {19, 0, 0, 0, 0, 0, "", false},
      {20, 0, 0, 0, 0, 0, "", false},
      {21, 0, 0, 0, 0, 0, "", false},
      {22, 0, 0, 0, 0, 0, "", false},
      {23, 0, 0, 0, 0, 0, "HostEvent23", true},
      {24, 0, 0, 0, 0, 0, "HostEvent24", true},
      {25, 15, 27, 0, 0, 0, "HostEvent25 5 7", true},
      {26, 15, 27, 0, 0, 0, "", false},
      {15, 0, 0, 0, 0, 0, "EndSprite", true},
      {14, 0, 0, 0, 0, 0, "BeginSprite", true},
  };
  for (BOOL handles : {FALSE, TRUE}) {
    Configure(probe.Get(), FALSE, FALSE, handles);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.code) + (handles ? " handled" : ""));
      probe->ClearLog();
      const int32_t handled = session_->Event(1, c.code, c.h, c.v, c.key, c.modifiers, c.character);
      std::string log = LogOf(probe.Get());
      // A left press also raises the probe's own handler; only the operation matters here.
      EXPECT_EQ(log, std::string(c.logged) + (*c.logged ? "\n" : ""));
      EXPECT_EQ(handled, handles && c.reportsHandled ? -1 : 0) << "the host's truth value";
    }
  }
}

TEST_F(SpriteActorTest, PlayStartAndStopSetTheEditModeAroundTheirOperations) {
  auto probe = BegunSprite(1);
  EXPECT_TRUE(Fields(probe.Get()).editMode);
  Configure(probe.Get(), FALSE, FALSE, FALSE, 0, spriteprobe::raisePlay);
  session_->Event(1, dx::sePlayStarted);
  EXPECT_FALSE(Fields(probe.Get()).editMode) << "a raising PlayStarted still leaves play mode";
  session_->Event(1, dx::sePlayStopped);
  EXPECT_TRUE(Fields(probe.Get()).editMode);
  // At playback inside the authoring environment the next event reads the player's state.
  session_->Play();
  session_->Event(1, dx::seNone);
  EXPECT_FALSE(Fields(probe.Get()).editMode);
}

TEST_F(SpriteActorTest, CapabilitiesFollowTheClassOptions) {
  struct Case {
    const GUID* cls;
    dx::SpriteCaps expected;
  };
  const Case cases[] = {
      {&spriteprobe::CLSID_Sprite, {234, 0, 0, 1}},
      {&spriteprobe::CLSID_Option1Sprite, {234, 0, 0, 1}},
      {&spriteprobe::CLSID_AllOptionsSprite, {238, 2, 0, 2}},
  };
  for (const Case& c : cases) {
    auto instance = host_->NewInstance(*c.cls);
    ASSERT_TRUE(instance);
    auto actor = instance->Get<dx::IXtraSpriteActor>(dx::IID_IXtraSpriteActor);
    ASSERT_TRUE(actor);
    dx::SpriteCaps caps{-5, -5, -5, -5};
    EXPECT_EQ(actor->GetCaps(&caps), dx::dxrOK);
    EXPECT_EQ(caps.field1, c.expected.field1);
    EXPECT_EQ(caps.field2, c.expected.field2);
    EXPECT_EQ(caps.field3, c.expected.field3);
    EXPECT_EQ(caps.field4, c.expected.field4);
  }
}

TEST_F(SpriteActorTest, HitTestRelayAndNotifyAnswerTheHost) {
  auto probe = BegunSprite(1);
  auto actor = session_->Actor(1);
  int32_t answer = 5;
  const dx::HostPoint inside{79, 49}, outside{80, 49};
  EXPECT_EQ(actor->HitTest(0, &inside, &answer), dx::dxrOK);
  EXPECT_EQ(answer, -1);
  actor->HitTest(0, &outside, &answer);
  EXPECT_EQ(answer, 0);

  struct Target final : host::HostObject<dx::IHostRelayTarget> {
    int32_t got = 0;
    HRESULT __stdcall Receive(int32_t value) override {
      got = value;
      return S_OK;
    }
    void* Find(const GUID&) override { return nullptr; }
  };
  dx::ComPtr<Target> target(new Target);
  EXPECT_EQ(actor->Relay(77, target.Get()), dx::dxrOK);
  EXPECT_EQ(target->got, 77);
  EXPECT_EQ(actor->Relay(77, nullptr), dx::dxrOK);

  Configure(probe.Get(), FALSE, FALSE, FALSE, 0, spriteprobe::raiseNotify);
  EXPECT_EQ(actor->Notify(1000, 3), dx::dxrOK);
  EXPECT_TRUE(Logged(probe.Get(), "Notify 1000 3"));
}

TEST_F(SpriteActorTest, WithoutTheValueServiceCallsAreRefusedUntouched) {
  auto probe = BegunSprite(1);
  Configure(probe.Get(), TRUE, TRUE, FALSE, 1);
  host_->Withhold(dx::IID_IMoaMmValue);
  host::HostValues& values = host_->Values();
  auto actor = session_->Actor(1);
  host::OwnedValue self(values, values.NewSpriteRef(1));
  host::OwnedValue result(values, values.NewString("before"));
  EXPECT_EQ(actor->GetProp(1, result.Get()), kPropNotHandled);
  EXPECT_EQ(actor->SetProp(1, self.Get()), kPropNotHandled);
  EXPECT_EQ(actor->CallFunction(1, 1, self.Get(), result.Get()), kFuncNotHandled);
  EXPECT_EQ(values.TextOf(*result), "before");
  EXPECT_EQ(LogOf(probe.Get()), "");
  // The player's road needs it too: nothing is raised.
  session_->GiveCallback(1, host::SpriteRoad::Playback);
  EXPECT_FALSE(probe->RaiseHandler("H", nullptr, 0, TRUE, nullptr));
  EXPECT_TRUE(session_->Handlers().Calls().empty());
}

TEST_F(SpriteActorTest, ASecondCallbackReleasesTheFirstAndChangesTheRoads) {
  auto probe = Sprite(1);
  auto actor = session_->Actor(1);
  dx::ComPtr<host::HostSpriteCallback> first(
      new host::HostSpriteCallback(session_->Handlers(), host::SpriteRoad::Authoring, 1));
  dx::ComPtr<host::HostSpriteCallback> second(
      new host::HostSpriteCallback(session_->Handlers(), host::SpriteRoad::None, 1));
  actor->SetCallback(first.Get());
  EXPECT_EQ(first->RefCount(), 4) << "the sprite keeps it as each of its three callbacks";
  auto f = Fields(probe.Get());
  EXPECT_TRUE(f.hasMm && f.hasDr && f.hasAw);
  actor->SetCallback(second.Get());
  EXPECT_EQ(first->RefCount(), 1);
  f = Fields(probe.Get());
  EXPECT_TRUE(f.hasMm);
  EXPECT_FALSE(f.hasDr || f.hasAw);
  EXPECT_EQ(probe->SpriteReference(), 0);
}

// CallSpriteHandler on each road: the player's gives the handler's result and sends the
// sprite first; the authoring one sends the arguments alone and gives nothing back.
TEST_F(SpriteActorTest, HandlersGoOutOnTheRoadTheHostGave) {
  host::HostValues& values = host_->Values();
  struct Case {
    const char* what;
    host::SpriteRoad road;
    bool noList;
    bool givesResult;
    const char* line;  // "" for no call
    const char* via;
  };
  const Case cases[] = {
      {"player's", host::SpriteRoad::Playback, false, true, "NodeSelected((sprite 3), 1, \"a\")", "call"},
      {"player's, no list", host::SpriteRoad::Playback, true, true, "NodeSelected((sprite 3))", "call"},
      {"authoring", host::SpriteRoad::Authoring, false, false, "NodeSelected(1, \"a\")", "send"},
      {"authoring, no list", host::SpriteRoad::Authoring, true, false, "NodeSelected()", "send"},
      {"none", host::SpriteRoad::None, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(true, c.road);
    auto probe = Sprite(3);
    for (const char* answer : {"", "5"}) {
      session_->Handlers().Clear();
      session_->Handlers().SetResult("nodeselected", answer);
      host::OwnedValue args[] = {{values, values.NewInteger(1)}, {values, values.NewString("a")}};
      const dx::HostValue hostArgs[] = {*args[0], *args[1]};
      host::OwnedValue result(values);
      const BOOL gave = probe->RaiseHandler("NodeSelected", hostArgs, 2, c.noList, result.Get());
      EXPECT_EQ(gave != FALSE, c.givesResult);
      if (c.givesResult) {
        EXPECT_EQ(host::PrintLingo(values, *result), *answer ? answer : "<Void>");
      }
      const auto& calls = session_->Handlers().Calls();
      if (!*c.line) {
        EXPECT_TRUE(calls.empty());
        continue;
      }
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(host::HandlerRecorder::Line(calls[0]), c.line);
      EXPECT_EQ(calls[0].road, c.via);
    }
  }
}

TEST_F(SpriteActorTest, WithoutTheSpriteReferenceServiceThePlayersRoadRaisesNothing) {
  Start(true, host::SpriteRoad::Playback);
  auto probe = Sprite(3);
  host_->Values().Withhold(dx::IID_IHostDirectorValue);
  EXPECT_FALSE(probe->RaiseHandler("H", nullptr, 0, TRUE, nullptr));
  EXPECT_TRUE(session_->Handlers().Calls().empty());
}

TEST_F(SpriteActorTest, ARefusedArgumentBlockRaisesNothing) {
  for (host::SpriteRoad road : {host::SpriteRoad::Playback, host::SpriteRoad::Authoring}) {
    Start(true, road);
    auto probe = Sprite(3);
    host::HostValues& values = host_->Values();
    host::OwnedValue arg(values, values.NewInteger(1));
    session_->Handlers().Clear();
    host_->Allocator().RefuseAt(1);
    EXPECT_FALSE(probe->RaiseHandler("H", arg.Get(), 1, FALSE, nullptr));
    EXPECT_TRUE(session_->Handlers().Calls().empty());
    host_->Allocator().RefuseAt(0);
  }
}

TEST_F(SpriteActorTest, ASpriteFindsItsMemberAndLosesItWhenTheMemberEndsFirst) {
  auto probe = Sprite(1);
  EXPECT_TRUE(Fields(probe.Get()).hasMember);

  auto member = host_->NewInstance(spriteprobe::CLSID_Member);
  ASSERT_TRUE(member);
  auto asset = member->Get<dx::IXtraAsset>(dx::IID_IXtraAsset);
  ASSERT_TRUE(asset);
  void* made = nullptr;
  ASSERT_EQ(asset->NewXActor(&made), dx::dxrOK);
  auto actor = dx::ComPtr<dx::IXtraSpriteActor>::Adopt(static_cast<dx::IXtraSpriteActor*>(made));
  auto orphan = dx::QueryAs<ISpriteProbe>(actor.Get(), spriteprobe::IID_ISpriteProbe);
  ASSERT_TRUE(orphan);
  EXPECT_TRUE(Fields(orphan.Get()).hasMember);
  asset.Reset();
  member.reset();
  EXPECT_FALSE(Fields(orphan.Get()).hasMember) << "its member ended while the sprite lived";

  auto instance = host_->NewInstance(spriteprobe::CLSID_Sprite);
  auto alone = instance->Get<ISpriteProbe>(spriteprobe::IID_ISpriteProbe);
  EXPECT_FALSE(Fields(alone.Get()).hasMember) << "made without a member";
}

// The host's stack after each sprite-actor operation; the counts are written here from the
// interface's documentation, not taken from the shared header. The operations get zeros.
TEST_F(SpriteActorTest, ActorOperationsTakeTheirDocumentedArgumentsOffTheStack) {
  using One = HRESULT(__stdcall*)(void*, int32_t);
  using Two = HRESULT(__stdcall*)(void*, int32_t, int32_t);
  using Three = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t);
  using Four = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t, int32_t);
  const struct {
    int slot;
    int (*imbalance)(void* iface, int slot);
  } cases[] = {
      {4, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},     // GetProp
      {5, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},     // SetProp
      {6, [](void* i, int s) { return StackImbalance(i, s, Four{}); }},    // CallFunction
      {8, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},     // Notify
      {9, [](void* i, int s) { return StackImbalance(i, s, One{}); }},     // GetCaps
      {10, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},    // Relay
      {11, [](void* i, int s) { return StackImbalance(i, s, Three{}); }},  // HitTest
      {12, [](void* i, int s) { return StackImbalance(i, s, Three{}); }},  // Image
      {13, [](void* i, int s) { return StackImbalance(i, s, Three{}); }},  // Event
      {7, [](void* i, int s) { return StackImbalance(i, s, One{}); }},     // SetCallback, last: it drops the callbacks
  };
  auto probe = BegunSprite(1);
  ASSERT_TRUE(probe);
  for (const auto& c : cases) EXPECT_EQ(c.imbalance(session_->Actor(1), c.slot), 0) << "slot " << c.slot;
}

}  // namespace
