// The five exports, the class table and the once-per-process and once-per-class set-up.
#include <cstring>

#include "Probe.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

class ProbePluginTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("ProbePlugin.x32"); }
  probe::State& State() { return ProbeExport<probe::State>("ProbePlugin.x32", "ProbeState"); }
};

using GetClassInfoFn = HRESULT(__stdcall*)(dx::IHostAllocator*, dx::ClassInterfaceEntry**);

GetClassInfoFn ClassInfoExport(const char* module) {
  return reinterpret_cast<GetClassInfoFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(module), "DllGetClassInfo")));
}

struct Row {
  const GUID* classID;
  const GUID* iid;
};

TEST_F(ProbePluginTest, ClassTableListsEachKindWithItsInterfacesInTableOrder) {
  const Row expected[] = {
      {&probe::CLSID_Plain, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_ScriptKind, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_ScriptKind, &dx::IID_IXtraScripting},
      {&probe::CLSID_AssetKind, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_AssetKind, &dx::IID_IXtraAsset},
      {&probe::CLSID_ThrowingSetUp, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_ThrowingSetUp, &dx::IID_IXtraAsset},
      {&probe::CLSID_ThrowingConstructor, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_Initializer, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_Initializer, &dx::IID_IXtraInitStart},
      {&probe::CLSID_Initializer, &dx::IID_IXtraInitStop},
      {&probe::CLSID_TransitionAsset, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_TransitionAsset, &dx::IID_IXtraAsset},
      {&probe::CLSID_Transition, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_Transition, &dx::IID_IXtraTransitionActor},
      {&probe::CLSID_Sprite, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_Sprite, &dx::IID_IXtraSpriteActor},
      {&probe::CLSID_Tool, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_Tool, &dx::IID_IXtraTool},
      {&probe::CLSID_PropertyPage, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_PropertyPage, &dx::IID_IXtraPropertyPage},
      {&probe::CLSID_Register, &dx::IID_IClassFactoryDX},
      {&probe::CLSID_Register, &dx::IID_IXtraRegister},
  };
  dx::ClassInterfaceEntry* table = nullptr;
  ASSERT_EQ(ClassInfoExport("ProbePlugin.x32")(&host_->Allocator(), &table), dx::dxrOK);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(host_->Allocator().Requests().back(), (3u * 12 + 1) * 40);
  size_t i = 0;
  for (const Row& row : expected) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(dx::SameGuid(table[i].classID, *row.classID));
    EXPECT_TRUE(dx::SameGuid(table[i].interfaceID, *row.iid)) << host::InterfaceName(table[i].interfaceID);
    EXPECT_EQ(table[i].classVersion, 1);
    EXPECT_EQ(table[i].interfaceVersion, 1);
    ++i;
  }
  const uint8_t zero[40] = {};
  EXPECT_EQ(std::memcmp(&table[i], zero, 40), 0) << "the closing entry is all zero bytes";
  host_->Allocator().Free(table);
}

TEST_F(ProbePluginTest, ClassInfoWithoutMemoryGivesOutOfMemoryAndNoTable) {
  host_->Allocator().RefuseAt(1);
  dx::ClassInterfaceEntry* table = reinterpret_cast<dx::ClassInterfaceEntry*>(1);
  EXPECT_EQ(ClassInfoExport("ProbePlugin.x32")(&host_->Allocator(), &table), dx::dxrOutOfMemory);
  EXPECT_EQ(table, nullptr);
}

TEST_F(ProbePluginTest, ClassFormForKnownAndUnknownClasses) {
  ULONG size = 0;
  dx::ClassFormProc create = nullptr, destroy = nullptr;
  EXPECT_EQ(host_->ClassForm(probe::CLSID_Plain, &size, &create, &destroy), dx::dxrOK);
  EXPECT_EQ(size, 28u);
  EXPECT_NE(create, nullptr);
  EXPECT_NE(destroy, nullptr);

  size = 77;
  auto* sentinel = reinterpret_cast<dx::ClassFormProc>(0x1234);
  create = destroy = sentinel;
  EXPECT_EQ(host_->ClassForm(probe::CLSID_Unknown, &size, &create, &destroy), dx::dxrUnknownClass);
  EXPECT_EQ(size, 77u);
  EXPECT_EQ(create, sentinel);
  EXPECT_EQ(destroy, sentinel);
}

TEST_F(ProbePluginTest, ClassObjectIsNeverGivenAndTheOutPointerIsCleared) {
  void* out = reinterpret_cast<void*>(1);  // what a host leaves there before the call
  EXPECT_EQ(host_->ClassObject(&out), dx::dxrUnknownClass);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(host_->ClassObject(nullptr), dx::dxrUnknownClass);
}

