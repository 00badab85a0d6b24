// Members of an Xtra type through the stand-in host: every IXtraAsset operation's path, status
// and out-values, the set-up and size rules, stored data streamed out and back in with refusals
// at each step, the thumbnail's device context, the actor, registration, and the font member.
#include <cstring>
#include <memory>

#include "AssetFixture.h"
#include "HostStream.h"
#include "TestSupport.h"
#include "XtraMember.h"

using namespace testing_support;

namespace {

class AssetTest : public AssetPluginTest {
 protected:
  void SetUp() override {
    AssetPluginTest::SetUp();
    if (HasFatalFailure()) return;
    member_ = NewMember(assetprobe::CLSID_Recording);
    ASSERT_TRUE(member_->Ready()) << member_->Error();
  }
  void TearDown() override {
    member_.reset();
    AssetPluginTest::TearDown();
  }

  std::unique_ptr<host::XtraMember> NewMember(const GUID& classID, dx::MemberRef ref = {1, 1}) {
    return std::make_unique<host::XtraMember>(*host_, classID, ref);
  }
  dx::IXtraAsset* Asset() { return member_->Asset(); }
  host::HostAssetCallback& Callback() { return member_->Callback(); }
  int32_t Symbol(const char* name) { return host_->Values().Symbol(name); }

  std::string Get(const char* name, HRESULT expected = dx::dxrOK) {
    std::string value;
    EXPECT_EQ(member_->GetProp(name, &value), expected) << name;
    return value;
  }
  dx::HostRect DefaultRect(host::XtraMember& m) {
    dx::HostRect r{-1, -1, -1, -1};
    EXPECT_EQ(m.Asset()->GetDefaultRect(&r), dx::dxrOK);
    return r;
  }

