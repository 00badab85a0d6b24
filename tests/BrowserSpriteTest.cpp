// The web-browser sprite on the stand-in stage, over the browser double: the member's properties
// passed on, Visible and Title, the commands and their failures, SetHint and SetImages, the
// PageChanging veto on both host roads, the member's notifications, the container following the
// sprite and the frame following edit mode, typed into with the session's own keys.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DXGraphics.h"
#include "BrowserFrameFixture.h"
#include "FakeBrowser.h"
#include "HostCast.h"
#include "HostGC.h"
#include "RealInput.h"
#include "StageSession.h"
#include "TestSupport.h"

using namespace testing_support;
using tavix::testing::FakeBrowserState;

namespace {

// The first descendant of parent of that window class, or 0.
HWND Descendant(HWND parent, const char* className) {
  struct Search {
    const char* name;
    HWND found;
  } search{className, nullptr};
  struct Visit {
    // EnumChildWindows visits grandchildren as well, so nested controls are found. Returning FALSE
    // ends the search, which makes the first match win; the names are compared without regard to
    // case.
    static BOOL CALLBACK Window(HWND window, LPARAM data) {
      auto* s = reinterpret_cast<Search*>(data);
      char name[64] = {};
      GetClassNameA(window, name, sizeof name);
      if (lstrcmpiA(name, s->name) != 0) return TRUE;
      s->found = window;
      return FALSE;
    }
  };
  // The parent must not be null: EnumChildWindows would then go through the top-level windows of
  // the desktop.
  EnumChildWindows(parent, &Visit::Window, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// IsWindowVisible is false as soon as a parent is hidden. The style tells a window's own state,
// also inside a hidden container.
bool HasVisibleStyle(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// A packed 24-bit DIB of width x height, column block k (24 pixels) in grey 10 * k.
std::vector<uint8_t> StripDIB(int width, int height) {
  const BITMAPINFOHEADER h = dx::DXDIBHeader(width, height, 24);
  // Rows of a DIB are padded to a multiple of four bytes: 170 pixels take 510 bytes and are stored
  // in 512, while 20 pixels take 60 and need no padding.
  const int row = (width * 3 + 3) & ~3;
  std::vector<uint8_t> dib(sizeof h + static_cast<size_t>(row) * height);
  std::memcpy(dib.data(), &h, sizeof h);
  // The rows are equal, so it does not matter that a DIB may be stored bottom row first. Column
  // 169 of a 170-pixel image lies in block 7 and gets grey 70.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) dib[sizeof h + static_cast<size_t>(y * row + x * 3 + c)] = static_cast<uint8_t>(10 * (x / 24));
  return dib;
}

// Tests begin in a playback session that is not yet playing; those about editing call Start(true)
// first. Sprite() then makes a member with its sprite and returns the state of the browser double
// behind it, through which a test reads the calls made and reports pages.
class BrowserSpriteTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("BrowserProbePlugin.x32"); }
  void SetUp() override {
    HostTest::SetUp();
    // A fatal failure in the base's SetUp returns from that function alone, so it has to be asked
    // for here before host_ is used.
    if (!HasFatalFailure()) Start(false);
  }
  void TearDown() override {
    // The session was built on the host, so it must end before the base takes the host down.
    session_.reset();
    HostTest::TearDown();
  }

  void Start(bool authoring) {
    // The old session ends before its successor is made, so that two never share the host.
    session_.reset();
    host::StageSession::Options options;
    options.authoring = authoring;
    options.width = 640;
    options.height = 480;
    // The road decides how scripts are reached: playback calls the handler and heeds its answer,
    // authoring sends the message without one.
    options.road = authoring ? host::SpriteRoad::Authoring : host::SpriteRoad::Playback;
    session_ = std::make_unique<host::StageSession>(*host_, options);
    ASSERT_TRUE(session_->Ready()) << "the stage needs a display";
    // Past the first frame, so that a sprite's begin is let through.
    session_->Frame(2);
  }

  // A member m<channel> (its Address given first when not empty) and its sprite at left 10, top
  // 20, 400 x 300, begun and imaged; the double behind it.
  FakeBrowserState* Sprite(int32_t channel = 1, const std::string& address = "") {
    const std::string name = "m" + std::to_string(channel);
    std::string error;
    EXPECT_TRUE(session_->NewMember(name, "TavixWebBrowser", &error)) << error;
    if (!address.empty()) {
      // Given before the sprite exists, so that the sprite finds the address when it begins
      // instead of being told of a change.
      EXPECT_EQ(session_->Member(name)->SetProp("Address", "\"" + address + "\""), dx::dxrOK);
    }
    // The rectangle is top, left, bottom, right: left 10 to 410 and top 20 to 320 make 400 x 300.
    EXPECT_TRUE(session_->PutSprite(channel, name, dx::HostRect{20, 10, 320, 410}, &error)) << error;
    // The begin event must come before the frame; it is the frame's image request that brings the
    // container onto the stage.
    session_->Event(channel, dx::seBeginSprite);
    session_->Frame();
    // The first double has index 0. Tests that put their sprite on the stage themselves are not
    // counted here, so a later call of Sprite() in the same test would return the wrong one.
    return Double(sprites_++);
  }
  // The double of the index-th sprite made since the plug-in was loaded.
  static FakeBrowserState* Double(int index) {
    using Fn = FakeBrowserState*(__cdecl*)(int);
    auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("BrowserProbePlugin.x32"), "BrowserProbeState")));
    // Null when the plug-in's export is not found. Tests over the system's browser control ignore
    // the result for that reason.
    return fn ? fn(index) : nullptr;
  }
  // A status other than the expected one is recorded, and the text is returned all the same.
  // Naming the expected status lets a test ask for a property that must be refused.
  std::string Get(const std::string& property, HRESULT expected = dx::dxrOK) {
    const auto r = session_->Get(1, property);
    EXPECT_EQ(r.status, expected) << property;
    return r.value;
  }
  HRESULT Set(const std::string& property, const std::string& value) { return session_->Set(1, property, value).status; }
  host::StageSession::Result Call(const std::string& function, const std::vector<std::string>& args = {}) {
    return session_->Call(1, function, args);
  }

  // function on sprite 1 with one string argument, whatever characters it holds.
  HRESULT CallWithText(const std::string& function, const std::string& text) {
    // The values are built directly, without the session's parsing of literals, so the text may
    // hold quotes. As in a script call, the sprite reference is the first argument, which is why
    // the count is 2 for one text.
    host::HostValues& values = host_->Values();
    host::OwnedValue sprite(values, values.NewSpriteRef(1));
    host::OwnedValue argument(values, values.NewString(text));
    dx::HostValue args[] = {*sprite, *argument};
    host::OwnedValue result(values);
    return session_->Actor(1)->CallFunction(values.Symbol(function), 2, args, result.Get());
  }
  // Searches below the stage window, so a container that stands under another parent is not found
  // and the result is null.
  HWND Container() { return Descendant(session_->Stage().Window(), "DXStageContainer"); }
  HWND Frame() { return Descendant(session_->Stage().Window(), "TavixWebBrowserFrame"); }
  HWND Part(const char* className) { return Descendant(Frame(), className); }
  std::string BoxText() {
    // Texts of 512 characters or more come back cut to 511. Tests with long addresses ask for the
    // length instead.
    char text[512] = {};
    GetWindowTextA(Part("ComboBox"), text, sizeof text);
    return text;
  }
  std::vector<std::string> AddressList() {
    HWND box = Part("ComboBox");
    std::vector<std::string> items;
    const LRESULT n = SendMessageA(box, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      char text[512] = {};
      // The message copies without knowing the buffer's size, so the length is asked first. An
      // entry too long for the buffer is listed as an empty text, which keeps the number of
      // entries right.
      if (SendMessageA(box, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
        SendMessageA(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }
  // The rectangle of a window in the stage window's coordinates.
  RECT OnStage(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // A null source window stands for the screen. The rectangle is passed as two points, its top
    // left and bottom right corners.
    MapWindowPoints(nullptr, session_->Stage().Window(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // Asks the frame as a tooltip control would when it is about to show: button 0 has command 100,
  // button 6 has 106. An answer may point into info itself, so it is copied to a string before
  // info is gone.
  std::string Hint(int button) {
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = nullptr;
    info.hdr.idFrom = static_cast<UINT_PTR>(100 + button);
    info.hdr.code = TTN_GETDISPINFOA;
    SendMessageA(Frame(), WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    return info.lpszText ? info.lpszText : "<none>";
  }
  int ImageCount() {
    auto list = reinterpret_cast<HIMAGELIST>(SendMessageA(Part("ToolbarWindow32"), TB_GETIMAGELIST, 0, 0));
    // An emptied list counts 0, so a tool bar without a list must give another number.
    return list ? ImageList_GetImageCount(list) : -1;
  }
  // An image request of sprite 1 at its first rectangle through window, with the movie playing
  // or not.
  void Image(HWND window, bool playing) {
    // Calls the sprite directly, past the session, so that a test can choose a window and a
    // playing state that do not match the session's own.
    HDC dc = GetDC(window);
    dx::ComPtr<host::HostGC> gc(new host::HostGC(dc, window));
    const dx::SpriteInfo info{dx::HostRect{20, 10, 320, 410}, {0, 0}, 0, {0, 0, 0}};
    const dx::PlayerState state{playing ? 1 : 0, {0, 0, 0}};
    EXPECT_EQ(session_->Actor(1)->Image(&info, &state, gc.Get()), dx::dxrOK);
    ReleaseDC(window, dc);
  }
  std::vector<std::string> HandlerLines() {
    std::vector<std::string> lines;
    // The road comes first, "call" or "send", so an expected line also tells which way the host
    // took.
    for (const auto& c : session_->Handlers().Calls()) lines.push_back(c.road + " " + host::HandlerRecorder::Line(c));
    return lines;
  }

  std::unique_ptr<host::StageSession> session_;
  // Goes on counting when Start makes a new session, because the doubles are numbered from the
  // loading of the plug-in.
  int sprites_ = 0;
};

// RECT belongs to the global namespace, so googletest's templates do not find this operator.
// Rectangles are therefore compared inside EXPECT_TRUE.
bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A set on the sprite goes to the member, whose notification then makes the sprite show or hide
// the bar. That is why the member's flag and the window are both checked.
TEST_F(BrowserSpriteTest, TheMembersPropertiesArePassedOnAndReachEverySprite) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  EXPECT_EQ(Get("ToolBarVisible"), "1");
  EXPECT_EQ(Get("Address"), "\"\"");
  EXPECT_TRUE(IsWindowVisible(Part("msctls_statusbar32")));
  ASSERT_EQ(Set("StatusBarVisible", "0"), dx::dxrOK);
  std::string value;
  ASSERT_EQ(session_->Member("m1")->GetProp("StatusBarVisible", &value), dx::dxrOK);
  EXPECT_EQ(value, "0") << "the member's own flag";
  EXPECT_FALSE(IsWindowVisible(Part("msctls_statusbar32"))) << "told by the member's notification";
  ASSERT_EQ(Set("ToolBarVisible", "0"), dx::dxrOK);
  ASSERT_EQ(Set("AddressBarVisible", "0"), dx::dxrOK);
  // With the tool bar and the address bar both off, the rebar holding them goes as well, so no
  // empty strip is left.
  EXPECT_FALSE(IsWindowVisible(Part("ReBarWindow32"))) << "neither bar of the rebar shows";
  EXPECT_EQ(Set("RightClickAllowed", "1"), dx::dxrOK);
  EXPECT_EQ(Get("RightClickAllowed"), "1");
}

TEST_F(BrowserSpriteTest, TitleIsThePagesAndCannotBeSet) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  EXPECT_EQ(Get("Title"), "\"\"");
  // The title is asked of the browser at the time of reading, so a change in the double shows
  // without any event in between.
  browser->locationName = L"A page";
  EXPECT_EQ(Get("Title"), "\"A page\"");
  EXPECT_EQ(Set("Title", "\"x\""), dx::dxrPropNotHandled);
  Get("Width2", dx::dxrPropNotHandled);
  EXPECT_EQ(Set("Width2", "1"), dx::dxrPropNotHandled);
}

TEST_F(BrowserSpriteTest, AHiddenBrowserStaysHiddenWhenTheStageWindowChanges) {
  ASSERT_TRUE(Sprite());
  EXPECT_EQ(Get("Visible"), "1");
  EXPECT_TRUE(IsWindowVisible(Container()));
  ASSERT_EQ(Set("Visible", "0"), dx::dxrOK);
  EXPECT_EQ(Get("Visible"), "0");
  // The handle is kept because the container is about to move under a parent where Container()
  // does not look.
  HWND container = Container();
  EXPECT_FALSE(IsWindowVisible(container));
  // The container is hidden already, so the frame's own style has to be asked to see that it was
  // hidden too.
  EXPECT_FALSE(HasVisibleStyle(Frame()));

  // An image request through another window of the stage.
  HWND other = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 640, 480, session_->Stage().MainWindow(),
                               nullptr, nullptr, nullptr);
  ASSERT_TRUE(other);
  Image(other, true);
  // The container changes its parent even while hidden, so it is in the right window when it is
  // shown again.
  EXPECT_EQ(GetParent(container), other);
  EXPECT_FALSE(IsWindowVisible(container)) << "no empty hole on the stage";

  ASSERT_EQ(Set("Visible", "1"), dx::dxrOK);
  EXPECT_TRUE(IsWindowVisible(container));
  EXPECT_TRUE(HasVisibleStyle(Descendant(container, "TavixWebBrowserFrame")));
  // The sprite goes first: destroying the window would destroy the container inside it while the
  // sprite still uses it.
  session_->RemoveSprite(1);
  DestroyWindow(other);
}

TEST_F(BrowserSpriteTest, TheContainerFollowsAVisibleSpriteOnly) {
  ASSERT_TRUE(Sprite());
  // The host gives top, left, bottom, right and Windows left, top, right, bottom, so the same
  // sprite reads 20, 10, 320, 410 there and 10, 20, 410, 320 here.
  EXPECT_TRUE(OnStage(Container()) == (RECT{10, 20, 410, 320}));
  session_->MoveSprite(1, dx::HostRect{40, 30, 240, 330});
  session_->Frame();
  EXPECT_TRUE(OnStage(Container()) == (RECT{30, 40, 330, 240}));
  RECT frame{};
  GetClientRect(Frame(), &frame);
  // The frame fills the container: 330 - 30 is 300 wide and 240 - 40 is 200 high.
  EXPECT_EQ(frame.right, 300);
  EXPECT_EQ(frame.bottom, 200);

  ASSERT_EQ(Set("Visible", "0"), dx::dxrOK);
  session_->MoveSprite(1, dx::HostRect{0, 0, 100, 100});
  session_->Frame();
  EXPECT_TRUE(OnStage(Container()) == (RECT{30, 40, 330, 240})) << "a hidden browser is not moved";
}

// Each command must cause exactly one browser call. The function name is Foward, as scripts have
// to write it. Print and SaveAs go through ExecWB with the standard command numbers 6 and 4; the
// last word is the file name, or none when the script gave no argument.
TEST_F(BrowserSpriteTest, CommandsReachTheBrowser) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  const struct {
    const char* function;
    std::vector<std::string> args;
    const char* call;
  } cases[] = {
      {"Back", {}, "GoBack"},          {"Foward", {}, "GoForward"},      {"Home", {}, "GoHome"},
      {"Print", {}, "ExecWB 6 0 none"}, {"Find", {}, "GoSearch"},         {"Stop", {}, "Stop"},
      {"Reload", {}, "Refresh"},       {"SaveAs", {}, "ExecWB 4 0 none"},
      {"SaveAs", {"\"C:\\page.htm\""}, "ExecWB 4 0 C:\\page.htm"},
  };
  for (const auto& c : cases) {
    // The double gathers its calls, so those of the row before must be gone for the comparison
    // below.
    browser->calls.clear();
    const auto r = Call(c.function, c.args);
    EXPECT_EQ(r.status, dx::dxrOK) << c.function;
    EXPECT_EQ(r.value, "<Void>") << c.function << ": no result";
    EXPECT_EQ(browser->calls, std::vector<std::string>{c.call}) << c.function;
  }
}

TEST_F(BrowserSpriteTest, BrowserFailuresMakeAllButBackFowardAndHomeUnhandled) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  // The double's operations behind these commands all fail at once. Back, Foward and Home swallow
  // the failure and count as handled; the others turn it into an unhandled function.
  for (const char* op : {"GoBack", "GoForward", "GoHome", "GoSearch", "Refresh", "Stop", "ExecWB"})
    browser->failures[op] = E_FAIL;
  const struct {
    const char* function;
    HRESULT status;
  } cases[] = {{"Back", dx::dxrOK},          {"Foward", dx::dxrOK},         {"Home", dx::dxrOK},
               {"Stop", dx::dxrFuncNotHandled}, {"Reload", dx::dxrFuncNotHandled}, {"Find", dx::dxrFuncNotHandled},
               {"Print", dx::dxrFuncNotHandled}, {"SaveAs", dx::dxrFuncNotHandled}};
  for (const auto& c : cases) EXPECT_EQ(Call(c.function).status, c.status) << c.function;
}

// SetImages needs both a member and a cast, so one argument is not enough. Forward is not a
// function under that spelling, and Title is a property, not a function. None of these may reach
// the browser or touch the hints.
TEST_F(BrowserSpriteTest, CommandsWithoutTheirArgumentsAreNotHandled) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  const struct {
    const char* function;
    std::vector<std::string> args;
  } cases[] = {{"SetHint", {}}, {"SetImages", {}}, {"SetImages", {"1"}}, {"Save", {}}, {"Forward", {}}, {"Title", {}}};
  for (const auto& c : cases) EXPECT_EQ(Call(c.function, c.args).status, dx::dxrFuncNotHandled) << c.function;
  EXPECT_TRUE(browser->calls.empty());
  for (int b = 0; b < 7; ++b) EXPECT_NE(Hint(b), "") << "hints kept";
}

TEST_F(BrowserSpriteTest, SetHintGivesTheButtonsTheirHintsInOrder) {
  ASSERT_TRUE(Sprite());
  const std::vector<std::string> designed{"Back", "Foward", "Stop", "Home", "Reload", "Find", "Print"};
  for (int b = 0; b < 7; ++b) EXPECT_EQ(Hint(b), designed[b]);
  // The texts as a script builds them with QUOTE; the stand-in's literals have no quote in a string.
  std::string hundredThousand = "[";
  // The pieces are four characters long, so after the opening bracket 25000 of them make 100001.
  // Cut to 99999 and closed with a bracket, the text is 100000 long, and its last string has lost
  // its closing quote. The first seven must still be read.
  for (int i = 0; hundredThousand.size() < 99999; ++i) hundredThousand += "\"" + std::to_string(i % 10) + "\",";
  hundredThousand.resize(99999);
  hundredThousand += "]";
  const struct {
    std::string text;
    std::vector<std::string> hints;
  } cases[] = {
      {R"(["a","b"])", {"a", "b", "Stop", "Home", "Reload", "Find", "Print"}},
      {R"(["a, b","c"])", {"a", " b", "c", "Home", "Reload", "Find", "Print"}},
      {R"(["1","2","3","4","5","6","7","8"])", {"1", "2", "3", "4", "5", "6", "7"}},
      {"", {"", "2", "3", "4", "5", "6", "7"}},
      {hundredThousand, {"0", "1", "2", "3", "4", "5", "6"}},
  };
  // The rows work on the same buttons, and a button without a new text keeps its hint. A comma
  // inside quotes separates too: "a, b" gives two hints, so c falls to the third button. An eighth
  // string has no button and is dropped, and the empty text clears the first hint alone.
  for (const auto& c : cases) {
    EXPECT_EQ(CallWithText("SetHint", c.text), dx::dxrOK) << c.text.substr(0, 40);
    std::vector<std::string> hints;
    for (int b = 0; b < 7; ++b) hints.push_back(Hint(b));
    EXPECT_EQ(hints, c.hints) << c.text.substr(0, 40);
  }
  // A known text first, so that the emptying by the number 5 below can be seen.
  CallWithText("SetHint", R"(["x"])");
  const auto r = Call("SetHint", {"5"});
  EXPECT_EQ(r.status, dx::dxrOK);
  EXPECT_EQ(r.value, "<Void>");
  EXPECT_EQ(Hint(0), "") << "not a string: the empty text";
}

TEST_F(BrowserSpriteTest, SetImagesCutsABitmapMembersImage) {
  ASSERT_TRUE(Sprite());
  EXPECT_EQ(ImageCount(), 7) << "the designed pictures";
  host::HostCast& images = session_->Movie().AppendCast("Images");
  // The appended cast is the last one, so the number of casts is also its number.
  const std::string cast = std::to_string(session_->Movie().CastCount());
  // The count is the whole pieces of 24 pixels: 170 gives 7 with 2 pixels dropped, 20 gives none,
  // 48 gives 2. The fourth member has no image.
  images.AddMember(1, "wide", "bitmap")->SetImage(StripDIB(170, 24));
  images.AddMember(2, "narrow", "bitmap")->SetImage(StripDIB(20, 24));
  images.AddMember(3, "tall", "bitmap")->SetImage(StripDIB(48, 30));
  images.AddMember(4, "empty", "bitmap");
  // The rows follow one another on one tool bar, and the clearing rows make a later 7 or 2 a real
  // change. A negative number or an empty name takes the pictures away and succeeds. A member
  // without an image, or one that is not found, returns 0 and changes nothing; so do the float 1.0
  // and the symbol #Images. The narrow image is loaded, so it returns 1, though no whole piece
  // fits.
  const struct {
    std::vector<std::string> args;
    const char* result;
    int images;
  } cases[] = {
      {{"1", cast}, "1", 7},
      {{"-1", "1"}, "1", 0},
      {{"\"tall\"", "\"Images\""}, "1", 2},
      {{"\"\"", "\"x\""}, "1", 0},
      {{"3", cast}, "1", 2},
      {{"1", "-1"}, "1", 0},
      {{"\"narrow\"", cast}, "1", 0},
      {{"1", cast}, "1", 7},
      // Nothing to be had: the pictures stay.
      {{"9", cast}, "0", 7},
      {{"1", "99"}, "0", 7},
      {{"\"wide\"", "\"Nowhere\""}, "0", 7},
      {{"1.0", cast}, "0", 7},
      {{"1", "#Images"}, "0", 7},
      {{"4", cast}, "0", 7},
  };
  for (const auto& c : cases) {
    const auto r = Call("SetImages", c.args);
    EXPECT_EQ(r.status, dx::dxrOK) << c.args[0] << ", " << c.args[1];
    EXPECT_EQ(r.value, c.result) << c.args[0] << ", " << c.args[1];
    EXPECT_EQ(ImageCount(), c.images) << c.args[0] << ", " << c.args[1];
  }
  // The host's image blocks: the fixture's end finds none left.
}

// Saving needs a document that can be persisted and a save that succeeds; otherwise the result is
// 0. The function counts as handled either way, so a script must look at the result, not expect an
// error.
TEST_F(BrowserSpriteTest, SaveWritesTheDocumentWhenItCan) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  EXPECT_EQ(Call("Save", {"\"C:\\a.htm\""}).value, "0") << "no document";
  const struct {
    bool persistable;
    HRESULT status;
    const char* result;
    size_t saves;
  } cases[] = {{false, S_OK, "0", 0}, {true, E_FAIL, "0", 1}, {true, S_OK, "1", 1}};
  for (const auto& c : cases) {
    // The log is shared with the document, so the test can read it whatever the sprite does with
    // the document.
    auto log = std::make_shared<tavix::testing::FakeDocumentLog>();
    browser->document = tavix::testing::MakeFakeDocument(c.persistable, c.status, log);
    const auto r = Call("Save", {"\"C:\\a.htm\""});
    EXPECT_EQ(r.status, dx::dxrOK);
    EXPECT_EQ(r.value, c.result) << c.persistable << " " << c.status;
    // A document that cannot be persisted is not asked to save, while one that fails has been
    // asked once.
    ASSERT_EQ(log->saves.size(), c.saves);
    if (c.saves) {
      EXPECT_EQ(log->saves[0].first, L"C:\\a.htm");
      EXPECT_EQ(log->saves[0].second, FALSE) << "the document does not take the name";
    }
    browser->document.Reset();
  }
}