TEST_F(ProbePluginTest, CreateForAClassNotInTheTableMakesNothing) {
  // The host found a class form elsewhere and calls this plug-in's create with a foreign ID.
  ULONG size = 0;
  dx::ClassFormProc create = nullptr, destroy = nullptr;
  ASSERT_EQ(host_->ClassForm(probe::CLSID_Plain, &size, &create, &destroy), dx::dxrOK);
  dx::HostInstanceRecord record{};
  record.Callback = host_->Callback();
  record.Allocator = &host_->Allocator();
  record.ClassID = &probe::CLSID_Unknown;
  const size_t requests = host_->Allocator().Requests().size();
  EXPECT_EQ(create(&record), dx::dxrUnknownClass);
  EXPECT_EQ(record.XtraObject, nullptr);
  EXPECT_EQ(host_->Allocator().Requests().size(), requests);
  EXPECT_EQ(State().constructed, 0);
}

TEST_F(ProbePluginTest, GetInterfaceAnswersTheObjectsInterfacesOnly) {
  auto instance = host_->NewInstance(probe::CLSID_AssetKind);
  ASSERT_TRUE(instance);
  void* out = nullptr;
  ASSERT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &out), dx::dxrOK);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(instance->Record()->XtraObject->AddRef(), 3u) << "the host's reference came on top of the record's";
  instance->Record()->XtraObject->Release();

  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(instance->GetInterface(dx::IID_IXtraScripting, &none), dx::dxrNoInterface);
  EXPECT_EQ(none, nullptr);
  static_cast<IUnknown*>(out)->Release();  // the host's last reference: the instance ends
}

TEST_F(ProbePluginTest, GetInterfaceWithoutObjectOrOutPointerIsRefused) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  EXPECT_EQ(host_->GetInterface(instance->Record(), dx::IID_IClassFactoryDX, nullptr), dx::dxrNoInterface);
  ASSERT_EQ(instance->Destroy(), dx::dxrOK);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(instance->GetInterface(dx::IID_IClassFactoryDX, &out), dx::dxrNoInterface);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(host_->GetInterface(nullptr, dx::IID_IClassFactoryDX, &out), dx::dxrNoInterface);
}

TEST_F(ProbePluginTest, FirstInstanceMakesTheSymbolsAndReadsApplicationInformationOnce) {
  auto first = host_->NewInstance(probe::CLSID_Plain);
  auto second = host_->NewInstance(probe::CLSID_AssetKind);
  ASSERT_TRUE(first && second);
  const std::vector<int32_t> order = {1, 0, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(host_->AppInfo().Reads(), order);
  probe::State& s = State();
  EXPECT_EQ(s.widthSymbol, host_->Values().Symbol("width"));
  EXPECT_EQ(s.heightSymbol, host_->Values().Symbol("HEIGHT"));
  EXPECT_EQ(s.frameSymbol, host_->Values().Symbol("Frame"));
  EXPECT_NE(s.widthSymbol, s.heightSymbol);
}

TEST_F(ProbePluginTest, IsAuthoringFollowsTheEnvironmentText) {
  const struct {
    const char* environment;
    bool authoring;
  } cases[] = {
      {"AUTHOR", true}, {"author", true}, {"AuThOr", true}, {"", false}, {"AUTHORING", false}, {"PLAYER", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    Reload();  // the flag is set once per process, so each case loads the plug-in afresh
    host_->SetEnvironment(c.environment);
    auto instance = host_->NewInstance(probe::CLSID_Plain);
    ASSERT_TRUE(instance);
    EXPECT_EQ(State().isAuthoring != 0, c.authoring);
  }
}

TEST_F(ProbePluginTest, AnEnvironmentTextFillingTheBufferStaysBounded) {
  host_->SetEnvironment(std::string(300, 'A'));
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  ASSERT_TRUE(instance);
  EXPECT_FALSE(State().isAuthoring);
}

TEST_F(ProbePluginTest, ClassSetUpRunsOnceForTheFirstInstanceInsideTheHostContext) {
  host_->Utilities().SetWindows(reinterpret_cast<HWND>(0x111), reinterpret_cast<HWND>(0x222));
  auto a = host_->NewInstance(probe::CLSID_AssetKind);
  auto b = host_->NewInstance(probe::CLSID_AssetKind);
  auto c = host_->NewInstance(probe::CLSID_ScriptKind);
  ASSERT_TRUE(a && b && c);
  probe::State& s = State();
  EXPECT_EQ(s.initializeClassCalls[3], 1);
  EXPECT_EQ(s.initializeClassCalls[2], 1);
  EXPECT_EQ(s.initializeHostWindow, reinterpret_cast<HWND>(0x222)) << "the second of the two windows";
  EXPECT_TRUE(s.initializeHadSymbolManager);
  EXPECT_EQ(host_->Utilities().ContextsEntered(), 2);
  EXPECT_EQ(host_->Utilities().OpenContexts(), 0);
  EXPECT_TRUE(host_->Utilities().ContextErrors().empty());
}

TEST_F(ProbePluginTest, AFailingClassSetUpStillMakesTheInstanceAndIsNotRetried) {
  auto a = host_->NewInstance(probe::CLSID_ThrowingSetUp);
  auto b = host_->NewInstance(probe::CLSID_ThrowingSetUp);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(State().initializeClassCalls[4], 1);
  EXPECT_EQ(host_->Utilities().OpenContexts(), 0) << "the context is left after the exception";
}

TEST_F(ProbePluginTest, AThrowingConstructorGivesAStatusAndReturnsTheMemory) {
  HRESULT status = 0;
  auto instance = host_->NewInstance(probe::CLSID_ThrowingConstructor, &status);
  EXPECT_FALSE(instance);
  EXPECT_NE(status, dx::dxrOK);
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK);
}

TEST_F(ProbePluginTest, ARefusedObjectAllocationGivesOutOfMemory) {
  host_->Allocator().RefuseAt(2);  // the record is the first allocation, the object the second
  HRESULT status = 0;
  auto instance = host_->NewInstance(probe::CLSID_Plain, &status);
  EXPECT_FALSE(instance);
  EXPECT_EQ(status, dx::dxrOutOfMemory);
}

TEST_F(ProbePluginTest, ServicesTheHostDoesNotOfferAreSkipped) {
  host_->Withhold(dx::IID_IMoaMmValue);
  host_->Withhold(dx::IID_IHostAppInfo);
  host_->Withhold(dx::IID_IHostUtilities);
  host_->Withhold(dx::IID_IHostUtilities2);
  auto instance = host_->NewInstance(probe::CLSID_AssetKind);
  ASSERT_TRUE(instance);
  EXPECT_FALSE(State().isAuthoring);
  EXPECT_EQ(State().widthSymbol, 0);
  EXPECT_EQ(State().initializeHostWindow, nullptr);
  auto p = instance->Get<probe::IProbe>(probe::IID_IProbe);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->HostWindow(), nullptr);
  EXPECT_EQ(p->ColorToRGB(5), 0u);
  EXPECT_EQ(p->Symbol("x"), 0);
  p->Print("nowhere");
  int32_t during = -1, after = -1;
  p->ContextCycle(&during, &after);
  EXPECT_EQ(after, 0);
}

