// Property pages and the authoring information through the stand-in host: the description list
// as a host value, the copy of the authoring texts into the host's buffers, failures, the page's
// registry entry, and the argument counts of the operations that do nothing.
#include <cstring>
#include <memory>

#include "AssetFixture.h"
#include "PageCommand.h"
#include "TestSupport.h"
#include "XtraMember.h"

using namespace testing_support;

namespace {

class PropertyPageTest : public AssetPluginTest {
 protected:
  // The page's operation 4 into a host value preset to 99; the value as Lingo text.
  HRESULT Description(const GUID& pageClass, std::string* lingo) {
    auto instance = host_->NewInstance(pageClass);
    if (!instance) return E_FAIL;
    auto page = instance->Get<dx::IXtraPropertyPage>(dx::IID_IXtraPropertyPage);
    if (!page) return E_NOINTERFACE;
    host::OwnedValue preset(host_->Values());
    host_->Values().IntegerToValue(99, preset.Get());
    dx::HostValue value = *preset;  // the page writes over it, or leaves it
    const HRESULT status = page->GetDescriptionValue(&value);
    *lingo = host::PrintLingo(host_->Values(), value);
    if (value.word0 != preset.Get()->word0 || value.word1 != preset.Get()->word1) host_->Values().ValueRelease(&value);
    return status;
  }
};

TEST_F(PropertyPageTest, TheDescriptionReachesTheHostAsAStringValue) {
  std::string lingo;
  ASSERT_EQ(Description(assetprobe::CLSID_RecordingPage, &lingo), dx::dxrOK);
  EXPECT_EQ(lingo,
            "\"[ #RecordingPropPage: [ #comment: \"Recording member\", #propertyDescriptionList: [ #Text: [ #format: "
            "#string, #comment: \"The text\" ], #Number: [ #format: #integer, #comment: \"A number\", #range: "
            "[#min:-5,#max:5,#granularity:1] ], #Label: [ #format: #string, #comment: \"Its label\", #editable: false "
            "] ], #itemDescriptionList: [  ] ] ]\"");
  ASSERT_EQ(Description(assetprobe::CLSID_RecordingPage, &lingo), dx::dxrOK);
  EXPECT_EQ(lingo.find("#Text", lingo.find("#Text") + 1), std::string::npos) << "entries are built anew each time";
}

TEST_F(PropertyPageTest, APageThatRaisesLeavesTheHostValue) {
  State().throwInPage = TRUE;
  std::string lingo;
  EXPECT_EQ(Description(assetprobe::CLSID_RecordingPage, &lingo), dx::dxrOutOfMemory);
  EXPECT_EQ(lingo, "99");
}

TEST_F(PropertyPageTest, FontChoicesAreTheInstalledFontsSortedWithDefault) {
  std::string text;
  ASSERT_EQ(host::PageDescription(*host_, assetprobe::CLSID_FontPage, &text), dx::dxrOK);
  const std::string mark = "#range: [";
  const size_t from = text.find(mark) + mark.size();
  const std::string range = text.substr(from, text.find(']', from) - from);
  std::vector<std::string> names;
  for (size_t at = 0; at < range.size();) {
    ASSERT_EQ(range[at], '"') << range;
    const size_t end = range.find('"', at + 1);
    names.push_back(range.substr(at + 1, end - at - 1));
    at = end + 2;  // the closing quote and the comma
  }
  ASSERT_GE(names.size(), 2u) << "Default and at least one installed font";
  EXPECT_NE(std::find(names.begin(), names.end(), "Default"), names.end());
  for (size_t i = 1; i < names.size(); ++i)
    EXPECT_LE(_stricmp(names[i - 1].c_str(), names[i].c_str()), 0) << names[i - 1] << " before " << names[i];
  EXPECT_EQ(host::PagePropertyNames(text), (std::vector<std::string>{"FontName", "FontSize", "FontColor", "FontStyle"}));
}

TEST_F(PropertyPageTest, PagesRegisterTheirMemberTypesPath) {
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  for (const auto& e : host_->Registry().Entries()) {
    if (!dx::SameGuid(e.classID, assetprobe::CLSID_RecordingPage)) continue;
    EXPECT_TRUE(dx::SameGuid(e.iid, dx::IID_IXtraPropertyPage));
    const host::DictEntry* path = e.dict->FindEntry("VDLPath");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->type, dx::dtString);
    EXPECT_EQ(std::string(path->data.begin(), path->data.end()), std::string("member\nRecording\0", 17));
    return;
  }
  ADD_FAILURE() << "no page entry";
}