// Report returns whether the page was cancelled. A nonzero number cancels, negative ones included,
// and so does a symbol. 1.5 cancels and 0.5 does not, so a fraction alone is not a true answer; a
// string or no answer lets the page load.
TEST_F(BrowserSpriteTest, PageChangingAsksTheScriptsAndATrueAnswerCancels) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  EXPECT_FALSE(browser->Report(L"file:///C:/a.html")) << "no answer: go ahead";
  EXPECT_EQ(HandlerLines(), std::vector<std::string>{"call PageChanging((sprite 1), \"file:///C:/a.html\")"});
  EXPECT_EQ(BoxText(), "file:///C:/a.html");
  const struct {
    const char* answer;
    bool cancels;
  } cases[] = {{"1", true},  {"-5", true},     {"#stop", true}, {"1.5", true}, {"0", false},
               {"0.5", false}, {"\"yes\"", false}, {"", false}};
  for (const auto& c : cases) {
    session_->Handlers().SetResult("PageChanging", c.answer);
    EXPECT_EQ(browser->Report(L"file:///C:/b.html"), c.cancels) << c.answer;
    // A cancelled page must not reach the address box, which then still shows the page before it.
    EXPECT_EQ(BoxText(), c.cancels ? "file:///C:/a.html" : "file:///C:/b.html") << c.answer;
    // Brings the box back to a.html for the next row. Where the answer cancels, this report is
    // cancelled too, but the box has not left a.html.
    browser->Report(L"file:///C:/a.html");
  }
}