  std::unique_ptr<host::XtraMember> member_;
};

bool operator==(const dx::HostRect& a, const dx::HostRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST_F(AssetTest, ANewMemberTakesItsSizeFromTheClassWithZeroBecoming32) {
  EXPECT_TRUE(DefaultRect(*member_) == (dx::HostRect{0, 0, 32, 32}));
  auto fixed = NewMember(assetprobe::CLSID_Fixed);
  ASSERT_TRUE(fixed->Ready());
  EXPECT_TRUE(DefaultRect(*fixed) == (dx::HostRect{0, 0, 50, 100}));
}

TEST_F(AssetTest, TheMemberClassesOwnSetUpRunsOnceBeforeItsConstructor) {
  const int inits = State().initFromAssetInfoCalls, constructed = State().constructorCalls;
  auto second = NewMember(assetprobe::CLSID_Recording);
  ASSERT_TRUE(second->Ready());
  EXPECT_EQ(State().initFromAssetInfoCalls, inits + 1);
  EXPECT_EQ(State().constructorCalls, constructed + 1);
  EXPECT_EQ(State().constructorsBeforeInit, constructed) << "the set-up ran before the member's constructor";
  EXPECT_TRUE(DefaultRect(*second) == (dx::HostRect{0, 0, 32, 32})) << "and it gave the base's set-up its turn";
}

TEST_F(AssetTest, SizeTrackingAdjustsAndReportsOnlyChangesOfNumbers) {
  State().adjustWidthBy = 5;
  const struct {
    const char* prop;
    const char* value;
    int adjustCalls;  // AdjustWidth calls so far
    int sizeChanges;  // reports so far
    dx::HostRect rect;
  } steps[] = {
      {"width", "27", 1, 0, {0, 0, 32, 32}},     // adjusted to 32: the present width, nothing to report
      {"width", "40", 2, 1, {0, 0, 32, 45}},     // adjusted to 45 and reported once
      {"width", "\"abc\"", 2, 1, {0, 0, 32, 45}},  // not a number: no size change at all
      {"height", "10.7", 2, 2, {0, 0, 10, 45}},  // a float's integer reading
      {"WIDTH", "[1, 2]", 2, 2, {0, 0, 10, 45}},
  };
  for (const auto& s : steps) {
    // The set still goes on to the class, which does not answer width or height.
    EXPECT_EQ(member_->SetProp(s.prop, s.value), dx::dxrPropNotHandled) << s.value;
    EXPECT_EQ(State().calls[assetprobe::vAdjustWidth], s.adjustCalls) << s.value;
    EXPECT_EQ(Callback().SizeChanges(), s.sizeChanges) << s.value;
    EXPECT_TRUE(DefaultRect(*member_) == s.rect) << s.value;
  }
  EXPECT_EQ(State().calls[assetprobe::vSetProp], 5);

  auto fixed = NewMember(assetprobe::CLSID_Fixed);
  EXPECT_EQ(fixed->SetProp("width", "7"), dx::dxrPropNotHandled);
  EXPECT_TRUE(DefaultRect(*fixed) == (dx::HostRect{0, 0, 50, 100})) << "no size tracking";
}

TEST_F(AssetTest, PropertiesGoToPublishedAccessorsThenToTheClass) {
  EXPECT_EQ(Get("Text"), "\"Hello\"");
  EXPECT_EQ(member_->SetProp("text", "\"World\""), dx::dxrOK);
  EXPECT_EQ(Get("TEXT"), "\"World\"");
  EXPECT_EQ(Callback().MemberChanges(), std::vector<int32_t>{2}) << "the class reports its change";

  const int getsBefore = State().calls[assetprobe::vGetProp];
  EXPECT_EQ(Get("Shadow"), "\"shadow:World\"");
  EXPECT_EQ(Get("label"), "\"label:World\"");
  EXPECT_EQ(member_->SetProp("Shadow", "\"Dark\""), dx::dxrOK);
  EXPECT_EQ(State().calls[assetprobe::vGetProp], getsBefore) << "published accessors answer first";
  EXPECT_EQ(Get("Text"), "\"Dark\"");

  Get("Missing", dx::dxrPropNotHandled);
  EXPECT_EQ(member_->SetProp("Missing", "1"), dx::dxrPropNotHandled);
}

TEST_F(AssetTest, AnsweredButVoidAndUnansweredReadsLeaveTheHostValue) {
  host::HostValues& values = host_->Values();
  for (const char* prop : {"Hollow", "Missing"}) {
    host::OwnedValue out(values);
    values.IntegerToValue(99, out.Get());
    const HRESULT status = Asset()->GetProp(Symbol(prop), out.Get());
    EXPECT_EQ(status, std::string(prop) == "Hollow" ? dx::dxrOK : dx::dxrPropNotHandled) << prop;
    EXPECT_EQ(host::PrintLingo(values, *out), "99") << prop;
  }
}

TEST_F(AssetTest, ASetOfAnotherKindReadsAsEmptyNotAsThePreviousCallsValue) {
  EXPECT_EQ(Get("Text"), "\"Hello\"");  // the member's value now holds a string
  EXPECT_EQ(member_->SetProp("Text", "3"), dx::dxrOK);
  EXPECT_EQ(Get("Text"), "\"\"");
  EXPECT_EQ(member_->SetProp("Number", "\"12\""), dx::dxrOK);
  EXPECT_EQ(Get("Number"), "0");
}

TEST_F(AssetTest, FunctionsGetTheirArgumentsWithoutTheMember) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    HRESULT status;
    const char* result;
    const char* reached;  // the function the class's CallFunction saw, "" for none
  } cases[] = {
      {"Echo", {"1", "\"two\"", "#three"}, dx::dxrOK, "3", "Echo"},
      {"Echo", {}, dx::dxrOK, "0", "Echo"},
      {"Twice", {"21"}, dx::dxrOK, "42", ""},
      // An accessor name is never a published function, whatever its letter case.
      {"get_Label", {}, dx::dxrFuncNotHandled, "-1", "get_Label"},
      {"GET_LABEL", {}, dx::dxrFuncNotHandled, "-1", "get_Label"},
      // Not handled: the result is written all the same.
      {"Nope", {"1"}, dx::dxrFuncNotHandled, "-1", "Nope"},
  };
  for (const auto& c : cases) {
    State().lastFunctionName[0] = 0;
    std::string result;
    EXPECT_EQ(member_->Call(c.name, c.args, &result), c.status) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_STREQ(State().lastFunctionName, c.reached) << c.name;
  }
  EXPECT_EQ(State().lastFunctionArgCount, 1);

  // A function that raises after setting a value sends none back: the host's result stays.
  State().throwIn = assetprobe::vCallFunction;
  host::HostValues& values = host_->Values();
  host::OwnedValue result(values, values.NewString("before"));
  EXPECT_EQ(Asset()->CallFunction(Symbol("Echo"), 0, nullptr, result.Get()), dx::dxrFuncNotHandled);
  EXPECT_EQ(values.TextOf(*result), "before");
}

TEST_F(AssetTest, ACallsArgumentsStayItsOwnThroughANestedCallAndWhatTheXtraKeepsStaysAsKept) {
  host_->Utilities().OnPrint([&](const std::string& text) {
    if (text != "relay") return;
    std::string nested;
    EXPECT_EQ(member_->Call("Echo", {"7", "8", "9"}, &nested), dx::dxrOK);
    EXPECT_EQ(nested, "3");
  });
  std::string result;
  EXPECT_EQ(member_->Call("Relay", {"4"}, &result), dx::dxrOK);
  host_->Utilities().OnPrint(nullptr);
  EXPECT_EQ(result, "41") << "its one argument, 4, read after the nested call";

  // The list and a value the class kept are not reloaded by the calls after.
  EXPECT_EQ(member_->Call("Hold", {"\"first\""}, &result), dx::dxrOK);
  EXPECT_EQ(member_->Call("Echo", {"\"second\"", "\"third\""}, &result), dx::dxrOK);
  EXPECT_EQ(result, "2");
  EXPECT_EQ(member_->Call("Held", {"\"fourth\""}, &result), dx::dxrOK);
  EXPECT_EQ(result, "\"1 first first\"");
}