class AuthoringTest : public PropertyPageTest {
 protected:
  void SetUp() override {
    PropertyPageTest::SetUp();
    if (HasFatalFailure()) return;
    member_ = std::make_unique<host::XtraMember>(*host_, assetprobe::CLSID_Recording);
    ASSERT_TRUE(member_->Ready());
    info_ = member_->GetInstance().Get<dx::IXtraAuthoringInfo>(dx::IID_IXtraAuthoringInfo);
    ASSERT_TRUE(info_);
  }
  void TearDown() override {
    info_.Reset();
    member_.reset();
    PropertyPageTest::TearDown();
  }
  std::unique_ptr<host::XtraMember> member_;
  dx::ComPtr<dx::IXtraAuthoringInfo> info_;
};

TEST_F(AuthoringTest, TextsAreCutToTheHostsBufferAndAlwaysEnded) {
  const std::string events = "Changed integer Value -- Value changed\nClicked\n";
  const std::string name = "Recording member";
  const int32_t exact = static_cast<int32_t>(events.size());
  const struct {
    int32_t size;
    const char* expected;  // nullptr: the buffer is not touched
  } cases[] = {{0, nullptr}, {-1, nullptr}, {1, ""}, {5, "Chan"}, {exact, nullptr}, {exact + 1, nullptr}, {200, nullptr}};
  for (const auto& c : cases) {
    char buffer[256];
    std::memset(buffer, '#', sizeof buffer);
    ASSERT_EQ(info_->GetAuthoringEvents(buffer, c.size), dx::dxrOK) << c.size;
    std::string expected;
    if (c.size <= 0) {
      EXPECT_EQ(buffer[0], '#') << "nothing written for size " << c.size;
      continue;
    }
    expected = c.expected ? c.expected : events.substr(0, static_cast<size_t>(c.size - 1));
    EXPECT_EQ(std::string(buffer), expected) << c.size;
    EXPECT_EQ(buffer[c.size], '#') << "nothing written past size " << c.size;
  }
  char buffer[64];
  ASSERT_EQ(info_->GetDisplayName(buffer, sizeof buffer), dx::dxrOK);
  EXPECT_EQ(std::string(buffer), name);
  EXPECT_EQ(info_->GetDisplayName(nullptr, 10), dx::dxrOK);
  EXPECT_EQ(info_->GetAuthoringEvents(nullptr, 10), dx::dxrOK);
}

TEST_F(AuthoringTest, AClassWithoutEventsGivesAnEmptyList) {
  host::XtraMember fixed(*host_, assetprobe::CLSID_Fixed);
  auto info = fixed.GetInstance().Get<dx::IXtraAuthoringInfo>(dx::IID_IXtraAuthoringInfo);
  ASSERT_TRUE(info);
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  ASSERT_EQ(info->GetAuthoringEvents(buffer, sizeof buffer), dx::dxrOK);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], '#');
}

TEST_F(AuthoringTest, AClassThatRaisesLeavesAnEmptyTextAndAFailure) {
  State().throwInClassInfo = TRUE;
  char buffer[32];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(info_->GetAuthoringEvents(buffer, sizeof buffer), dx::dxrOutOfMemory);
  EXPECT_EQ(buffer[0], '\0');
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(info_->GetDisplayName(buffer, sizeof buffer), dx::dxrOutOfMemory);
  EXPECT_EQ(buffer[0], '\0');
}

// The counts are written here from the interfaces' documentation, not taken from the shared header.
TEST_F(AuthoringTest, OperationsThatDoNothingTakeTheirDocumentedArguments) {
  using Two = HRESULT(__stdcall*)(void*, int32_t, int32_t);
  using Three = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t);
  using Four = HRESULT(__stdcall*)(void*, int32_t, int32_t, int32_t, int32_t);
  EXPECT_EQ(StackImbalance(info_.Get(), 4, Two{}), 0);
  EXPECT_EQ(StackImbalance(info_.Get(), 7, Three{}), 0);
  auto instance = host_->NewInstance(assetprobe::CLSID_RecordingPage);
  ASSERT_TRUE(instance);
  auto page = instance->Get<IUnknown>(dx::IID_IXtraPropertyPage);
  ASSERT_TRUE(page);
  EXPECT_EQ(StackImbalance(page.Get(), 5, Two{}), 0);
  EXPECT_EQ(StackImbalance(page.Get(), 6, Four{}), 0);
  EXPECT_EQ(StackImbalance(page.Get(), 7, Two{}), 0);
  EXPECT_EQ(StackImbalance(page.Get(), 8, Two{}), 0);
}

}  // namespace