// The authoring road sends the message without the sprite reference and gets no answer back. The
// result set here would cancel the page in playback; here it has no effect.
TEST_F(BrowserSpriteTest, WhileAuthoringPageChangingIsSentAndCannotCancel) {
  Start(true);
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  session_->Handlers().SetResult("PageChanging", "1");
  EXPECT_FALSE(browser->Report(L"file:///C:/a.html"));
  EXPECT_EQ(HandlerLines(), std::vector<std::string>{"send PageChanging(\"file:///C:/a.html\")"});
}

TEST_F(BrowserSpriteTest, AnAddressSetWhilePlayingIsLoaded) {
  FakeBrowserState* browser = Sprite(1, "file:a.html");
  ASSERT_TRUE(browser);
  EXPECT_EQ(BoxText(), "file:a.html");
  // The address is put into the box when the sprite begins, but the browser is left alone until
  // the movie plays.
  EXPECT_TRUE(browser->calls.empty()) << "nothing is loaded before play starts";
  session_->Play();
  EXPECT_EQ(browser->calls, std::vector<std::string>{"Navigate file:a.html"});
  browser->calls.clear();
  // While playing, a set on the sprite goes through the member and comes back as a navigation at
  // once, with the box updated.
  ASSERT_EQ(Set("Address", "\"file:b.html\""), dx::dxrOK);
  EXPECT_EQ(browser->calls, std::vector<std::string>{"Navigate file:b.html"});
  EXPECT_EQ(BoxText(), "file:b.html");

  // All settings again, without a navigation.
  browser->calls.clear();
  ASSERT_EQ(session_->Member("m1")->SetProp("Address", "\"file:c.html\""), dx::dxrOK);
  browser->calls.clear();
  // Moves the box away from the member's address, so that the refresh below has something to put
  // back.
  browser->Report(L"file:elsewhere.html");
  // Code 1000 applies the member's settings again. The box returns to c.html, and the page is not
  // loaded a second time.
  EXPECT_EQ(session_->Actor(1)->Notify(1000, 0), dx::dxrOK);
  EXPECT_EQ(BoxText(), "file:c.html");
  EXPECT_TRUE(browser->calls.empty());
  // A code the sprite does not know is accepted, not reported as an error.
  EXPECT_EQ(session_->Actor(1)->Notify(1234, 0), dx::dxrOK);
}

