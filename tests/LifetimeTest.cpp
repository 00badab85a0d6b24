// How a framework object lives and ends with its host instance, and the base object's services.
#include "Probe.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

class LifetimeTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("ProbePlugin.x32"); }
  probe::State& State() { return ProbeExport<probe::State>("ProbePlugin.x32", "ProbeState"); }
  host::HostAllocator& Memory() { return host_->Allocator(); }
};

TEST_F(LifetimeTest, ObjectIsHeldOnceByTheRecordAfterCreation) {
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrInUse);
  auto p = instance->Get<probe::IProbe>(probe::IID_IProbe);
  EXPECT_EQ(p->ObjectRefCount(), 2) << "the record's reference and the host's";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(instance->Record()->host), 8), "HOSTDATA");
}

TEST_F(LifetimeTest, HostsLastReleaseEndsTheObjectAndThenTheRecord) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  dx::HostInstanceRecord* record = instance->Record();
  void* out = nullptr;
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &out), dx::dxrOK);
  const int freesBefore = Memory().FreeCount();
  ASSERT_TRUE(Memory().InsideLive(out));
  const ULONG remaining = static_cast<IUnknown*>(out)->Release();
  EXPECT_EQ(remaining, 0u);
  EXPECT_EQ(State().destroyed, 1);
  EXPECT_FALSE(Memory().IsLive(record)) << "the plug-in frees the record";
  EXPECT_EQ(Memory().FreeCount(), freesBefore + 2);
  const auto& order = Memory().FreeOrder();
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order.back(), record) << "the record goes after the object's memory";
  EXPECT_FALSE(Memory().InsideLive(out));
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
}

TEST_F(LifetimeTest, EveryReleaseWritesTheRemainingCountIntoTheRecord) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &a), dx::dxrOK);
  ASSERT_EQ(instance->GetInterface(probe::IID_IProbe, &b), dx::dxrOK);
  EXPECT_EQ(static_cast<IUnknown*>(b)->Release(), 2u);
  EXPECT_EQ(instance->Record()->RefCount, 2);
  EXPECT_EQ(State().destroyed, 0);
  EXPECT_TRUE(instance->RecordLive());
  EXPECT_EQ(static_cast<IUnknown*>(a)->Release(), 0u);
  EXPECT_FALSE(instance->RecordLive());
}

TEST_F(LifetimeTest, AfterTheDestroyCallbackTheLastReleaseLeavesTheRecordToTheHost) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  void* out = nullptr;
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &out), dx::dxrOK);
  ASSERT_EQ(instance->Destroy(), dx::dxrOK);
  EXPECT_EQ(instance->Record()->XtraObject, nullptr);
  EXPECT_EQ(State().destroyed, 0) << "the host still holds the object";
  EXPECT_EQ(static_cast<IUnknown*>(out)->Release(), 0u);
  EXPECT_EQ(instance->Record()->RefCount, 0);
  EXPECT_EQ(State().destroyed, 1);
  EXPECT_TRUE(instance->RecordLive()) << "the record is the host's to free";
}

TEST_F(LifetimeTest, TwoHostReferencesAfterTheDestroyCallbackDoNotFreeTheRecord) {
  // With the record's reference gone, a count of 2 means two host references, not the last one.
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &a), dx::dxrOK);
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &b), dx::dxrOK);
  ASSERT_EQ(instance->Destroy(), dx::dxrOK);
  EXPECT_EQ(static_cast<IUnknown*>(a)->Release(), 1u);
  EXPECT_TRUE(instance->RecordLive());
  EXPECT_EQ(State().destroyed, 0);
  EXPECT_EQ(static_cast<IUnknown*>(b)->Release(), 0u);
  EXPECT_EQ(State().destroyed, 1);
  EXPECT_TRUE(instance->RecordLive());
}