TEST_F(ProbePluginTest, RegistryDictionaryIsTheRegisterEntrysOnceRegistered) {
  auto instance = host_->NewInstance(probe::CLSID_Plain);
  auto p = instance->Get<probe::IProbe>(probe::IID_IProbe);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->HasRegistryDictionary());
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  EXPECT_TRUE(p->HasRegistryDictionary()) << "a missing dictionary is looked up again";
  p.Reset();
  instance.reset();
  // The set-up of a class sees the dictionary too.
  auto script = host_->NewInstance(probe::CLSID_ScriptKind);
  EXPECT_TRUE(State().initializeHadDictionary);
}

TEST_F(ProbePluginTest, RegistryWriterPutsIntegersRawDataAndBitmaps) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const host::HostDict* dict = nullptr;
  for (const auto& e : host_->Registry().Entries())
    if (dx::SameGuid(e.classID, probe::CLSID_Plain) && dx::SameGuid(e.iid, probe::IID_IProbe)) dict = e.dict;
  ASSERT_NE(dict, nullptr);
  const struct {
    const char* key;
    int32_t type;
    int32_t size;
    std::vector<uint8_t> head;  // the first bytes stored
  } cases[] = {
      {"integer", dx::dtInteger, 4, {0xFB, 0xFF, 0xFF, 0xFF}},
      {"measured", dx::dtInteger, 0, {7, 0, 0, 0}},
      {"raw", dx::dtRaw, 3, {0x32, 0x00, 0x01}},
      // The bitmap resource without a file header: a 40-byte header, 16 colours, 16 x 16 x 4 bits.
      {"colorIcon", dx::dtRaw, 232, {40, 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0, 1, 0, 4, 0}},
  };
  for (const auto& c : cases) {
    const host::DictEntry* e = dict->FindEntry(c.key);
    ASSERT_NE(e, nullptr) << c.key;
    EXPECT_EQ(e->type, c.type) << c.key;
    EXPECT_EQ(e->size, c.size) << c.key;
    ASSERT_GE(e->data.size(), c.head.size()) << c.key;
    EXPECT_EQ(std::vector<uint8_t>(e->data.begin(), e->data.begin() + c.head.size()), c.head) << c.key;
  }
  EXPECT_EQ(dict->FindEntry("BWIcon"), nullptr) << "a missing bitmap puts nothing";
}