TEST_F(BrowserSpriteTest, AnAddressSetWhileEditingWaitsForPlayAndTheBoxLoads) {
  Start(true);
  FakeBrowserState* browser = Sprite(1, "file:a.html");
  ASSERT_TRUE(browser);
  ASSERT_EQ(Set("Address", "\"file:b.html\""), dx::dxrOK);
  EXPECT_EQ(Get("Address"), "\"file:b.html\"");
  // The member holds b.html already, as the read above shows, while the sprite's box still has the
  // address it began with.
  EXPECT_EQ(BoxText(), "file:a.html") << "neither the box nor the page changes while editing";
  EXPECT_TRUE(browser->calls.empty());
  session_->Play();
  // What is loaded at play start is the text in the box, so a.html, and not the member's newer
  // address.
  EXPECT_EQ(browser->calls, std::vector<std::string>{"Navigate file:a.html"});
}

// A frame that took input while editing would swallow the clicks meant for the stage. Its state
// follows Play and Stop, and plain frames in between must not change it.
TEST_F(BrowserSpriteTest, TheFrameTakesInputOnlyWhileTheMoviePlays) {
  Start(true);
  ASSERT_TRUE(Sprite());
  EXPECT_FALSE(IsWindowEnabled(Frame())) << "edit mode";
  session_->Play();
  EXPECT_TRUE(IsWindowEnabled(Frame())) << "a preview in the authoring environment";
  session_->Frame();
  EXPECT_TRUE(IsWindowEnabled(Frame()));
  session_->Stop();
  EXPECT_FALSE(IsWindowEnabled(Frame())) << "after Stop";
  session_->Frame();
  EXPECT_FALSE(IsWindowEnabled(Frame()));
  // A drawing that finds the movie playing without a play start before it.
  Image(session_->Stage().Window(), true);
  // The image request carries the playing state as well, so the frame is put right even when no
  // play or stop event came first.
  EXPECT_TRUE(IsWindowEnabled(Frame()));
  Image(session_->Stage().Window(), false);
  EXPECT_FALSE(IsWindowEnabled(Frame()));
}