TEST_F(LifetimeTest, AnInterfaceHeldPastTheInstanceEndsTheObjectLater) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  dx::HostInstanceRecord* record = instance->Record();
  void* out = nullptr;
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &out), dx::dxrOK);
  instance.reset();  // the destroy callback; the host keeps the record while the object lives
  EXPECT_EQ(State().destroyed, 0);
  EXPECT_TRUE(Memory().IsLive(record));
  EXPECT_EQ(static_cast<IUnknown*>(out)->Release(), 0u);
  EXPECT_EQ(record->RefCount, 0);
  EXPECT_EQ(State().destroyed, 1);
}

TEST_F(LifetimeTest, DestroyCallbackAloneEndsAnObjectNobodyElseHolds) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->Destroy(), dx::dxrOK);
  EXPECT_EQ(State().destroyed, 1);
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
  EXPECT_EQ(instance->Destroy(), dx::dxrOK) << "a second destroy finds nothing to drop";
}

TEST_F(LifetimeTest, FactoryMakesNothing) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  auto factory = instance->Get<IClassFactory>(dx::IID_IClassFactoryDX);
  ASSERT_TRUE(factory);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_NE(factory->CreateInstance(nullptr, dx::IID_IInterface, &out), dx::dxrOK);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(factory->LockServer(TRUE), dx::dxrOK);
}

TEST_F(LifetimeTest, ColourToRGBGoesThroughThePaletteBelow256) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  auto p = instance->Get<probe::IProbe>(probe::IID_IProbe);
  ASSERT_TRUE(p);
  const host::HostUtilities& u = host_->Utilities();
  const struct {
    int32_t color;
    uint32_t rgb;
  } cases[] = {
      {255, u.PaletteColor(255)}, {0, u.PaletteColor(0)},   {256, 256},
      {0x12345678, 0x345678},     {-1, u.PaletteColor(-1)}, {static_cast<int32_t>(0x80000005), u.PaletteColor(5)},
  };
  for (const auto& c : cases) EXPECT_EQ(p->ColorToRGB(c.color), c.rgb) << c.color;
}

TEST_F(LifetimeTest, HostServicesReachTheHost) {
  host_->Utilities().SetWindows(reinterpret_cast<HWND>(0x10), reinterpret_cast<HWND>(0x20));
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  auto p = instance->Get<probe::IProbe>(probe::IID_IProbe);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->HostWindow(), reinterpret_cast<HWND>(0x20));

  int32_t during = 0, after = -1;
  p->ContextCycle(&during, &after);
  EXPECT_NE(during, 0);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(host_->Utilities().ContextErrors().empty());

  p->Print("hello");
  p->Print("world");
  EXPECT_EQ(host_->Utilities().MessageWindow(), "hello\nworld\n");

  EXPECT_EQ(p->Symbol("Name"), host_->Values().Symbol("NAME"));

  void* block = p->Alloc(40);
  EXPECT_EQ(Memory().SizeOf(block), 40u);
  p->Free(block);
  EXPECT_FALSE(Memory().IsLive(block));
}

}  // namespace

