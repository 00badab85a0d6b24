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