// With the user's own mouse and keys: a disabled window keeps the focus of its children, and
// the keys would still reach the address box.
TEST_F(BrowserSpriteTest, TypingIntoTheAddressBoxNavigatesOnlyWhileTheMoviePlays) {
  Start(true);
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  HWND stage = session_->Stage().Window();
  // Real keys go to the foreground window, so the stage's top-level window has to be that one.
  SetForegroundWindow(GetAncestor(stage, GA_ROOT));
  session_->Play();
  // Play start navigates with whatever the box holds, here the empty text. This first entry stays
  // in the lists compared below.
  ASSERT_EQ(browser->calls, std::vector<std::string>{"Navigate "}) << "the empty box, at play start";
  HWND edit = Part("Edit");
  RECT box{};
  GetWindowRect(edit, &box);
  const POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  MoveCursor(at);
  SendMouse(MOUSEEVENTF_LEFTDOWN, at);
  SendMouse(MOUSEEVENTF_LEFTUP, at);
  // Mouse input arrives through the message queue, so the focus changes only once messages have
  // been pumped.
  PumpUntil([&] { return GetFocus() == edit; });
  ASSERT_EQ(GetFocus(), edit) << "the box takes a click while playing";
  // A key and Enter, then a wait for a navigation.
  const auto type = [&](WORD key) {
    // The count from before the keys is the mark to wait for. When nothing navigates, the wait
    // runs out after its limit of 1000, and the caller compares the calls.
    const size_t before = browser->calls.size();
    SendKey(key);
    SendKey(VK_RETURN);
    PumpUntil([&] { return browser->calls.size() > before; }, 1000);
  };
  // A key without Shift types a small letter, hence the x in the address.
  type('X');
  EXPECT_EQ(browser->calls, (std::vector<std::string>{"Navigate ", "Navigate x"}));

  session_->Stop();
  // Disabling the frame is not enough, as its edit box would keep the focus and the keys. The
  // focus has to move to the stage.
  EXPECT_EQ(GetFocus(), stage) << "the focus left the disabled frame";
  const std::vector<std::string> calls = browser->calls;
  type('Y');
  EXPECT_EQ(browser->calls, calls) << "typing while editing navigates nothing";
  // The Y did not even reach the box, so it was not merely Enter that was ignored.
  EXPECT_EQ(BoxText(), "x");
}