namespace {

// Calls that are under way when the host ends an object, calls inside calls, and what a create
// leaves behind.
class CallLifetimeTest : public LifetimeTest {
 protected:
  // The probe interface of a new instance, held by the test alone.
  probe::IProbe* NewProbe(const GUID& classID, std::unique_ptr<host::Instance>* instance) {
    *instance = host_->NewInstance(classID);
    if (!*instance) return nullptr;
    return (*instance)->Get<probe::IProbe>(probe::IID_IProbe).Detach();
  }
  // A member with two sprites made by its NewXActor; the test holds every interface.
  bool MemberWithTwoSprites(std::unique_ptr<host::Instance>* member, probe::IProbe** m, probe::IProbe* sprites[2]) {
    *m = NewProbe(probe::CLSID_AssetKind, member);
    if (!*m) return false;
    for (int i = 0; i < 2; ++i) {
      void* actor = nullptr;
      if ((*m)->NewActor(&actor) != dx::dxrOK || !actor) return false;
      sprites[i] = static_cast<probe::IProbe*>(actor);
    }
    return (*m)->LinkedSprites() == 2;
  }
};

TEST_F(CallLifetimeTest, AnEndAskedForInsideACallWaitsForTheCallToReturn) {
  std::unique_ptr<host::Instance> instance;
  probe::IProbe* p = NewProbe(probe::CLSID_Plain, &instance);
  ASSERT_TRUE(p);
  dx::HostInstanceRecord* record = instance->Record();
  int endedInside = -1;
  int32_t countInside = -1;
  host_->Utilities().OnPrint([&](const std::string&) {
    instance.reset();  // the destroy callback
    p->Release();      // and the host's last reference, both while the call runs
    endedInside = State().destroyed;
    countInside = record->RefCount;
  });
  EXPECT_EQ(p->PrintThenCountEnded("end"), 0) << "the object outlived the end until its call returned";
  EXPECT_EQ(endedInside, 0);
  EXPECT_EQ(countInside, 0) << "the release still writes the remaining count";
  EXPECT_EQ(State().destroyed, 1) << "and ended when the call returned";
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
  host_->Utilities().OnPrint(nullptr);
}

TEST_F(CallLifetimeTest, TheRecordEndingWithTheObjectWaitsForTheCallToo) {
  std::unique_ptr<host::Instance> instance;
  probe::IProbe* p = NewProbe(probe::CLSID_Plain, &instance);
  ASSERT_TRUE(p);
  dx::HostInstanceRecord* record = instance->Record();
  bool recordLiveInside = false;
  host_->Utilities().OnPrint([&](const std::string&) {
    p->Release();  // the host's last reference besides the record's: the record goes too
    recordLiveInside = Memory().IsLive(record);
  });
  EXPECT_EQ(p->PrintThenCountEnded("end"), 0);
  EXPECT_TRUE(recordLiveInside);
  EXPECT_FALSE(Memory().IsLive(record));
  EXPECT_EQ(State().destroyed, 1);
  host_->Utilities().OnPrint(nullptr);
}

TEST_F(CallLifetimeTest, ACallInsideACallKeepsTheOuterResult) {
  std::unique_ptr<host::Instance> instance;
  probe::IProbe* p = NewProbe(probe::CLSID_Plain, &instance);
  ASSERT_TRUE(p);
  int nested = 0;
  host_->Utilities().OnPrint([&](const std::string&) {
    ++nested;
    p->SetResult(2);
    if (nested < 3) p->KeepResultAcross(10 + nested, "again");  // deeper still
  });
  EXPECT_EQ(p->KeepResultAcross(1, "nest"), 1);
  EXPECT_EQ(nested, 3);
  host_->Utilities().OnPrint(nullptr);
  p->SetResult(5);
  EXPECT_EQ(p->KeepResultAcross(7, "alone"), 7);
  p->Release();
}

// A nested call that never asks for the value (as a window message does) gives nothing to the
// calls inside it: each of those still works on a value of its own.
TEST_F(CallLifetimeTest, ACallInsideACallThatLeavesTheValueKeepsTheOuterResultToo) {
  std::unique_ptr<host::Instance> instance;
  probe::IProbe* p = NewProbe(probe::CLSID_Plain, &instance);
  ASSERT_TRUE(p);
  int32_t middle = 0;
  host_->Utilities().OnPrint([&](const std::string& text) {
    if (text == "nest") p->Print("hold");                            // takes no value
    if (text == "hold") middle = p->KeepResultAcross(20, "deeper");  // inside it, one that does
    if (text == "deeper") p->SetResult(3);
  });
  EXPECT_EQ(p->KeepResultAcross(1, "nest"), 1);
  EXPECT_EQ(middle, 20);
  host_->Utilities().OnPrint(nullptr);
  p->Release();
}

TEST_F(CallLifetimeTest, AThrowingCreateLeavesNoCreationState) {
  HRESULT status = dx::dxrOK;
  auto instance = host_->NewInstance(probe::CLSID_ThrowingConstructor, &status);
  EXPECT_FALSE(instance);
  EXPECT_NE(status, dx::dxrOK);
  EXPECT_TRUE(State().creatingSeenInConstructor) << "the constructor ran inside the create";
  EXPECT_FALSE(State().creationStateLeft);
}

TEST_F(CallLifetimeTest, AMembersSpritesLoseItWhenItEndsFirst) {
  std::unique_ptr<host::Instance> member;
  probe::IProbe* m = nullptr;
  probe::IProbe* sprites[2] = {};
  ASSERT_TRUE(MemberWithTwoSprites(&member, &m, sprites));
  EXPECT_FALSE(State().creationStateLeft) << "the creating member is cleared after each create";
  EXPECT_TRUE(sprites[0]->HasMember());
  member.reset();
  m->Release();
  for (probe::IProbe* sprite : sprites) {
    EXPECT_FALSE(sprite->HasMember());
    sprite->Release();
  }
}

TEST_F(CallLifetimeTest, ASpriteEndingFirstLeavesItsMembersList) {
  std::unique_ptr<host::Instance> member;
  probe::IProbe* m = nullptr;
  probe::IProbe* sprites[2] = {};
  ASSERT_TRUE(MemberWithTwoSprites(&member, &m, sprites));
  sprites[0]->Release();  // the host's last reference: that sprite ends
  EXPECT_EQ(m->LinkedSprites(), 1);
  sprites[1]->Release();
  EXPECT_EQ(m->LinkedSprites(), 0);
  m->Release();
}

// The host's stack after operations whose argument counts the host relies on: the counts are
// written here from the interfaces' documentation, not taken from the shared header.
TEST_F(CallLifetimeTest, OperationsTakeTheirDocumentedArgumentsOffTheStack) {
  using One = HRESULT(__stdcall*)(void*, int32_t);
  using Two = HRESULT(__stdcall*)(void*, int32_t, int32_t);
  auto script = host_->NewInstance(probe::CLSID_ScriptKind);
  auto reg = host_->NewInstance(probe::CLSID_Register);
  ASSERT_TRUE(script && reg);
  // Held through the test: releasing the last interface beside the record's ends an object.
  auto scriptHold = script->Get<IUnknown>(dx::IID_IInterface);
  auto regHold = reg->Get<IUnknown>(dx::IID_IInterface);
  const struct {
    host::Instance* instance;
    const GUID* iid;
    int slot;
    int (*imbalance)(void* iface, int slot);
  } cases[] = {
      {script.get(), &dx::IID_IXtraOptional, 4, [](void* i, int s) { return StackImbalance(i, s, One{}); }},
      {script.get(), &dx::IID_IXtraOptional, 5, [](void* i, int s) { return StackImbalance(i, s, One{}); }},
      {script.get(), &dx::IID_IXtraOptional, 6, [](void* i, int s) { return StackImbalance(i, s, One{}); }},
      {script.get(), &dx::IID_IXtraScripting, 4, [](void* i, int s) { return StackImbalance(i, s, One{}); }},
      {reg.get(), &dx::IID_IXtraRegister, 4, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},
  };
  for (const auto& c : cases) {
    auto iface = c.instance->Get<IUnknown>(*c.iid);
    ASSERT_TRUE(iface) << host::InterfaceName(*c.iid);
    EXPECT_EQ(c.imbalance(iface.Get(), c.slot), 0) << host::InterfaceName(*c.iid) << " slot " << c.slot;
  }
  // The measure itself: an operation of one argument called as if it had two leaves 4 bytes.
  auto optional = script->Get<IUnknown>(dx::IID_IXtraOptional);
  EXPECT_EQ(StackImbalance(optional.Get(), 5, Two{}), -4);
}

}  // namespace