TEST_F(AssetTest, AListArgumentIsGivenBackWhenTheCallEnds) {
  host::HostValues& values = host_->Values();
  host::OwnedValue list(values, values.NewList());
  const long before = values.References(*list.Get());
  std::vector<dx::HostValue> args = {dx::HostValue{}, *list.Get()};
  host::OwnedValue result(values);
  EXPECT_EQ(Asset()->CallFunction(Symbol("Echo"), 2, args.data(), result.Get()), dx::dxrOK);
  EXPECT_EQ(values.References(*list.Get()), before) << "the argument list keeps no reference between calls";
}

TEST_F(AssetTest, TypedMethodsReadTheirArgumentsAsTheArgumentListDoes) {
  const std::vector<std::vector<std::string>> cases = {
      {"5", "\"x\"", "1"},
      {"2.7", "#sym", "0"},
      {"-2.9", "\"\"", "0.4"},
      {"1e300", "12", "#sym"},
      {"\"9\"", "[1, 2]", "\"true\""},
      {"3"},
      {},
  };
  for (const auto& args : cases) {
    std::string typed, generic;
    EXPECT_EQ(member_->Call("TypedReadings", args, &typed), dx::dxrOK);
    EXPECT_EQ(member_->Call("Readings", args, &generic), dx::dxrOK);
    EXPECT_EQ(typed, generic) << (args.empty() ? "no arguments" : args[0]);
  }
  std::string result;
  EXPECT_EQ(member_->Call("TypedReadings", {"#x"}, &result), dx::dxrOK);
  EXPECT_EQ(result, "\"" + std::to_string(Symbol("x")) + "||false\"") << "a symbol reads as its number";
}

TEST_F(AssetTest, ATypedMethodThatRaisesOrLacksArgumentsLeavesTheHostsResult) {
  host::HostValues& values = host_->Values();
  host::OwnedValue n(values, values.NewInteger(1));
  const struct {
    const char* name;
    int32_t argCount;  // after the member
  } cases[] = {{"TypedRaising", 1}, {"TypedNeedsTwo", 1}, {"TypedNeedsTwo", 0}};
  for (const auto& c : cases) {
    host::OwnedValue result(values, values.NewString("before"));
    std::vector<dx::HostValue> args = {dx::HostValue{}, *n.Get()};
    EXPECT_EQ(Asset()->CallFunction(Symbol(c.name), 1 + c.argCount, args.data(), result.Get()), dx::dxrFuncNotHandled)
        << c.name << " " << c.argCount;
    EXPECT_EQ(values.TextOf(*result), "before") << c.name << " " << c.argCount;
  }
  std::string result;
  EXPECT_EQ(member_->Call("TypedNeedsTwo", {"1", "\"a\""}, &result), dx::dxrOK);
  EXPECT_EQ(result, "\"1|a|false\"");
}

TEST_F(AssetTest, FunctionsCalledWithoutArgumentsOrWithNullReadNothing) {
  host::HostValues& values = host_->Values();
  for (int32_t count : {0, -3}) {
    host::OwnedValue out(values);
    EXPECT_EQ(Asset()->CallFunction(Symbol("Echo"), count, nullptr, out.Get()), dx::dxrOK) << count;
    EXPECT_EQ(host::PrintLingo(values, *out), "0") << count;
  }
  EXPECT_EQ(Asset()->CallFunction(Symbol("Echo"), 2, nullptr, nullptr), dx::dxrOK);
}

TEST_F(AssetTest, TheHundredAndFirstNestedCallIsRefusedAndTheNestUnwinds) {
  int depth = 0;
  std::vector<HRESULT> statuses;
  host_->Utilities().OnPrint([&](const std::string& text) {
    if (text != "nest") return;
    ++depth;
    std::string result;
    statuses.push_back(member_->Call("Nest", {}, &result));
  });
  std::string result;
  EXPECT_EQ(member_->Call("Nest", {}, &result), dx::dxrOK);
  host_->Utilities().OnPrint(nullptr);
  EXPECT_EQ(depth, 100);
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.front(), dx::dxrFuncNotHandled) << "the innermost, 101st, call";
  EXPECT_NE(host_->Utilities().MessageWindow().find("ERR: Recursive loop detected: \"Nest\"\r\n"), std::string::npos);
  EXPECT_EQ(State().calls[assetprobe::vCallFunction], 100);
  EXPECT_EQ(member_->Call("Nest", {}, &result), dx::dxrOK) << "a call from outside the nest runs";
  EXPECT_EQ(result, "1") << "the counter is back at 0";
}