// Steps through what Sprite() does in one go, to look at the states in between: Visible reads 1
// from the begin event on, though the container appears on the stage with the first image request.
TEST_F(BrowserSpriteTest, ANewSpriteIsDrawnDirectlyAndVisibleBeforeItsContainerShows) {
  std::string error;
  ASSERT_TRUE(session_->NewMember("m1", "TavixWebBrowser", &error)) << error;
  ASSERT_TRUE(session_->PutSprite(1, "m1", dx::HostRect{20, 10, 320, 410}, &error)) << error;
  dx::SpriteCaps caps{};
  ASSERT_EQ(session_->Actor(1)->GetCaps(&caps), dx::dxrOK);
  EXPECT_EQ(caps.field1, 234);
  EXPECT_EQ(caps.field2, 0);
  EXPECT_EQ(caps.field4, 2) << "never offscreen";
  session_->Event(1, dx::seBeginSprite);
  EXPECT_EQ(Get("Visible"), "1");
  EXPECT_EQ(Container(), nullptr) << "still under the host's main window, hidden";
  session_->Frame();
  EXPECT_TRUE(IsWindowVisible(Container()));
}

TEST_F(BrowserSpriteTest, WhileEditingClicksOnTheBrowserReachTheStage) {
  Start(true);
  ASSERT_TRUE(Sprite());
  session_->Stage().ClearReceived();
  // The container gets the click in its own coordinates. With the sprite at left 10 and top 20,
  // the point 5, 7 becomes 15, 27 on the stage.
  EXPECT_EQ(SendMessageA(Container(), WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(5, 7)), 1);
  ASSERT_EQ(session_->Stage().Received().size(), 1u);
  EXPECT_EQ(session_->Stage().Received()[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(session_->Stage().Received()[0].lParam, MAKELPARAM(15, 27)) << "in stage coordinates";
  // A window that answers HTTRANSPARENT is passed over in hit testing, so the mouse goes to what
  // lies under it.
  EXPECT_EQ(SendMessageA(Container(), WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

TEST_F(BrowserSpriteTest, TheStageCaptureShowsTheFrameUntilItIsHidden) {
  // A colour that the frame does not show, so that a pixel can be assigned to the stage or the
  // frame by its colour.
  session_->Stage().SetColor(RGB(0, 128, 0));
  ASSERT_TRUE(Sprite());
  TempFolder folder;
  // Pixels of the capture in the sprite's rectangle that are not the stage's colour.
  auto covered = [&](const char* name) {
    const std::string file = folder.File(name);
    EXPECT_TRUE(session_->Stage().Capture(file));
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return -1;
    // The file has 54 bytes of headers and 480 rows of 1920 bytes, 921654 in total. A shorter file
    // gives -1, which matches neither of the counts expected below.
    std::vector<uint8_t> bytes(54 + static_cast<size_t>((640 * 3 + 3) & ~3) * 480);
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (read != bytes.size()) return -1;
    int count = 0;
    for (int y = 20; y < 320; ++y)
      for (int x = 10; x < 410; ++x) {
        // The rows are stored from the bottom up, so stage row 20 is row 459 of the file. A pixel
        // is blue, green, red; the stage's green is 0, 128, 0.
        const uint8_t* p = &bytes[54 + static_cast<size_t>(479 - y) * ((640 * 3 + 3) & ~3) + 3 * static_cast<size_t>(x)];
        count += !(p[0] == 0 && p[1] == 128 && p[2] == 0);
      }
    return count;
  };
  EXPECT_EQ(covered("shown.bmp"), 400 * 300) << "the frame covers its rectangle";
  ASSERT_EQ(Set("Visible", "0"), dx::dxrOK);
  session_->Frame();
  EXPECT_EQ(covered("hidden.bmp"), 0) << "the stage shows through";
}

TEST_F(BrowserSpriteTest, APageChangingHandlerThatEndsItsSpriteLeavesNothingBehind) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  // The sprite is removed in the middle of the browser's own event. Its objects must outlast the
  // handler, because control still has to return through them.
  session_->Handlers().SetAction("PageChanging", [this] { session_->RemoveSprite(1); });
  session_->Handlers().SetResult("PageChanging", "1");
  browser->Report(L"file:///C:/a.html");
  // The double's state can still be read after the sprite has gone, which is how the closing is
  // seen.
  EXPECT_TRUE(browser->closed) << "the sprite ended once the handler returned";
  EXPECT_EQ(Container(), nullptr);
  EXPECT_EQ(session_->Actor(1), nullptr);
}

// The same ending by a second way in: Enter starts the navigation inside the edit box's message
// handling, so the window the key came to is destroyed while its message is still being dealt
// with.
TEST_F(BrowserSpriteTest, APageChangingHandlerMayEndItsSpriteFromReturnInTheAddressBox) {
  Start(false);
  session_->Play();
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  // Only direct children of the combo box are searched, which gives its own edit field.
  HWND box = FindWindowExA(Part("ComboBox"), nullptr, "Edit", nullptr);
  ASSERT_NE(box, nullptr);
  SetWindowTextA(Part("ComboBox"), "file:///C:/a.html");
  bool heard = false;
  session_->Handlers().SetAction("PageChanging", [&] {
    heard = true;
    session_->RemoveSprite(1);
  });
  // The key as the user's comes: dispatched by the thread's loop, outside any host call.
  PostMessageA(box, WM_KEYDOWN, VK_RETURN, 0);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_TRUE(heard);
  EXPECT_EQ(Container(), nullptr);
  EXPECT_EQ(session_->Actor(1), nullptr);
}

TEST_F(BrowserSpriteTest, ARemovedSpriteTakesItsWindowsAndBrowser) {
  FakeBrowserState* browser = Sprite();
  ASSERT_TRUE(browser);
  session_->RemoveSprite(1);
  EXPECT_TRUE(browser->closed);
  EXPECT_EQ(Container(), nullptr);
}

// The same sprite over the system's browser control. No page renders here (no HTML engine), so
// only file: pages the test writes are navigated; the control reports them as file paths.
class SystemBrowserSpriteTest : public BrowserSpriteTest {
 protected:
  // The real plug-in instead of the one with the double, so there is no state to look into; these
  // tests judge by the script handlers and the windows.
  std::string PluginFile() const override { return PluginPath("TavixWebBrowser.x32"); }
  std::string Page(const std::string& name) {
    // The path is returned even if the file could not be written. The waits for a navigation would
    // then be what fails.
    const std::string path = folder_.File(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
      std::fputs("<html><body>page</body></html>", f);
      std::fclose(f);
    }
    return path;
  }
  size_t PageChangings() {
    size_t n = 0;
    // The comparison counts as 1 or 0, so calls of other handlers add nothing.
    for (const auto& c : session_->Handlers().Calls()) n += c.handler == "PageChanging";
    return n;
  }

  // Outlives the session, which TearDown ends before the fixture's members are destroyed, so the
  // pages are still there while the browser runs.
  TempFolder folder_;
};

TEST_F(SystemBrowserSpriteTest, PlayStartLoadsTheAddressAndATrueAnswerKeepsThePage) {
  const std::string a = Page("a.html"), b = Page("b.html");
  Sprite(1, a);
  EXPECT_EQ(PageChangings(), 0u) << "nothing loads while the movie stands";
  session_->Play();
  // The control navigates on its own time, so messages are pumped until the handler is heard, with
  // a limit of 20000.
  ASSERT_TRUE(tavix::testing::PumpUntil([&] { return PageChangings() >= 1; }, 20000));
  // Waited for separately, because the handler is asked before the page goes ahead and enters the
  // list.
  ASSERT_TRUE(tavix::testing::PumpUntil([&] { return AddressList().size() == 1; }, 20000));
  EXPECT_EQ(AddressList(), std::vector<std::string>{a});

  // Set before the address, so that the answer is ready when the control asks about the second
  // page.
  session_->Handlers().SetResult("PageChanging", "1");
  ASSERT_EQ(Set("Address", "\"" + b + "\""), dx::dxrOK);
  ASSERT_TRUE(tavix::testing::PumpUntil([&] { return PageChangings() >= 2; }, 20000));
  // Time for a page that was wrongly let through to enter the list; without it the check below
  // could pass too early.
  tavix::testing::Pump(300);
  EXPECT_EQ(session_->Handlers().Calls().back().args.back(), "\"" + b + "\"");
  EXPECT_EQ(BoxText(), b) << "the box keeps the text the sprite gave it";
  EXPECT_EQ(AddressList(), std::vector<std::string>{a}) << "only pages that went ahead enter the list";
}

// No page is loaded, so the control refuses Find, Reload and Print, and those become unhandled.
// Back and Foward count as handled whatever the browser says. Save finds no document to write and
// returns 0, and the title is empty.
TEST_F(SystemBrowserSpriteTest, CommandsADocumentlessControlRefuses) {
  Sprite();
  const struct {
    const char* function;
    HRESULT status;
    const char* value;
  } cases[] = {
      {"Back", dx::dxrOK, "<Void>"},          {"Foward", dx::dxrOK, "<Void>"},
      {"Stop", dx::dxrOK, "<Void>"},          {"Find", dx::dxrFuncNotHandled, "<Void>"},
      {"Reload", dx::dxrFuncNotHandled, "<Void>"}, {"Print", dx::dxrFuncNotHandled, "<Void>"},
  };
  for (const auto& c : cases) {
    const auto r = Call(c.function);
    EXPECT_EQ(r.status, c.status) << c.function;
    EXPECT_EQ(r.value, c.value) << c.function;
  }
  EXPECT_EQ(Call("Save", {"\"" + folder_.File("saved.htm") + "\""}).value, "0");
  EXPECT_EQ(Get("Title"), "\"\"");
}

// Past 2,104 characters a file: address overflows the control's URL parsing and ends the host.
TEST_F(SystemBrowserSpriteTest, AddressesLongerThanTheSystemTakesAreRefusedOnEveryRoad) {
  // The prefix is 11 characters long, so the result has exactly the length asked for. The length
  // must be at least 11; below that the subtraction would wrap round.
  const auto address = [](size_t length) { return "file:///C:/" + std::string(length - 11, 'x'); };
  // A member saved with the longest address its data holds.
  const std::string stored = address(65535);
  host::StoredMember data;
  // Three shown bars and the length word 0xFFFF, which is 65535 and matches the characters
  // appended next.
  data.props = {1, 1, 1, 0xFF, 0xFF};
  data.props.insert(data.props.end(), stored.begin(), stored.end());
  std::string error;
  ASSERT_TRUE(session_->NewMember("m1", "TavixWebBrowser", &error)) << error;
  ASSERT_EQ(session_->Member("m1")->Load(data), dx::dxrOK);
  ASSERT_TRUE(session_->PutSprite(1, "m1", dx::HostRect{20, 10, 320, 410}, &error)) << error;
  session_->Event(1, dx::seBeginSprite);
  session_->Frame();
  ASSERT_EQ(GetWindowTextLengthA(Part("ComboBox")), 65535);
  const auto status = [&] {
    char text[256] = {};
    SendMessageA(Part("msctls_statusbar32"), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return std::string(text);
  };
  // Kept to compare with later: a refused address must not show up in the status bar either.
  const std::string statusBefore = status();

  // Three ways in, with three lengths above the 2083 characters that are taken: the stored 65535
  // at play start, 2084 set by script and 2105 typed. After each the messages are pumped, so that
  // a late navigation would be noticed.
  session_->Play();  // the stored address, at play start
  tavix::testing::Pump(500);
  host::StoredMember saved;
  ASSERT_EQ(session_->Member("m1")->Save(&saved), dx::dxrOK);
  EXPECT_EQ(saved.props, data.props) << "the stored data keeps it";
  const std::string playing = address(2084);
  // Refusing the page does not refuse the property: the set succeeds, and the member keeps the
  // long address, as checked below.
  ASSERT_EQ(Set("Address", "\"" + playing + "\""), dx::dxrOK);  // set while playing
  tavix::testing::Pump(500);
  const std::string typed = address(2105);
  SetWindowTextA(Part("ComboBox"), typed.c_str());
  SendMessageA(Part("Edit"), WM_KEYDOWN, VK_RETURN, 0);  // Enter in the address box
  tavix::testing::Pump(500);

  EXPECT_EQ(PageChangings(), 0u);
  EXPECT_EQ(status(), statusBefore);
  EXPECT_TRUE(AddressList().empty());
  EXPECT_EQ(Get("Address"), "\"" + playing + "\"") << "the member keeps its address";

  // The host is alive, and the control takes the longest address the system does.
  const std::string a = Page("a.html");
  // An ordinary page still loads after the three refusals. It also makes sure there is a recorded
  // call for the wait at the end, which looks at the last one.
  ASSERT_EQ(Set("Address", "\"" + a + "\""), dx::dxrOK);
  ASSERT_TRUE(tavix::testing::PumpUntil([&] { return AddressList().size() == 1; }, 20000));
  EXPECT_EQ(AddressList(), std::vector<std::string>{a});
  // One character less than the address refused above, so both sides of the limit are tested. It
  // is enough that the scripts are asked about it; the page does not have to exist.
  const std::string longest = address(2083);
  SetWindowTextA(Part("ComboBox"), longest.c_str());
  SendMessageA(Part("Edit"), WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(tavix::testing::PumpUntil(
      [&] { return session_->Handlers().Calls().back().args.back() == "\"" + longest + "\""; }, 20000));
}

TEST_F(SystemBrowserSpriteTest, ASpriteRemovedWithANavigationPendingEndsCleanly) {
  const std::string a = Page("a.html"), b = Page("b.html");
  Sprite(1, a);
  session_->Play();
  ASSERT_TRUE(tavix::testing::PumpUntil([&] { return PageChangings() >= 1; }, 20000));
  ASSERT_EQ(Set("Address", "\"" + b + "\""), dx::dxrOK);
  // No messages are pumped between the set and the removal, so the navigation is still under way
  // when the sprite goes.
  session_->RemoveSprite(1);
  // Lets whatever the control had queued arrive after its windows are gone, which is when a
  // leftover reference to the sprite would do harm.
  tavix::testing::Pump(500);
  EXPECT_EQ(Container(), nullptr);
}

}  // namespace
