// The tree-view cast member and its property page through the stand-in host: defaults, the
// stored bytes and their refusals, property sets with what they tell the host and the sprites,
// Invoke, the thumbnail, registration and the inspector's description.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HostCast.h"
#include "HostGC.h"
#include "HostMovie.h"
#include "HostObject.h"
#include "PageCommand.h"
#include "RegistryTranscript.h"
#include "TestFont.h"
#include "MemberFixture.h"
#include "ThumbnailWord.h"
#include "XtraMember.h"

using namespace testing_support;

namespace {

// {4DD783BD-49AD-4CAB-B9E9-CE6D2D81D146}
constexpr GUID kMemberClass = {0x4DD783BD, 0x49AD, 0x4CAB, {0xB9, 0xE9, 0xCE, 0x6D, 0x2D, 0x81, 0xD1, 0x46}};
// {185B7775-F8D5-4E8E-992C-8F5AD6D43E25}
constexpr GUID kPageClass = {0x185B7775, 0xF8D5, 0x4E8E, {0x99, 0x2C, 0x8F, 0x5A, 0xD6, 0xD4, 0x3E, 0x25}};

// The member's properties with their defaults as Lingo reads them (colours as stored: the
// system colour codes' low bytes).
const std::vector<std::pair<std::string, std::string>> kDefaults = {
    {"ReadOnly", "1"},     {"HideSelection", "0"},   {"HotTrack", "0"},        {"WithPictures", "0"},
    {"AutoExpand", "0"},   {"ShowButtons", "1"},     {"ShowLines", "1"},       {"ShowRoot", "1"},
    {"Color", "rgb(5, 0, 0)"}, {"Ctl3D", "1"},       {"WithBorder", "1"},      {"AllowDrop", "0"},
    {"TypeDragDrop", "0"}, {"AllowDrag", "0"},       {"MultiSelect", "0"},     {"CheckBoxMode", "0"},
    {"Sorted", "0"},       {"RightClickSelect", "0"}, {"FontName", "\"MS Sans Serif\""}, {"FontSize", "8"},
    {"FontColor", "rgb(8, 0, 0)"}, {"FontStyle", "0"},
};

// The default font block, then the default settings.
const std::vector<uint8_t> kDefaultBytes = {
    0x0D, 0x00, 'M', 'S', ' ', 'S', 'a', 'n', 's', ' ', 'S', 'e', 'r', 'i', 'f', 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x08, 0x00, 0x00, 0x00, 0x05,
    0x00, 0x00, 0x80, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
// The block takes 14 bytes besides the name, so the 13 letters of "MS Sans Serif" make 27. The
// tests cut the defaults at this place to put other settings behind an intact font, so it must
// change together with the name in kDefaultBytes.
constexpr size_t kFontBlockSize = 27;

// The member's callback with what it is asked in one ordered record.
class OrderedCallback final : public host::HostObject<dx::IMoaMmAssetCallback> {
 public:
  HRESULT __stdcall SizeChanged() override { return S_OK; }
  // A zero refCon is left out of the record: code 1000 alone gives "1000", with refCon 7 it gives
  // "1000+7". An unexpected refCon therefore shows up as a mismatch in the expected list.
  HRESULT __stdcall NotifySprites(int32_t code, int32_t refCon) override {
    calls.push_back(std::to_string(code) + (refCon ? "+" + std::to_string(refCon) : ""));
    return S_OK;
  }
  // Goes into the same list as the sprite codes, because two separate lists could not show which
  // call came first.
  HRESULT __stdcall MemberChanged(int32_t) override {
    calls.push_back("changed");
    return S_OK;
  }
  // Grows until a test clears it, so a test that looks at one set at a time has to empty it before
  // each.
  std::vector<std::string> calls;

 protected:
  // Both ids lead to the same pointer, cast to the interface explicitly so that the void pointer
  // holds the address a caller of that interface expects. Any other id gives null.
  void* Find(const GUID& iid) override {
    return dx::SameGuid(iid, dx::IID_IInterface) || dx::SameGuid(iid, dx::IID_IMoaMmAssetCallback)
               ? static_cast<dx::IMoaMmAssetCallback*>(this)
               : nullptr;
  }
};

// Builds the base fixture with the plug-in's file and the member's class. Its helpers are static
// and take the member as an argument, so they serve both member_ and the further members a test
// makes with NewMember.
class TreeMemberTest : public MemberTest {
 protected:
  TreeMemberTest() : MemberTest("TavixTreeView.x32", kMemberClass) {}

  // A failed read comes back as text such as "(status 5)" instead of stopping the test. Comparing
  // it with an expected value then fails with the status in the message, and a test can also
  // expect that text itself.
  static std::string Get(host::XtraMember& m, const std::string& name) {
    std::string value;
    const HRESULT status = m.GetProp(name, &value);
    return status == dx::dxrOK ? value : "(status " + std::to_string(status) + ")";
  }
  // Only the property bytes are filled in; the rest of the stored member stays as it is
  // constructed. The status is returned unchecked, since some tests expect a refusal.
  static HRESULT Load(host::XtraMember& m, const std::vector<uint8_t>& props) {
    host::StoredMember stored;
    stored.props = props;
    return m.Load(stored);
  }
};

// The size the member announces is checked apart from the bytes it writes, as the two are separate
// answers that have to agree: 27 bytes of font block and 24 of settings make 51.
TEST_F(TreeMemberTest, ANewMemberHasTheDefaultsAndStoresThemIn51Bytes) {
  for (const auto& [name, value] : kDefaults) EXPECT_EQ(Get(*member_, name), value) << name;
  EXPECT_EQ(SavedProps(*member_), kDefaultBytes);
  int32_t size = 0;
  EXPECT_EQ(member_->Asset()->GetPropsSize(&size), dx::dxrOK);
  EXPECT_EQ(size, 51);
}

// Each new value differs from its default, so a setting that is dropped on saving or loading reads
// back as the default and is noticed.
TEST_F(TreeMemberTest, EverySettingRoundTripsThroughTheStoredBytesButTypeDragDrop) {
  const std::vector<std::pair<std::string, std::string>> changed = {
      {"ReadOnly", "0"},      {"HideSelection", "1"},  {"HotTrack", "1"},       {"WithPictures", "1"},
      {"AutoExpand", "1"},    {"ShowButtons", "0"},    {"ShowLines", "0"},      {"ShowRoot", "0"},
      {"Color", "rgb(10, 20, 30)"}, {"Ctl3D", "0"},    {"WithBorder", "0"},     {"AllowDrop", "1"},
      {"TypeDragDrop", "2"},  {"AllowDrag", "1"},      {"MultiSelect", "1"},    {"CheckBoxMode", "1"},
      {"Sorted", "1"},        {"RightClickSelect", "1"}, {"FontName", "\"Tahoma\""}, {"FontSize", "11"},
      {"FontColor", "rgb(1, 2, 3)"}, {"FontStyle", "5"},
  };
  // The sets run in list order on one member. AllowDrop is turned on before TypeDragDrop is given,
  // and is not turned off afterwards, which would put TypeDragDrop back to 0.
  for (const auto& [name, value] : changed) ASSERT_EQ(member_->SetProp(name, value), dx::dxrOK) << name;
  const std::vector<uint8_t> bytes = SavedProps(*member_);
  // "Tahoma" has 6 letters, so the total is 44 bytes instead of 51: only the font name makes the
  // length vary.
  EXPECT_EQ(bytes.size(), 14u + 6 + 24) << "the font block with its name, then the settings";

  auto reopened = NewMember();
  ASSERT_EQ(Load(*reopened, bytes), dx::dxrOK);
  // TypeDragDrop was set to 2 but has no place in the stored bytes, so the reopened member starts
  // with 0 again.
  for (const auto& [name, value] : changed)
    EXPECT_EQ(Get(*reopened, name), name == "TypeDragDrop" ? "0" : value) << name;
  // Saving what was loaded has to give the same bytes, which also catches a value that reads
  // correctly through Lingo but is written differently.
  EXPECT_EQ(SavedProps(*reopened), bytes);
}

// Two kinds of expectation are layered here: the leading flags are in each form, and the tail adds
// only what its version holds. Whatever neither list names must still read as in kDefaults.
TEST_F(TreeMemberTest, OlderStoredFormsReadWhatTheyHoldAndKeepTheDefaultsForTheRest) {
  // After the default font: every leading flag inverted, then what each version holds.
  auto data = [](std::vector<uint8_t> tail) {
    std::vector<uint8_t> b(kDefaultBytes.begin(), kDefaultBytes.begin() + kFontBlockSize);
    // The opposite of the defaults 1, 0, 0, 0, 0, 1, 1, 1, so a flag that is not read cannot pass
    // by accident.
    const std::vector<uint8_t> flags = {0, 1, 1, 1, 1, 0, 0, 0};
    b.insert(b.end(), flags.begin(), flags.end());
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  // A tail starts with the version number in four bytes, low byte first. In the version 5 case the
  // colour bytes 0x56, 0x34, 0x12 read as rgb(86, 52, 18), and the four flags after the colour are
  // Ctl3D, WithBorder, AllowDrop and MultiSelect. The two 0xEE bytes after version 9 must be
  // passed over without a refusal.
  const struct {
    const char* name;
    std::vector<uint8_t> tail;
    std::vector<std::pair<std::string, std::string>> read;  // besides the leading flags
  } cases[] = {
      {"oldest form", {}, {}},
      {"version 2", {2, 0, 0, 0}, {}},
      {"version 5", {5, 0, 0, 0, 0x56, 0x34, 0x12, 0, 0, 0, 1, 1},
       {{"Color", "rgb(86, 52, 18)"}, {"Ctl3D", "0"}, {"WithBorder", "0"}, {"AllowDrop", "1"}, {"MultiSelect", "1"}}},
      {"version 9 with more after it", {9, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0xEE, 0xEE},
       {{"Color", "rgb(0, 0, 0)"}, {"Ctl3D", "1"}, {"WithBorder", "1"}, {"AllowDrop", "1"}, {"MultiSelect", "1"},
        {"CheckBoxMode", "1"}, {"Sorted", "1"}, {"RightClickSelect", "1"}, {"AllowDrag", "1"}}},
  };
  const std::vector<std::pair<std::string, std::string>> leading = {
      {"ReadOnly", "0"},   {"HideSelection", "1"}, {"HotTrack", "1"}, {"WithPictures", "1"},
      {"AutoExpand", "1"}, {"ShowButtons", "0"},   {"ShowLines", "0"}, {"ShowRoot", "0"},
  };
  for (const auto& c : cases) {
    auto m = NewMember();
    ASSERT_EQ(Load(*m, data(c.tail)), dx::dxrOK) << c.name;
    for (const auto& [name, fallback] : kDefaults) {
      std::string expected = fallback;
      // Starts from the default and lets a match in either list replace it. The case's own list
      // comes second and would win if both named a property.
      for (const auto* list : {&leading, &c.read})
        for (const auto& [n, v] : *list)
          if (n == name) expected = v;
      EXPECT_EQ(Get(*m, name), expected) << c.name << ": " << name;
    }
  }
}

// One stored block of each version, its flags alternating so that two neighbours exchanged read
// differently: what the version holds is read into its own property and written back at its own
// place, in the block written today; what it does not hold is the default.
TEST_F(TreeMemberTest, EachStoredVersionReadsAndRewritesEveryFieldAtItsOwnPlace) {
  using Block = std::vector<uint8_t>;
  // The flags' places in the block after the font; the colour is at 12.
  const std::pair<const char*, size_t> places[] = {
      {"ReadOnly", 0},     {"HideSelection", 1}, {"HotTrack", 2},      {"WithPictures", 3},
      {"AutoExpand", 4},   {"ShowButtons", 5},   {"ShowLines", 6},     {"ShowRoot", 7},
      {"Ctl3D", 16},       {"WithBorder", 17},   {"AllowDrop", 18},    {"MultiSelect", 19},
      {"CheckBoxMode", 20}, {"Sorted", 21},      {"RightClickSelect", 22}, {"AllowDrag", 23},
  };
  // Version 3 brings the colour, Ctl3D and WithBorder; 4 adds AllowDrop, 5 MultiSelect, 6
  // CheckBoxMode and Sorted, 7 RightClickSelect and 8 AllowDrag. Whatever was loaded, the
  // rewritten block is 24 bytes long with 8 as its version, and fields the stored form lacked are
  // filled with defaults. A version 9 block is therefore written back as version 8, without its
  // extra byte.
  const struct {
    const char* name;
    Block stored;
    Block rewritten;
  } cases[] = {
      {"oldest form", {1, 0, 1, 0, 1, 0, 1, 0},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x05, 0x00, 0x00, 0x80, 1, 1, 0, 0, 0, 0, 0, 0}},
      {"version 1", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x05, 0x00, 0x00, 0x80, 1, 1, 0, 0, 0, 0, 0, 0}},
      {"version 2", {1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 0, 0},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x05, 0x00, 0x00, 0x80, 1, 1, 0, 0, 0, 0, 0, 0}},
      {"version 3", {1, 0, 1, 0, 1, 0, 1, 0, 3, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"version 4", {1, 0, 1, 0, 1, 0, 1, 0, 4, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"version 5", {1, 0, 1, 0, 1, 0, 1, 0, 5, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 0, 0, 0}},
      {"version 6", {1, 0, 1, 0, 1, 0, 1, 0, 6, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0, 0}},
      {"version 7", {1, 0, 1, 0, 1, 0, 1, 0, 7, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0, 0}},
      {"version 8", {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0, 1},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0, 1}},
      {"version 9, more after it", {1, 0, 1, 0, 1, 0, 1, 0, 9, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0, 1, 1},
       {1, 0, 1, 0, 1, 0, 1, 0, 8, 0, 0, 0, 0x56, 0x34, 0x12, 0x00, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    // Each case gets the same default font in front, so a difference can only come from the
    // settings.
    Block data(kDefaultBytes.begin(), kDefaultBytes.begin() + kFontBlockSize);
    data.insert(data.end(), c.stored.begin(), c.stored.end());
    auto m = NewMember();
    ASSERT_EQ(Load(*m, data), dx::dxrOK) << c.name;
    // The expectation is taken from the rewritten block rather than the stored one, since it also
    // holds the defaults for the fields an older version lacks. AllowDrop, for example, is looked
    // up at place 18 even for the oldest form, which has 8 bytes.
    for (const auto& [name, at] : places) EXPECT_EQ(Get(*m, name), c.rewritten[at] ? "1" : "0") << c.name << ": " << name;
    const Block& r = c.rewritten;
    // Red, green and blue are the bytes at 12, 13 and 14. For the forms without a colour this
    // gives rgb(5, 0, 0), the default's low bytes; the fourth byte does not appear in Lingo's
    // reading.
    EXPECT_EQ(Get(*m, "Color"), "rgb(" + std::to_string(r[12]) + ", " + std::to_string(r[13]) + ", " + std::to_string(r[14]) + ")")
        << c.name;
    const Block saved = SavedProps(*m);
    // The minimum keeps the start within the data: if fewer than 27 bytes were saved, an empty
    // block is compared and the test fails normally instead of stepping past the end.
    EXPECT_EQ(Block(saved.begin() + std::min(saved.size(), kFontBlockSize), saved.end()), c.rewritten) << c.name;
  }
}

// The member is first given values unlike the defaults in both the font and the settings, so a
// refused load that had already taken over a part of its data would change the saved bytes.
TEST_F(TreeMemberTest, ShortDataIsRefusedAndTheMemberKeepsWhatItHad) {
  ASSERT_EQ(member_->SetProp("FontName", "\"Tahoma\""), dx::dxrOK);
  ASSERT_EQ(member_->SetProp("ReadOnly", "0"), dx::dxrOK);
  ASSERT_EQ(member_->SetProp("Color", "rgb(1, 2, 3)"), dx::dxrOK);
  const std::vector<uint8_t> before = SavedProps(*member_);
  // Only the oldest form may end early: right after the eight leading flags.
  for (size_t length = 0; length < kDefaultBytes.size(); ++length) {
    // Length 35 is the oldest form complete, 27 bytes of font and 8 flags, and is accepted. The
    // other lengths from 0 to 50 end inside a field or before one that the version promises.
    if (length == kFontBlockSize + 8) continue;
    const std::vector<uint8_t> cut(kDefaultBytes.begin(), kDefaultBytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(Load(*member_, cut), dx::dxrStreamInFailed) << length << " bytes";
    // An assertion, not an expectation: once the member has changed, comparing the later lengths
    // with the same bytes would mean nothing.
    ASSERT_EQ(SavedProps(*member_), before) << length << " bytes";
  }
  // A name whose length runs past the data.
  std::vector<uint8_t> damaged = kDefaultBytes;
  // The low byte of the name's length goes from 13 to 240, far more than the 51 bytes there are.
  damaged[0] = 0xF0;
  EXPECT_EQ(Load(*member_, damaged), dx::dxrStreamInFailed);
  EXPECT_EQ(SavedProps(*member_), before);
}

// Setting ReadOnly to 0 twice must produce the same calls twice. CheckBoxMode and Sorted send a
// code of their own before "changed", while 1000 comes last for each property the member accepts.
// A refused property makes no call at all.
TEST_F(TreeMemberTest, EverySetTellsTheHostThenTheSpritesEvenWithoutAChange) {
  dx::ComPtr<OrderedCallback> callback(new OrderedCallback);
  ASSERT_EQ(member_->Asset()->SetCallback(callback.Get()), dx::dxrOK);
  const struct {
    const char* prop;
    const char* value;
    HRESULT status;
    std::vector<std::string> calls;
  } cases[] = {
      {"ReadOnly", "0", dx::dxrOK, {"changed", "1000"}},
      {"ReadOnly", "0", dx::dxrOK, {"changed", "1000"}},
      {"CheckBoxMode", "1", dx::dxrOK, {"1001", "changed", "1000"}},
      {"Sorted", "1", dx::dxrOK, {"1002", "changed", "1000"}},
      {"FontSize", "12", dx::dxrOK, {"changed", "1000"}},
      {"Color", "rgb(1, 2, 3)", dx::dxrOK, {"changed", "1000"}},
      {"Path", "\"a\"", dx::dxrPropNotHandled, {}},  // the sprite's, not the member's
      {"FullExpand", "1", dx::dxrPropNotHandled, {}},
  };
  for (const auto& c : cases) {
    // Without this the calls of earlier cases would stay in the list and no later case could
    // match.
    callback->calls.clear();
    EXPECT_EQ(member_->SetProp(c.prop, c.value), c.status) << c.prop;
    EXPECT_EQ(callback->calls, c.calls) << c.prop;
  }
  ASSERT_EQ(member_->SetCallback(), dx::dxrOK);
}

// The steps share one member and build on each other, so their order matters. 258 is 0x102, whose
// low eight bits are 2; turning AllowDrop on leaves that 2 alone, and turning it off resets it to
// 0. The string "1" is accepted with success, yet ReadOnly goes from its default 1 to 0, and -1
// reads back as 1.
TEST_F(TreeMemberTest, SetsReadTheirValueWhateverItsKindAndKeepTheDragRules) {
  const struct {
    const char* prop;
    const char* value;
    const char* check;
    const char* expected;
  } steps[] = {
      {"TypeDragDrop", "258", "TypeDragDrop", "2"},  // its low eight bits
      {"AllowDrop", "1", "TypeDragDrop", "2"},
      {"AllowDrop", "0", "TypeDragDrop", "0"},
      {"TypeDragDrop", "1", "AllowDrag", "0"},      // the member's drag mode is its own setting
      {"ReadOnly", "\"1\"", "ReadOnly", "0"},       // a string is no boolean
      {"HotTrack", "-1", "HotTrack", "1"},
  };
  for (const auto& s : steps) {
    ASSERT_EQ(member_->SetProp(s.prop, s.value), dx::dxrOK) << s.prop << " " << s.value;
    EXPECT_EQ(Get(*member_, s.check), s.expected) << s.prop << " " << s.value;
  }
  // An unknown property is refused on reading too; Get turns that status into the text compared
  // here.
  EXPECT_EQ(Get(*member_, "Visible"), "(status " + std::to_string(dx::dxrPropNotHandled) + ")");
}

// Both calls have to be refused as unhandled, with an argument and without one.
TEST_F(TreeMemberTest, TheMemberHasNoLingoMethods) {
  std::string result;
  EXPECT_EQ(member_->Call("FullExpand", {}, &result), dx::dxrFuncNotHandled);
  EXPECT_EQ(member_->Call("CountNode", {"1"}, &result), dx::dxrFuncNotHandled);
}

TEST_F(TreeMemberTest, InvokeNamesItsCastMemberAndWithoutOneStillSucceeds) {
  // The cast member has to exist before Invoke, and its number 3 is the one the members made with
  // {1, 3} refer to.
  host::HostMember* cast = host_->Player().OpenMovie().AppendCast("Internal").AddMember(3, "Menu", "xtra");
  auto named = NewMember({1, 3});
  EXPECT_EQ(named->Asset()->Invoke(0), dx::dxrOK);
  EXPECT_EQ(cast->Name(), "TavixTreeView");

  // A member the host gives no cast member for: nothing to name.
  auto orphan = NewMember({1, 9});
  EXPECT_EQ(orphan->Asset()->Invoke(0), dx::dxrOK);
  auto withoutDr = NewMember({1, 3});
  // The interface is withheld before the callback is set again, so that the Invoke below meets a
  // host which does not offer it. Invoke must then succeed all the same.
  withoutDr->Callback().Withhold(dx::IID_IMoaDrAssetCallback);
  ASSERT_EQ(withoutDr->SetCallback(), dx::dxrOK);
  // The first Invoke left the name "TavixTreeView" here. Putting "Menu" back is what lets the last
  // check tell that this Invoke named nothing.
  cast->SetName("Menu");
  EXPECT_EQ(withoutDr->Asset()->Invoke(0), dx::dxrOK);
  EXPECT_EQ(cast->Name(), "Menu");
}

TEST_F(TreeMemberTest, TheThumbnailIsThePictureWithTheBrandWordInTheMiddle) {
  // Whatever background mode the host's context is in.
  for (const int mode : {OPAQUE, TRANSPARENT}) {
    SCOPED_TRACE(mode == OPAQUE ? "opaque context" : "transparent context");
    host::HostBitmap bitmap(host::kThumbnailWidth, host::kThumbnailHeight);
    // Set before drawing, as a host might leave it. In opaque mode GDI fills the cell behind each
    // letter with the background colour, which would cover the picture around the word unless the
    // drawing sets its own mode.
    SetBkMode(bitmap.DC(), mode);
    ASSERT_EQ(member_->DrawThumbnail(bitmap), dx::dxrOK);
    if (mode == OPAQUE) bitmap.Save("..\\tree-member-thumbnail.bmp");  // beside the build's folders, not among the plug-ins
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(120, 140, 170)) << "the picture's frame";
    EXPECT_EQ(bitmap.Pixel(2, 2), RGB(40, 52, 72)) << "its background";
    // The rectangle leaves out one pixel on each side, so the picture's frame is not measured
    // along with the word's strokes.
    const ThumbnailWord word = MeasureThumbnailWord(
        bitmap, RECT{1, 1, host::kThumbnailWidth - 1, host::kThumbnailHeight - 1}, RGB(250, 250, 250));
    EXPECT_GT(word.strokes, 20);
    EXPECT_GT(word.contrast, 100) << "the word reads against the picture around its strokes";
    EXPECT_TRUE(word.extent.left >= 8 && word.extent.right <= 57 && word.extent.top >= 12 && word.extent.bottom <= 37)
        << "in the middle: " << word.extent.left << "," << word.extent.top << " - " << word.extent.right << ","
        << word.extent.bottom;
  }
}

// The member, sprite and page entries as recorded: names, capabilities, the icon, the page's
// path. Record it again when a change is meant.
TEST_F(TreeMemberTest, TheRegistryEntriesAreAsLastRecorded) {
  // The entries exist only after registering, so this comes before the transcript is taken and
  // stops the test if it fails.
  ASSERT_EQ(host_->Register(), dx::dxrOK);
  EXPECT_EQ(host::RegistryTranscript(host_->Registry()), GoldenText("TavixTreeViewRegistry.txt"));
}

// The font choices of the page's description; a choice that is not one quoted name is a failure.
struct FontRange {
  // Both stay npos when the list is not found, which lets the caller recognise a failed search
  // before it cuts the text with them.
  size_t begin = std::string::npos, end = std::string::npos;  // of the choices in the text
  std::vector<std::string> fonts;
};
// Finds the FontName entry by its exact wording, takes the text up to the next closing bracket and
// splits it into names. On a malformed list it reports a failure and returns the names read so
// far; an empty list gives no names and no failure.
FontRange FontChoicesOf(const std::string& text) {
  FontRange r;
  const std::string mark = "#FontName: [ #format: #string, #comment: \"Name of the font\", #range: [";
  const size_t from = text.find(mark);
  if (from == std::string::npos) {
    ADD_FAILURE() << "no font choices: " << text;
    return r;
  }
  r.begin = from + mark.size();
  r.end = text.find(']', r.begin);
  const std::string range = text.substr(r.begin, r.end - r.begin);
  // Each round starts on an opening quote. For "Ab","C" the first closes at 3, the comma is at 4
  // and the next round starts at 5. A space after a comma would count as a malformed list.
  for (size_t at = 0; at < range.size();) {
    const size_t close = range.find('"', at + 1);
    // The checks rely on their order: the character after the closing quote is looked at only once
    // a closing quote is known to exist and not to be the last character.
    if (range[at] != '"' || close == std::string::npos || (close + 1 < range.size() && range[close + 1] != ',')) {
      ADD_FAILURE() << "not a list of quoted names at " << at << ": " << range;
      return r;
    }
    r.fonts.push_back(range.substr(at + 1, close - at - 1));
    at = close + 2;
  }
  return r;
}

TEST_F(TreeMemberTest, ThePageDescribesTheStoredPropertiesWithTheInstalledFonts) {
  std::string text;
  ASSERT_EQ(host::PageDescription(*host_, kPageClass, &text), dx::dxrOK);
  // These are the 22 properties of kDefaults without TypeDragDrop, the one that is not stored
  // either.
  EXPECT_EQ(host::PagePropertyNames(text),
            (std::vector<std::string>{"AllowDrag", "AllowDrop", "AutoExpand", "CheckBoxMode", "Color", "Ctl3D",
                                      "FontName", "FontColor", "FontSize", "FontStyle", "HideSelection", "HotTrack",
                                      "MultiSelect", "ReadOnly", "RightClickSelect", "ShowButtons", "ShowLines",
                                      "ShowRoot", "Sorted", "WithBorder", "WithPictures"}));
  // The font choices differ between machines: they are checked apart, and the rest as it stands.
  const FontRange range = FontChoicesOf(text);
  // Cutting the text at npos would throw, so a missing list has to stop the test here.
  ASSERT_NE(range.end, std::string::npos);
  // The choices are replaced by the word FONTS, so one recorded description fits machines with
  // different fonts while the text before and after the list is still compared exactly.
  EXPECT_EQ(text.substr(0, range.begin) + "FONTS" + text.substr(range.end), GoldenText("tree-member-page.txt"));
  const std::vector<std::string>& fonts = range.fonts;
  // With fewer than two names the loop below would compare nothing and the order would go
  // unchecked.
  ASSERT_GE(fonts.size(), 2u);
  EXPECT_EQ(std::find(fonts.begin(), fonts.end(), "Default"), fonts.end()) << "only installed fonts";
  // Strictly less, ignoring case: besides a wrong order this rejects a name listed twice, even
  // when the two differ only in capitals.
  for (size_t i = 1; i < fonts.size(); ++i)
    EXPECT_LT(_stricmp(fonts[i - 1].c_str(), fonts[i].c_str()), 0) << "sorted, each once: " << fonts[i];
}

// A quote in a family's name would end the choice early and break the description: such a
// family is not offered, and the others still are.
TEST_F(TreeMemberTest, AFontWhoseNameHoldsADoubleQuoteIsNotOffered) {
  TempFolder temp;
  // Declared after the folder and so destroyed before it, while the folder still exists. The plain
  // font is the counterpart: it shows that newly added fonts do reach the list, so the other one's
  // absence means something.
  TestFontFile quoted(temp, "Tavix\"Quote"), plain(temp, "TavixPlain");
  ASSERT_TRUE(quoted.AddPrivately());
  ASSERT_TRUE(plain.AddPrivately());
  // If the system did not list the family, its absence from the choices would prove nothing.
  ASSERT_TRUE(quoted.Listed()) << "the system lists the name as it is";
  std::string text;
  ASSERT_EQ(host::PageDescription(*host_, kPageClass, &text), dx::dxrOK);
  const std::vector<std::string> fonts = FontChoicesOf(text).fonts;
  EXPECT_TRUE(std::find(fonts.begin(), fonts.end(), plain.Family()) != fonts.end()) << plain.Family();
  // FontChoicesOf already reports a list that a stray quote has broken; this checks the names it
  // did split off.
  for (const std::string& font : fonts) EXPECT_EQ(font.find('"'), std::string::npos) << font;
}

}  // namespace