TEST_F(AssetTest, NotifyAndInvokeAnswerWithTheirStatuses) {
  EXPECT_EQ(Asset()->Notify(assetprobe::kHandledNotifyCode, 9), dx::dxrOK);
  EXPECT_EQ(State().lastNotifyRefCon, 9);
  EXPECT_EQ(Asset()->Notify(8, 0), dx::dxrNotifyNotHandled);

  EXPECT_EQ(Asset()->Invoke(2), dx::dxrOK);
  EXPECT_FALSE(State().lastFlag0);
  EXPECT_TRUE(State().lastFlag1);
  EXPECT_EQ(Asset()->Invoke(1), dx::dxrOK);
  EXPECT_TRUE(State().lastFlag0);

  const struct {
    int steer;
    bool fail;
    HRESULT notify, invoke;
  } cases[] = {
      {assetprobe::vInvoke, true, dx::dxrOK, dx::dxrInvokeFailed},
      {assetprobe::vInvoke, false, dx::dxrOK, dx::dxrOK},  // a raising Invoke still lets the host go on
      {assetprobe::vNotify, false, dx::dxrNotifyNotHandled, dx::dxrOK},
  };
  for (const auto& c : cases) {
    State().failIn = c.fail ? c.steer : 0;
    State().throwIn = c.fail ? 0 : c.steer;
    EXPECT_EQ(Asset()->Notify(assetprobe::kHandledNotifyCode, 0), c.notify) << c.steer;
    EXPECT_EQ(Asset()->Invoke(3), c.invoke) << c.steer;
  }
}

TEST_F(AssetTest, StoredDataRoundTripsIntoAFreshMember) {
  ASSERT_EQ(member_->SetProp("Text", "\"Saved\""), dx::dxrOK);
  ASSERT_EQ(member_->SetProp("Number", "513"), dx::dxrOK);
  host::StoredMember stored;
  std::string error;
  ASSERT_EQ(member_->Save(&stored, &error), dx::dxrOK) << error;
  EXPECT_EQ(stored.props, (std::vector<uint8_t>{5, 0, 'S', 'a', 'v', 'e', 'd', 0x01, 0x02, 0, 0}));
  EXPECT_EQ(stored.media, (std::vector<uint8_t>{4, 3, 2, 1}));

  host::StoredMember unpacked;
  ASSERT_TRUE(host::UnpackStoredMember(host::PackStoredMember(stored), &unpacked));
  auto reopened = NewMember(assetprobe::CLSID_Recording);
  ASSERT_EQ(reopened->Load(unpacked), dx::dxrOK);
  std::string text, number;
  reopened->GetProp("Text", &text);
  reopened->GetProp("Number", &number);
  EXPECT_EQ(text, "\"Saved\"");
  EXPECT_EQ(number, "513");
  EXPECT_FALSE(host::UnpackStoredMember({'D', 'X', 'M', 'B', 9, 0, 0, 0, 1}, &unpacked)) << "a cut file";
}

TEST_F(AssetTest, SizesCountWhatTheWriterWritesAndMinusOneWhenItFails) {
  int32_t size = 0;
  EXPECT_EQ(Asset()->GetPropsSize(&size), dx::dxrOK);
  EXPECT_EQ(size, 11) << "a 2-byte length, 5 characters and an integer";
  EXPECT_EQ(Asset()->GetMediaSize(&size), dx::dxrOK);
  EXPECT_EQ(size, 4);
  for (bool raise : {false, true}) {
    State().failIn = raise ? 0 : assetprobe::vStreamOutProps;
    State().throwIn = raise ? assetprobe::vStreamOutProps : 0;
    size = 0;
    EXPECT_EQ(Asset()->GetPropsSize(&size), dx::dxrOK) << raise;
    EXPECT_EQ(size, -1) << raise;
  }
}