TEST_F(ProbePluginTest, TransitionMembersRegisterActorType2AndTheirDefaults) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const host::HostDict* dict = nullptr;
  for (const auto& e : host_->Registry().Entries())
    if (dx::SameGuid(e.classID, probe::CLSID_TransitionAsset)) dict = e.dict;
  ASSERT_NE(dict, nullptr);
  const struct {
    const char* key;
    int32_t type;
    int32_t size;
    int32_t value;
  } cases[] = {
      {"actorType", dx::dtInteger, 4, 2},
      {"assetCaps", dx::dtRaw, 4, 0x0002},
      {"transitionCaps", dx::dtRaw, 4, 3},
      {"transitionDefaultChunkSize", dx::dtInteger, 0, 4},
      {"transitionDefaultArea", dx::dtInteger, 0, 1},
      {"transitionDefaultDuration", dx::dtInteger, 0, 30},
      {"safeForShockwave", dx::dtBoolean, 1, 0},
  };
  for (const auto& c : cases) {
    const host::DictEntry* e = dict->FindEntry(c.key);
    ASSERT_NE(e, nullptr) << c.key;
    EXPECT_EQ(e->type, c.type) << c.key;
    EXPECT_EQ(e->size, c.size) << c.key;
    int32_t value = -99;
    ASSERT_GE(e->data.size(), 4u) << c.key;
    std::memcpy(&value, e->data.data(), 4);
    EXPECT_EQ(value, c.value) << c.key;
  }
  std::vector<std::string> keys;
  for (const auto& e : dict->Entries()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"symbolString", "displayNameString", "displayCategoryString", "actorType",
                                            "assetCaps", "transitionCaps", "transitionDefaultChunkSize",
                                            "transitionDefaultArea", "transitionDefaultDuration", "colorIcon",
                                            "safeForShockwave"}))
      << "the plug-in has no black-and-white bitmap";
}

TEST(TavixPlugins, EachListsItsClassesThenItsRegisterClass) {
  const struct {
    const char* file;
    std::vector<std::string> rows;  // class ID and interface of each entry
  } plugins[] = {
      {"TavixInfo.x32",
       {"{1B373020-84E2-4A26-8793-F815EC843597} IClassFactory", "{1B373020-84E2-4A26-8793-F815EC843597} IXtraScripting",
        "{2D97CFFD-D377-429C-83F0-EB580BCE1CA0} IClassFactory", "{2D97CFFD-D377-429C-83F0-EB580BCE1CA0} IXtraRegister"}},
      {"TavixTreeView.x32",
       {"{4DD783BD-49AD-4CAB-B9E9-CE6D2D81D146} IClassFactory", "{4DD783BD-49AD-4CAB-B9E9-CE6D2D81D146} IXtraAsset",
        "{7B15134E-F5F6-4346-91B0-77CF6DD856DB} IClassFactory", "{7B15134E-F5F6-4346-91B0-77CF6DD856DB} IXtraSpriteActor",
        "{185B7775-F8D5-4E8E-992C-8F5AD6D43E25} IClassFactory", "{185B7775-F8D5-4E8E-992C-8F5AD6D43E25} IXtraPropertyPage",
        "{54A9925D-7730-444F-A293-DBE1A4956468} IClassFactory", "{54A9925D-7730-444F-A293-DBE1A4956468} IXtraRegister"}},
      {"TavixWebBrowser.x32",
       {"{88D7F394-B16C-4A0A-A758-525D2A4B850B} IClassFactory", "{88D7F394-B16C-4A0A-A758-525D2A4B850B} IXtraAsset",
        "{D071435F-FE62-4841-969B-4AF6FA370D02} IClassFactory", "{D071435F-FE62-4841-969B-4AF6FA370D02} IXtraSpriteActor",
        "{005E7229-7AFC-4659-8A19-BAC9D0BD3A2D} IClassFactory", "{005E7229-7AFC-4659-8A19-BAC9D0BD3A2D} IXtraPropertyPage",
        "{A5EC7E2F-096F-4CC8-8A50-E5959869F82C} IClassFactory", "{A5EC7E2F-096F-4CC8-8A50-E5959869F82C} IXtraRegister"}},
  };
  for (const auto& p : plugins) {
    SCOPED_TRACE(p.file);
    host::StandInHost h;
    std::string error;
    ASSERT_TRUE(h.Load(PluginPath(p.file), &error)) << error;
    std::vector<dx::ClassInterfaceEntry> entries;
    ASSERT_EQ(h.ClassInfo(&entries), dx::dxrOK);
    const size_t classes = p.rows.size() / 2;
    EXPECT_EQ(h.Allocator().Requests().back(), (3 * classes + 1) * 40);
    std::vector<std::string> rows;
    for (const auto& e : entries) rows.push_back(host::GuidText(e.classID) + " " + host::InterfaceName(e.interfaceID));
    EXPECT_EQ(rows, p.rows);
  }
}

}  // namespace
