// The web-browser cast member through the stand-in host: its defaults and stored bytes, stored
// data read back and refused, every property set reported to the host and its sprites, the
// property page's text, registration, Invoke, the thumbnail and the version line.
#include <memory>
#include <string>
#include <vector>

#include "HtmlClassIDs.h"
#include "HostCast.h"
#include "HostGC.h"
#include "PageCommand.h"
#include "MemberFixture.h"
#include "ThumbnailWord.h"
#include "XtraMember.h"

using namespace testing_support;

namespace {

using Bytes = std::vector<uint8_t>;

// Works on member_, which the base fixture supplies for the plug-in file and class ID given here.
// Tests that need untouched settings make a further member with NewMember instead of resetting
// this one.
class BrowserMemberTest : public MemberTest {
 protected:
  BrowserMemberTest() : MemberTest("TavixWebBrowser.x32", tavix::CLSID_TavixHTML) {}

  // Values come back as Lingo text, so a string keeps its quotes: abc reads as "abc" in quotes,
  // and an empty address as two quotes. A failed read is recorded with the property's name but
  // does not end the test.
  std::string Get(host::XtraMember& m, const char* name) {
    std::string value;
    EXPECT_EQ(m.GetProp(name, &value), dx::dxrOK) << name;
    return value;
  }
  // The five properties, in the member's order, as Lingo text.
  std::vector<std::string> All(host::XtraMember& m) {
    std::vector<std::string> values;
    // The order here fixes the meaning of the positions in the Values lists below: tool bar,
    // address bar, status bar, address, right click. Changing it means changing those lists too.
    for (const char* name : {"ToolBarVisible", "AddressBarVisible", "StatusBarVisible", "Address", "RightClickAllowed"})
      values.push_back(Get(m, name));
    return values;
  }
};

using Values = std::vector<std::string>;

// The stored form is three flag bytes, then the address length as two bytes with the low one
// first, then the characters. With no address the length is 0, 0, which makes five bytes; abc
// gives 3, 0 and three more.
TEST_F(BrowserMemberTest, ANewMemberShowsEveryBarAndStoresFiveBytes) {
  // The extra parentheses keep the macro from taking the commas inside the braces as separators of
  // its own arguments.
  EXPECT_EQ(All(*member_), (Values{"1", "1", "1", "\"\"", "0"}));
  EXPECT_EQ(SavedProps(*member_), (Bytes{1, 1, 1, 0, 0}));
  ASSERT_EQ(member_->SetProp("Address", "\"abc\""), dx::dxrOK);
  EXPECT_EQ(SavedProps(*member_), (Bytes{1, 1, 1, 3, 0, 'a', 'b', 'c'}));
}

TEST_F(BrowserMemberTest, StoredDataReadsBackAsItWasWritten) {
  const struct {
    Bytes stored;
    Values read;
    Bytes saved;
  } cases[] = {
      {{1, 1, 1, 0, 0}, {"1", "1", "1", "\"\"", "0"}, {1, 1, 1, 0, 0}},
      {{0, 1, 0, 3, 0, 'a', 'b', 'c'}, {"0", "1", "0", "\"abc\"", "0"}, {0, 1, 0, 3, 0, 'a', 'b', 'c'}},
      {{0, 0, 0, 1, 0, '/'}, {"0", "0", "0", "\"/\"", "0"}, {0, 0, 0, 1, 0, '/'}},
      // Any byte but 0 is a shown bar; it is written back as 1.
      {{2, 0, 255, 0, 0}, {"1", "0", "1", "\"\"", "0"}, {1, 0, 1, 0, 0}},
  };
  // A new member for each row, so that a flag left over from the row before cannot hide one that
  // was not read.
  for (const auto& c : cases) {
    auto m = NewMember();
    ASSERT_EQ(m->Load({c.stored, {}}), dx::dxrOK);
    EXPECT_EQ(All(*m), c.read);
    // Saved bytes equal the stored ones except in the last row, where 2, 0, 255 comes back as 1,
    // 0, 1: a flag is kept as true or false, not as its byte.
    EXPECT_EQ(SavedProps(*m), c.saved);
  }
}

// Loading takes the fields over one by one and stops at the first that is not complete. Two bytes,
// 0 and 0, hide the tool and address bars and leave the status bar at its default 1. Four bytes
// hold only half of the length, and a length of 5 with two characters behind it is refused too; in
// both cases the three flags have changed already and the address has not.
TEST_F(BrowserMemberTest, ShortDataIsRefusedAndKeepsWhatWasReadBefore) {
  const struct {
    Bytes stored;
    Values read;
  } cases[] = {
      {{}, {"1", "1", "1", "\"keep\"", "0"}},
      {{0, 0}, {"0", "0", "1", "\"keep\"", "0"}},
      {{0, 0, 0, 1}, {"0", "0", "0", "\"keep\"", "0"}},
      {{0, 1, 0, 5, 0, 'a', 'b'}, {"0", "1", "0", "\"keep\"", "0"}},
  };
  for (const auto& c : cases) {
    auto m = NewMember();
    // An address other than the empty default, so that one cleared by the failed load would show.
    ASSERT_EQ(m->SetProp("Address", "\"keep\""), dx::dxrOK);
    EXPECT_EQ(m->Load({c.stored, {}}), dx::dxrStreamInFailed) << c.stored.size() << " bytes";
    EXPECT_EQ(All(*m), c.read) << c.stored.size() << " bytes";
  }
}

// The length is a 16-bit word, so it holds at most 65535. An address of 70000 characters must be
// cut to that; a length merely wrapped round would say 4464 (70000 - 65536) and no longer match
// the characters that follow.
TEST_F(BrowserMemberTest, AnAddressBeyondTheLengthWordIsStoredCutToIt) {
  const std::string address(70000, 'x');
  ASSERT_EQ(member_->SetProp("Address", "\"" + address + "\""), dx::dxrOK);
  const Bytes props = SavedProps(*member_);  // the size asked first agrees with the bytes
  ASSERT_EQ(props.size(), 5u + 65535u);
  EXPECT_EQ(props[3], 0xFF);
  EXPECT_EQ(props[4], 0xFF);
  auto reopened = NewMember();
  // The cut data must be complete in itself: the length word agrees with the characters, so it
  // loads and gives the first 65535 of them.
  ASSERT_EQ(reopened->Load({props, {}}), dx::dxrOK);
  EXPECT_EQ(Get(*reopened, "Address"), "\"" + address.substr(0, 65535) + "\"");
}

// A set reports itself without comparing old and new values: the third row sets the tool bar to
// the 1 it already has, and the last repeats its address. The flags are reported with 1001 and the
// address with 1002.
TEST_F(BrowserMemberTest, EverySetTellsTheHostThenTheSpritesEvenWhenNothingChanges) {
  const struct {
    const char* name;
    const char* value;
    int32_t code;
  } cases[] = {
      {"ToolBarVisible", "0", 1001},       {"ToolBarVisible", "1", 1001},    {"ToolBarVisible", "1", 1001},
      {"AddressBarVisible", "0", 1001},    {"StatusBarVisible", "0", 1001},  {"RightClickAllowed", "1", 1001},
      {"Address", "\"file:a.html\"", 1002}, {"Address", "\"file:a.html\"", 1002},
  };
  for (const auto& c : cases) {
    // Records add up on the callback. Cleared here, they must hold exactly one member change and
    // one notification after the set below.
    member_->Callback().ClearRecords();
    EXPECT_EQ(member_->SetProp(c.name, c.value), dx::dxrOK) << c.name;
    EXPECT_EQ(member_->Callback().MemberChanges(), std::vector<int32_t>{2}) << c.name;
    using N = host::HostAssetCallback::Notification;
    EXPECT_EQ(member_->Callback().Notifications(), std::vector<N>{(N{c.code, 0})}) << c.name;
    EXPECT_EQ(Get(*member_, c.name), c.value) << c.name;
  }
  // The rows work on one member, so their effects add up: the tool bar went off and on again, the
  // other two bars stayed off.
  EXPECT_EQ(All(*member_), (Values{"1", "0", "0", "\"file:a.html\"", "1"}));
}

// A value of the wrong kind is accepted and replaces the old one instead of being refused. The
// string "1" is not the number 1, so the flag turns off, and the number 5 empties an address that
// held abc.
TEST_F(BrowserMemberTest, ValuesOfAnotherKindReadAsFalseOrEmpty) {
  ASSERT_EQ(member_->SetProp("Address", "\"abc\""), dx::dxrOK);
  EXPECT_EQ(member_->SetProp("ToolBarVisible", "\"1\""), dx::dxrOK);
  EXPECT_EQ(member_->SetProp("Address", "5"), dx::dxrOK);
  EXPECT_EQ(All(*member_), (Values{"0", "1", "1", "\"\"", "0"}));
}

// This setting lasts as long as the member object. Turned on, it leaves the saved bytes the same
// as a new member's, and a member loaded from them reads 0 again.
TEST_F(BrowserMemberTest, RightClickAllowedIsNotStored) {
  ASSERT_EQ(member_->SetProp("RightClickAllowed", "1"), dx::dxrOK);
  EXPECT_EQ(Get(*member_, "RightClickAllowed"), "1");
  const Bytes props = SavedProps(*member_);
  EXPECT_EQ(props, (Bytes{1, 1, 1, 0, 0}));
  auto reopened = NewMember();
  ASSERT_EQ(reopened->Load({props, {}}), dx::dxrOK);
  EXPECT_EQ(Get(*reopened, "RightClickAllowed"), "0");
}

TEST_F(BrowserMemberTest, TheSpritesPropertiesAndFunctionsAreNotTheMembers) {
  for (const char* name : {"Title", "Visible", "Width2"}) {
    std::string value;
    EXPECT_EQ(member_->GetProp(name, &value), dx::dxrPropNotHandled) << name;
    EXPECT_EQ(member_->SetProp(name, "1"), dx::dxrPropNotHandled) << name;
  }
  std::string result;
  EXPECT_EQ(member_->Call("Back", {}, &result), dx::dxrFuncNotHandled);
  EXPECT_EQ(member_->Call("SetHint", {"\"[]\""}, &result), dx::dxrFuncNotHandled);
  // A refused name must leave no trace: neither the sets nor the calls above may have reported a
  // change.
  EXPECT_TRUE(member_->Callback().MemberChanges().empty());
  EXPECT_TRUE(member_->Callback().Notifications().empty());
}

// The description is compared as one text, so a changed label, space or order fails here.
// RightClickAllowed can be set by script but has no entry on the page.
TEST_F(BrowserMemberTest, ThePropertyPageListsFourEntries) {
  std::string text;
  ASSERT_EQ(host::PageDescription(*host_, tavix::CLSID_WebBrowserProperties, &text), dx::dxrOK);
  EXPECT_EQ(text,
            "[ #TavixWebBrowserPropPage: [ #comment: \"TavixWebBrowser\", #propertyDescriptionList: [ #Address: [ "
            "#format: #string, #comment: \"First page when you run\" ], #AddressBarVisible: [ #format: #boolean, "
            "#comment: \"Show / Hide the address bar\" ], #StatusBarVisible: [ #format: #boolean, #comment: \"Show / "
            "Hide the status bar\" ], #ToolBarVisible: [ #format: #boolean, #comment: \"Show / Hide the tool bar\" ] "
            "], #itemDescriptionList: [  ] ] ]");
  host::AuthoringTexts texts;
  ASSERT_EQ(host::ReadAuthoringTexts(*member_, &texts), dx::dxrOK);
  EXPECT_EQ(texts.displayName, "TavixWebBrowser");
  EXPECT_EQ(texts.events, "") << "no authoring events";
}

TEST_F(BrowserMemberTest, ClassesRegisterInOrderWithTheMembersEntries) {
  std::vector<dx::ClassInterfaceEntry> table;
  ASSERT_EQ(host_->ClassInfo(&table), dx::dxrOK);
  std::vector<std::string> classes;
  // The table has an entry for each interface of a class, so neighbours with the same class ID are
  // folded into one. A class whose entries were not next to each other would appear twice and fail
  // the comparison.
  for (const auto& e : table)
    if (classes.empty() || classes.back() != host::GuidText(e.classID)) classes.push_back(host::GuidText(e.classID));
  EXPECT_EQ(classes, (std::vector<std::string>{host::GuidText(tavix::CLSID_TavixHTML),
                                               host::GuidText(tavix::CLSID_TavixHTMLSprite),
                                               host::GuidText(tavix::CLSID_WebBrowserProperties),
                                               host::GuidText(tavix::CLSID_WebBrowserRegister)}));

  ASSERT_EQ(host_->Register(), dx::dxrOK);
  const host::HostDict* asset = nullptr;
  const host::HostDict* page = nullptr;
  for (const auto& e : host_->Registry().Entries()) {
    if (dx::SameGuid(e.classID, tavix::CLSID_TavixHTML)) asset = e.dict;
    if (dx::SameGuid(e.classID, tavix::CLSID_WebBrowserProperties)) page = e.dict;
  }
  // Both dictionaries are used through these pointers below, so the test has to end here if either
  // class registered nothing.
  ASSERT_TRUE(asset && page);
  const host::DictEntry* caps = asset->FindEntry("assetCaps");
  ASSERT_TRUE(caps);
  // A 32-bit number, low byte first: 0x00000032.
  EXPECT_EQ(caps->data, (Bytes{0x32, 0, 0, 0}));
  for (const char* key : {"symbolString", "displayNameString"}) {
    const host::DictEntry* name = asset->FindEntry(key);
    ASSERT_TRUE(name) << key;
    // Going through c_str() ends the text at the first zero byte, so a terminator stored with the
    // data does not count as a difference.
    EXPECT_EQ(std::string(name->data.begin(), name->data.end()).c_str(), std::string("TavixWebBrowser")) << key;
  }
  const host::DictEntry* path = page->FindEntry("VDLPath");
  ASSERT_TRUE(path);
  EXPECT_EQ(std::string(path->data.begin(), path->data.end()).c_str(), std::string("member\nTavixWebBrowser"));
}

// The member is made for the place {1, 3}, where the cast member added here stands, and Invoke(0)
// gives that cast member the plug-in's name.
TEST_F(BrowserMemberTest, InvokeNamesTheMembersCastMember) {
  host::HostMember* cast = host_->Player().OpenMovie().AppendCast("Internal").AddMember(3, "My browser", "xtra");
  auto m = NewMember({1, 3});
  EXPECT_EQ(m->Asset()->Invoke(0), dx::dxrOK);
  EXPECT_EQ(cast->Name(), "TavixWebBrowser");
  EXPECT_EQ(m->Asset()->Invoke(3), dx::dxrOK);

  auto withoutDr = NewMember({1, 3});
  // The interface is withheld before SetCallback hands the callback over again, so the member has
  // to do without it.
  withoutDr->Callback().Withhold(dx::IID_IMoaDrAssetCallback);
  ASSERT_EQ(withoutDr->SetCallback(), dx::dxrOK);
  // Another name first; otherwise the one left by the Invoke above would look like a new renaming.
  // The call still succeeds.
  cast->SetName("Other");
  EXPECT_EQ(withoutDr->Asset()->Invoke(0), dx::dxrOK);
  EXPECT_EQ(cast->Name(), "Other") << "no cast member to name";
}

TEST_F(BrowserMemberTest, TheThumbnailIsTheBitmapUnstretchedWithTheWordCentred) {
  // The picture as the plug-in carries it, to compare away from the word.
  HBITMAP picture = LoadBitmapA(GetModuleHandleA("TavixWebBrowser.x32"), MAKEINTRESOURCEA(101));
  ASSERT_TRUE(picture);
  BITMAP size{};
  GetObjectA(picture, sizeof size, &size);
  EXPECT_EQ(size.bmWidth, 80);
  EXPECT_EQ(size.bmHeight, 60);
  HDC pictureDC = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(pictureDC, picture);

  // Whatever background mode the host's context is in.
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    SCOPED_TRACE(mode == OPAQUE ? "opaque context" : "transparent context");
    host::HostBitmap bitmap(80, 60);
    ASSERT_TRUE(bitmap.Ready());
    SetBkMode(bitmap.DC(), mode);
    dx::ComPtr<host::HostGC> gc(new host::HostGC(bitmap.DC(), nullptr));
    // Drawing scaled to 79 x 59 would move the picture's pixels. That the corner at 79, 59 matches
    // below shows it was copied at its own 80 x 60.
    const dx::HostRect rect{0, 0, 59, 79};  // top, left, bottom, right
    ASSERT_EQ(member_->Asset()->DrawThumbnail(gc.Get(), &rect), dx::dxrOK);
    if (mode == OPAQUE) bitmap.Save("..\\browser-member-thumbnail.bmp");  // beside the build's folders

    // These points lie outside the middle area where the word may stand, so they must show the
    // untouched picture.
    for (POINT p : {POINT{0, 0}, POINT{79, 0}, POINT{0, 59}, POINT{79, 59}, POINT{5, 11}, POINT{40, 56}, POINT{70, 3}})
      EXPECT_EQ(bitmap.Pixel(p.x, p.y), GetPixel(pictureDC, p.x, p.y)) << p.x << "," << p.y;
    // The page, below the picture's own near-white address field.
    const ThumbnailWord word = MeasureThumbnailWord(bitmap, RECT{1, 16, 79, 55}, RGB(250, 250, 250));
    EXPECT_GT(word.strokes, 10) << "the word in the text colour";
    EXPECT_GT(word.contrast, 100) << "the word reads against the picture around its strokes";
    // The permitted area, 20 to 60 across and 20 to 40 down, has its middle at 40, 30, which is
    // that of the 80 x 60 picture.
    EXPECT_TRUE(word.extent.left >= 20 && word.extent.right <= 60 && word.extent.top >= 20 && word.extent.bottom <= 40)
        << "centred, not the base's word at the top left: " << word.extent.left << "," << word.extent.top << " - "
        << word.extent.right << "," << word.extent.bottom;
    // The drawing must give the host's context back in the background mode it came with.
    EXPECT_EQ(GetBkMode(bitmap.DC()), mode);
  }
  // The bitmap has to leave the context before it can be deleted.
  SelectObject(pictureDC, old);
  DeleteDC(pictureDC);
  DeleteObject(picture);
}

TEST_F(BrowserMemberTest, AMemberMadeWhileAuthoringPrintsTheFileVersion) {
  EXPECT_EQ(host_->Utilities().MessageWindow(), "TavixWebBrowser.x32 V:1.4.0.0\r\n");
  // Let go before Reload, so that no object of the earlier load is held across it.
  member_.reset();
  Reload();
  // Set before the member is made, because the version line is written, or left out, at that
  // moment.
  host_->SetEnvironment("Projector");
  auto m = NewMember();
  ASSERT_TRUE(m->Ready());
  EXPECT_EQ(host_->Utilities().MessageWindow(), "");
}

}  // namespace