TEST_F(AssetTest, StreamsThatRefuseGiveTheStreamFailures) {
  const std::vector<uint8_t> stored = {5, 0, 'H', 'e', 'l', 'l', 'o', 1, 0, 0, 0};
  // The property data moves in three transfers each way: the length, the characters, the number.
  for (int refused = 0; refused <= 3; ++refused) {
    for (bool writing : {true, false}) {
      std::memset(State().calls, 0, sizeof State().calls);
      dx::ComPtr<host::HostStream> stream(new host::HostStream(stored));
      if (refused == 0)
        stream->RefuseOpen();
      else
        stream->RefuseFrom(refused);
      const HRESULT status = writing ? Asset()->StreamOutProps(stream.Get()) : Asset()->StreamInProps(stream.Get());
      EXPECT_EQ(status, writing ? dx::dxrStreamOutFailed : dx::dxrStreamInFailed) << refused << writing;
      const int calls = State().calls[writing ? assetprobe::vStreamOutProps : assetprobe::vStreamInProps];
      EXPECT_EQ(calls, refused == 0 ? 0 : 1) << "a stream that does not open reaches no member code";
    }
  }
  dx::ComPtr<host::HostStream> cut(new host::HostStream(stored));
  cut->Limit(9);
  EXPECT_EQ(Asset()->StreamInProps(cut.Get()), dx::dxrStreamInFailed) << "an integer cut short";
  dx::ComPtr<host::HostStream> out(new host::HostStream());
  EXPECT_EQ(Asset()->StreamOutMedia(out.Get()), dx::dxrOK);
  dx::ComPtr<host::HostStream> in(new host::HostStream(out->Data()));
  EXPECT_EQ(Asset()->StreamInMedia(in.Get()), dx::dxrOK);
  EXPECT_EQ(out->Opens(), (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
  EXPECT_EQ(in->Opens(), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
  EXPECT_EQ(Asset()->StreamOutMedia(nullptr), dx::dxrStreamOutFailed);
}

TEST_F(AssetTest, FreeAndQueryValuesAreGuarded) {
  State().mediaValue = 17;
  State().propsValue = -4;
  int32_t value = 0;
  EXPECT_EQ(Asset()->QueryMediaValue(&value), dx::dxrOK);
  EXPECT_EQ(value, 17);
  EXPECT_EQ(Asset()->QueryPropsValue(&value), dx::dxrOK);
  EXPECT_EQ(value, -4);
  EXPECT_EQ(Asset()->FreeMedia(), dx::dxrOK);
  EXPECT_EQ(Asset()->FreeProps(), dx::dxrOK);

  State().failIn = assetprobe::vFreeMedia;
  EXPECT_EQ(Asset()->FreeMedia(), dx::dxrFreeFailed);
  State().failIn = 0;
  for (int v : {assetprobe::vFreeProps, assetprobe::vQueryPropsValue}) {
    State().throwIn = v;
    value = 5;
    EXPECT_EQ(Asset()->FreeProps(), v == assetprobe::vFreeProps ? dx::dxrFreeFailed : dx::dxrOK);
    EXPECT_EQ(Asset()->QueryPropsValue(&value), dx::dxrOK);
    EXPECT_EQ(value, v == assetprobe::vQueryPropsValue ? 0 : -4);
  }
}

TEST_F(AssetTest, QueriesAndActionsRunInTheHostContextButQueryB) {
  const struct {
    const char* what;
    HRESULT (*run)(dx::IXtraAsset*, int32_t*);
    int32_t flags;  // -1: no flags
    bool inContext;
  } cases[] = {
      {"QueryA", [](dx::IXtraAsset* a, int32_t* f) { return a->QueryA(f); }, 1, true},
      {"QueryB 7", [](dx::IXtraAsset* a, int32_t* f) { return a->QueryB(7, f); }, 3, false},
      {"QueryB 0", [](dx::IXtraAsset* a, int32_t* f) { return a->QueryB(0, f); }, 2, false},
      {"ActionA", [](dx::IXtraAsset* a, int32_t*) { return a->ActionA(); }, -1, true},
      {"ActionB", [](dx::IXtraAsset* a, int32_t*) { return a->ActionB(); }, -1, true},
  };
  for (const auto& c : cases) {
    State().inContext = !c.inContext;
    int32_t flags = -1;
    EXPECT_EQ(c.run(Asset(), &flags), dx::dxrOK) << c.what;
    EXPECT_EQ(flags, c.flags) << c.what;
    EXPECT_EQ(State().inContext, c.inContext) << c.what;
  }
  State().throwIn = assetprobe::vActionA;
  EXPECT_EQ(Asset()->ActionA(), dx::dxrOK);
  EXPECT_EQ(host_->Utilities().OpenContexts(), 0) << "the context is left when the action raises";
  EXPECT_TRUE(host_->Utilities().ContextErrors().empty());
}

TEST_F(AssetTest, AQueryThatRaisesStillWritesTheHostsFlagWord) {
  const struct {
    const char* what;
    assetprobe::Virtual steer;
    HRESULT (*run)(dx::IXtraAsset*, int32_t*);
  } cases[] = {
      {"QueryA", assetprobe::vQueryA, [](dx::IXtraAsset* a, int32_t* f) { return a->QueryA(f); }},
      {"QueryB", assetprobe::vQueryB, [](dx::IXtraAsset* a, int32_t* f) { return a->QueryB(1, f); }},
  };
  for (const auto& c : cases) {
    State().throwIn = c.steer;
    int32_t flags = -1;
    EXPECT_EQ(c.run(Asset(), &flags), dx::dxrOK) << c.what;
    EXPECT_EQ(flags, 0) << c.what << ": no flag set, not what the host's word held";
  }
  EXPECT_EQ(host_->Utilities().OpenContexts(), 0) << "QueryA's context is left when it raises";
}

TEST_F(AssetTest, TheThumbnailDrawsAndLeavesTheDeviceContextAsItWas) {
  for (bool raise : {false, true}) {
    State().throwIn = raise ? assetprobe::vDrawThumbnail : 0;
    host::HostBitmap bitmap(host::kThumbnailWidth, host::kThumbnailHeight);
    ASSERT_TRUE(bitmap.Ready());
    SetROP2(bitmap.DC(), R2_XORPEN);
    SetTextColor(bitmap.DC(), RGB(9, 9, 9));
    const int level = SaveDC(bitmap.DC());
    EXPECT_EQ(member_->DrawThumbnail(bitmap), dx::dxrOK) << raise;
    EXPECT_EQ(GetROP2(bitmap.DC()), R2_XORPEN) << raise;
    EXPECT_EQ(GetTextColor(bitmap.DC()), RGB(9, 9, 9)) << raise;
    EXPECT_EQ(SaveDC(bitmap.DC()), level + 1) << "every saved state was restored";
    const RECT r = State().lastThumbnailRect;
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, host::kThumbnailWidth);
    EXPECT_EQ(r.bottom, host::kThumbnailHeight);
    EXPECT_EQ(bitmap.Pixel(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(255, 255, 255));
  }
  EXPECT_EQ(Asset()->DrawThumbnail(nullptr, nullptr), dx::dxrOK);
}

TEST_F(AssetTest, TheThumbnailIsSavedAsABitmapFileAViewerOpens) {
  host::HostBitmap bitmap(host::kThumbnailWidth, host::kThumbnailHeight);
  ASSERT_EQ(member_->DrawThumbnail(bitmap), dx::dxrOK);
  TempFolder folder;
  const std::string path = folder.File("thumb.bmp");
  ASSERT_TRUE(bitmap.Save(path));
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  std::vector<uint8_t> bytes(GetFileSize(file, nullptr));
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  const size_t rowBytes = (host::kThumbnailWidth * 3 + 3) & ~3;
  ASSERT_EQ(bytes.size(), 54 + rowBytes * host::kThumbnailHeight);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  BITMAPINFOHEADER header;
  std::memcpy(&header, bytes.data() + 14, sizeof header);
  EXPECT_EQ(header.biWidth, host::kThumbnailWidth);
  EXPECT_EQ(header.biHeight, host::kThumbnailHeight);
  EXPECT_EQ(header.biBitCount, 24);
  // Row 10 from the top is stored 10 rows from the end; its pixel 10 is the member's red.
  const uint8_t* pixel = bytes.data() + 54 + (host::kThumbnailHeight - 1 - 10) * rowBytes + 3 * 10;
  EXPECT_EQ(pixel[0], 0);    // blue
  EXPECT_EQ(pixel[2], 255);  // red
}

TEST_F(AssetTest, TheActorIsMadeByTheHostWhileTheMemberIsCreating) {
  void* actor = nullptr;
  EXPECT_EQ(Asset()->NewXActor(&actor), dx::dxrOK);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(State().calls[assetprobe::vNewXActor], 1);
  static_cast<IUnknown*>(actor)->Release();

  auto fixed = NewMember(assetprobe::CLSID_Fixed);  // no sprite class
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(fixed->Asset()->NewXActor(&none), dx::dxrUnknownClass) << "the host's status";
  EXPECT_EQ(none, reinterpret_cast<void*>(1)) << "untouched on failure";
}

TEST_F(AssetTest, TheOwnCastMemberIsAskedOnceAndNeedsTheDrCallback) {
  host_->Player().OpenMovie().AppendCast("Internal").AddMember(3, "Probe", "xtra");
  auto member = NewMember(assetprobe::CLSID_Recording, {1, 3});
  for (int i = 0; i < 2; ++i) {
    std::string result;
    EXPECT_EQ(member->Call("Member", {}, &result), dx::dxrOK);
    EXPECT_TRUE(State().castMemberFound);
    EXPECT_EQ(State().castMemberNumber, 3);
  }
  EXPECT_EQ(member->Callback().MemberRefReads(), 1);

  member->Callback().Withhold(dx::IID_IMoaDrAssetCallback);
  auto withoutDr = NewMember(assetprobe::CLSID_Recording, {1, 3});
  withoutDr->Callback().Withhold(dx::IID_IMoaDrAssetCallback);
  ASSERT_EQ(withoutDr->SetCallback(), dx::dxrOK);
  std::string result;
  EXPECT_EQ(withoutDr->Call("Member", {}, &result), dx::dxrOK);
  EXPECT_FALSE(State().castMemberFound);
}

TEST_F(AssetTest, WithoutCallbackOrValueServiceNothingIsReachedThroughNull) {
  ASSERT_EQ(member_->SetCallback(true), dx::dxrOK);
  EXPECT_EQ(member_->SetProp("Text", "\"x\""), dx::dxrOK) << "its change has nobody to go to";
  EXPECT_EQ(member_->SetProp("width", "80"), dx::dxrPropNotHandled);
  std::string result;
  EXPECT_EQ(member_->Call("Notify", {"1000"}, &result), dx::dxrOK);
  EXPECT_TRUE(Callback().MemberChanges().empty());

  // A member keeps the value service it was given; one made while the host gives none has none.
  host_->Withhold(dx::IID_IMoaMmValue);
  auto without = NewMember(assetprobe::CLSID_Recording, {1, 4});
  ASSERT_TRUE(without->Ready()) << without->Error();
  EXPECT_EQ(without->SetProp("Text", "\"y\""), dx::dxrPropNotHandled);
  EXPECT_EQ(without->GetProp("Text", &result), dx::dxrPropNotHandled);
  EXPECT_EQ(without->Call("Echo", {}, &result), dx::dxrFuncNotHandled);
}

TEST_F(AssetTest, NotificationsAndChangesReachTheHostsCallback) {
  std::string result;
  EXPECT_EQ(member_->Call("Notify", {"1001"}, &result), dx::dxrOK);
  EXPECT_EQ(member_->SetProp("Number", "4"), dx::dxrOK);
  EXPECT_EQ(Callback().Notifications(), (std::vector<host::HostAssetCallback::Notification>{{1001, 0}}));
  EXPECT_EQ(Callback().MemberChanges(), std::vector<int32_t>{2});
}

TEST_F(AssetTest, MemberClassesRegisterTheirNamesCapabilitiesAndIcons) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  auto dict = [&](const GUID& classID) -> const host::HostDict* {
    for (const auto& e : host_->Registry().Entries())
      if (dx::SameGuid(e.classID, classID) && dx::SameGuid(e.iid, dx::IID_IXtraAsset)) return e.dict;
    return nullptr;
  };
  auto text = [](const host::HostDict* d, const char* key) {
    const host::DictEntry* e = d->FindEntry(key);
    return e ? std::string(e->data.begin(), e->data.end() - 1) : "(none)";
  };
  auto word = [](const host::HostDict* d, const char* key) {
    const host::DictEntry* e = d->FindEntry(key);
    int32_t v = -99;
    if (e && e->data.size() >= 4) std::memcpy(&v, e->data.data(), 4);
    return v;
  };
  const host::HostDict* recording = dict(assetprobe::CLSID_Recording);
  ASSERT_NE(recording, nullptr);
  EXPECT_EQ(text(recording, "symbolString"), "Recording");
  EXPECT_EQ(text(recording, "displayNameString"), "Recording member");
  EXPECT_EQ(text(recording, "displayCategoryString"), "Probes");
  EXPECT_EQ(word(recording, "actorType"), 1);
  EXPECT_EQ(word(recording, "assetCaps"), 0x32);
  EXPECT_EQ(recording->FindEntry("assetCaps")->type, dx::dtRaw);
  ASSERT_NE(recording->FindEntry("colorIcon"), nullptr);
  EXPECT_EQ(recording->FindEntry("colorIcon")->size, 232);
  EXPECT_EQ(recording->FindEntry("BWIcon"), nullptr);
  EXPECT_EQ(word(recording, "safeForShockwave"), -1);
  std::vector<std::string> keys;
  for (const auto& e : recording->Entries()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"symbolString", "displayNameString", "displayCategoryString", "actorType",
                                            "assetCaps", "colorIcon", "safeForShockwave"}));

  const host::HostDict* fixed = dict(assetprobe::CLSID_Fixed);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(word(fixed, "assetCaps"), 0x300);
  EXPECT_EQ(fixed->FindEntry("colorIcon"), nullptr) << "its own icon name has no bitmap";
  EXPECT_EQ(dict(assetprobe::CLSID_Sprite), nullptr) << "sprites register no entry";
}

// The host's stack after operations whose argument counts it relies on; the counts are written
// here from the interface's documentation, not taken from the shared header.
TEST_F(AssetTest, AssetOperationsTakeTheirDocumentedArgumentsOffTheStack) {
  using None = HRESULT(__stdcall*)(void*);
  using One = HRESULT(__stdcall*)(void*, int32_t);
  using Two = HRESULT(__stdcall*)(void*, int32_t, int32_t);
  const struct {
    int slot;
    int (*imbalance)(void* iface, int slot);
  } cases[] = {
      {8, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},    // Notify
      {13, [](void* i, int s) { return StackImbalance(i, s, None{}); }},  // FreeMedia
      {14, [](void* i, int s) { return StackImbalance(i, s, One{}); }},   // QueryMediaValue
      {18, [](void* i, int s) { return StackImbalance(i, s, None{}); }},  // FreeProps
      {23, [](void* i, int s) { return StackImbalance(i, s, None{}); }},  // ActionA
      {24, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},   // QueryB
      {25, [](void* i, int s) { return StackImbalance(i, s, None{}); }},  // ActionB
      {27, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},   // three that do nothing
      {28, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},
      {29, [](void* i, int s) { return StackImbalance(i, s, Two{}); }},
  };
  for (const auto& c : cases) EXPECT_EQ(c.imbalance(Asset(), c.slot), 0) << "slot " << c.slot;
}

class FontMemberTest : public AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    if (HasFatalFailure()) return;
    font_ = NewMember(assetprobe::CLSID_Font);
    ASSERT_TRUE(font_->Ready()) << font_->Error();
  }
  void TearDown() override {
    font_.reset();
    AssetTest::TearDown();
  }
  std::vector<uint8_t> Props() {
    host::StoredMember stored;
    std::string error;
    EXPECT_EQ(font_->Save(&stored, &error), dx::dxrOK) << error;
    return stored.props;
  }
  std::unique_ptr<host::XtraMember> font_;
};

TEST_F(FontMemberTest, ANewMembersFontBlockIs27Bytes) {
  const std::vector<uint8_t> expected = {0x0D, 0x00, 'M', 'S', ' ', 'S', 'a', 'n', 's', ' ', 'S', 'e', 'r', 'i',
                                         'f',  0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x80};
  EXPECT_EQ(Props(), expected);
}

TEST_F(FontMemberTest, FontPropertiesReadWriteAndReportTheChangeOnce) {
  const struct {
    const char* prop;
    const char* set;
    const char* read;
  } cases[] = {
      {"FontName", "\"Arial\"", "\"Arial\""},
      {"fontsize", "12", "12"},
      {"FontStyle", "5", "5"},    // bold and underline
      {"FontStyle", "16", "0"},   // no style bit among them
      {"FontStyle", "31", "15"},
      {"FontColor", "rgb(1, 2, 3)", "rgb(1, 2, 3)"},
  };
  for (const auto& c : cases) {
    font_->Callback().ClearRecords();
    EXPECT_EQ(font_->SetProp(c.prop, c.set), dx::dxrOK) << c.prop;
    std::string value;
    EXPECT_EQ(font_->GetProp(c.prop, &value), dx::dxrOK) << c.prop;
    EXPECT_EQ(value, c.read) << c.prop << " " << c.set;
    EXPECT_EQ(font_->Callback().MemberChanges(), std::vector<int32_t>{2}) << c.prop;
    EXPECT_TRUE(font_->Callback().Notifications().empty()) << "the sprites are the derived class's part";
  }
  font_->Callback().ClearRecords();
  std::string value;
  EXPECT_EQ(font_->GetProp("FontWeight", &value), dx::dxrPropNotHandled);
  EXPECT_EQ(font_->SetProp("FontWeight", "3"), dx::dxrPropNotHandled);
  EXPECT_TRUE(font_->Callback().MemberChanges().empty());
}

TEST_F(FontMemberTest, ANewMembersColourReachesTheValueAsTheSystemColourCode) {
  // 0x80000008 goes to the value unchanged; the value's colour conversion shows its low bytes.
  std::string value;
  EXPECT_EQ(font_->GetProp("FontColor", &value), dx::dxrOK);
  EXPECT_EQ(value, "rgb(8, 0, 0)");
}

TEST_F(FontMemberTest, TheFontBlockRoundTripsAndAShortOneKeepsWhatWasRead) {
  ASSERT_EQ(font_->SetProp("FontName", "\"Courier New\""), dx::dxrOK);
  ASSERT_EQ(font_->SetProp("FontSize", "-3"), dx::dxrOK);
  ASSERT_EQ(font_->SetProp("FontStyle", "10"), dx::dxrOK);
  host::StoredMember stored;
  ASSERT_EQ(font_->Save(&stored), dx::dxrOK);
  EXPECT_EQ(stored.props.size(), 14u + 11u);

  auto reopened = NewMember(assetprobe::CLSID_Font);
  ASSERT_EQ(reopened->Load(stored), dx::dxrOK);
  std::string name, size, style;
  reopened->GetProp("FontName", &name);
  reopened->GetProp("FontSize", &size);
  reopened->GetProp("FontStyle", &style);
  EXPECT_EQ(name, "\"Courier New\"");
  EXPECT_EQ(size, "-3");
  EXPECT_EQ(style, "10");

  host::StoredMember cut = stored;
  cut.props.resize(2 + 11 + 4);  // the name and the size only
  auto partial = NewMember(assetprobe::CLSID_Font);
  EXPECT_EQ(partial->Load(cut), dx::dxrStreamInFailed);
  partial->GetProp("FontName", &name);
  partial->GetProp("FontSize", &size);
  partial->GetProp("FontStyle", &style);
  EXPECT_EQ(name, "\"Courier New\"");
  EXPECT_EQ(size, "-3");
  EXPECT_EQ(style, "0") << "the style was not reached";
}

TEST_F(FontMemberTest, TheThumbnailIsTheBrandWord) {
  host::HostBitmap bitmap(host::kThumbnailWidth, host::kThumbnailHeight);
  EXPECT_EQ(font_->DrawThumbnail(bitmap), dx::dxrOK);
  int dark = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x) dark += bitmap.Pixel(x, y) != RGB(255, 255, 255);
  EXPECT_GT(dark, 10) << "text at the top left";
}

TEST_F(FontMemberTest, AMemberMadeWhileAuthoringPrintsItsVersionLine) {
  // The stand-in host authors unless told otherwise.
  EXPECT_EQ(host_->Utilities().MessageWindow(), "AssetPlugin.x32 V:2.5.0.1\r\n");
  font_.reset();
  member_.reset();
  Reload();
  host_->SetEnvironment("Projector");
  auto member = NewMember(assetprobe::CLSID_Font);
  ASSERT_TRUE(member->Ready());
  EXPECT_EQ(host_->Utilities().MessageWindow(), "") << "not authoring";
}

}  // namespace
