// The browser frame on the browser double: address box and list, events, buttons and commands,
// bars, and the frame's lifetime against its parent and the movie's handlers.
#include <windows.h>
#include <commctrl.h>
#include <exdisp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BrowserFrameFixture.h"
#include "BrowserText.h"
#include "FakeBrowser.h"
#include "FrameWeb.h"
#include "ImportPatch.h"

namespace tavix::testing {
namespace {

using Strings = std::vector<std::string>;

// The window's own visibility: the test parent is never shown, to keep Wine off the X server.
bool Shows(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Runs the frame against a fake browser. The test and the factory share state_, so it outlives the
// frame and tests can still read closed or calls once frame_ is gone. The handler set here answers
// true, a veto, for a URL containing "veto" and logs each URL it is asked about in asked_. Several
// tests call TearDown and SetUp themselves to start a loop pass afresh; that renews state_ and
// frame_ but does not clear asked_.
class BrowserFrameTest : public ParentWindowTest {
 protected:
  void SetUp() override {
    ParentWindowTest::SetUp();
    state_ = std::make_shared<FakeBrowserState>();
    frame_ = std::make_unique<TFrameWeb>(parent_, FakeBrowserFactory(state_));
    frame_->SetPageChanging([this](const std::string& url) {
      asked_.push_back(url);
      return url.find("veto") != std::string::npos;
    });
  }
  void TearDown() override {
    // The frame goes before its parent's window. Tests that already destroyed the frame leave a
    // null pointer here, for which reset does nothing.
    frame_.reset();
    ParentWindowTest::TearDown();
  }

  HWND Edit() const {
    COMBOBOXINFO info = {};
    // GetComboBoxInfo fails unless the size is filled in, and Edit would then answer null.
    info.cbSize = sizeof info;
    GetComboBoxInfo(frame_->URLs(), &info);
    return info.hwndItem;
  }
  // As the user does: the text typed into the box, then Enter.
  void Type(const std::string& text) {
    SetWindowTextA(frame_->URLs(), text.c_str());
    // Sent straight to the edit control inside the combo box, so the frame has handled the Enter
    // key by the time Type returns, without any message loop.
    SendMessageA(Edit(), WM_KEYDOWN, VK_RETURN, 0);
  }
  void Click(FrameButton button) {
    // This is the notification a tool bar sends its parent for a click. Sending it directly
    // bypasses the tool bar, so whether the button is enabled plays no part.
    SendMessageA(frame_->Handle(), WM_COMMAND, MAKEWPARAM(TFrameWeb::ButtonId(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(frame_->ToolBar()));
  }
  bool ButtonEnabled(FrameButton button) const {
    return SendMessageA(frame_->ToolBar(), TB_ISBUTTONENABLED, TFrameWeb::ButtonId(button), 0) != 0;
  }
  std::string StatusText() const {
    char text[256] = {};
    // SB_GETTEXTA takes no buffer size, so the texts used in these tests must stay below 256
    // characters.
    SendMessageA(frame_->StatusBar(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return text;
  }

  std::shared_ptr<FakeBrowserState> state_;
  std::unique_ptr<TFrameWeb> frame_;
  Strings asked_;
};

TEST_F(BrowserFrameTest, TypedAddressesGoToTheTopOfTheListOnceWheneverTheBrowserReports) {
  struct Step {
    const char* typed;
    Strings list;
  };
  // The steps build on one another. After a and b the list is b, a. Typing A.HTML matches a
  // regardless of case, so the list becomes a, b with the old spelling, while the box keeps the
  // capitals. Typing a again finds it already on top and changes nothing.
  const Step steps[] = {
      {"file:///C:/a.html", {"file:///C:/a.html"}},
      {"file:///C:/b.html", {"file:///C:/b.html", "file:///C:/a.html"}},
      // Other letter case: the entry moves up with its own text; the box shows the reported URL.
      {"FILE:///C:/A.HTML", {"file:///C:/a.html", "file:///C:/b.html"}},
      {"file:///C:/a.html", {"file:///C:/a.html", "file:///C:/b.html"}},
  };
  for (const bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "reported inside Navigate" : "reported after Navigate");
    TearDown();
    SetUp();
    state_->reportInsideNavigate = inside;
    for (const Step& step : steps) {
      Type(step.typed);
      // With reportInsideNavigate off, the test delivers the browser's event itself once Navigate
      // has returned. The frame must remember until then that the address was typed.
      if (!inside) state_->Report(ToWide(step.typed));
      EXPECT_EQ(state_->calls.back(), std::string("Navigate ") + step.typed);
      EXPECT_EQ(frame_->AddressList(), step.list);
      EXPECT_EQ(frame_->AddressText(), step.typed);
      EXPECT_EQ(asked_.back(), step.typed);
    }
  }
}

TEST_F(BrowserFrameTest, FollowedLinksAndFramesSetOnlyTheBoxTextToTheLastThatWentAhead) {
  Type("file:///C:/page.html");
  ASSERT_EQ(frame_->AddressList(), Strings{"file:///C:/page.html"});
  // Report answers whether the navigation was cancelled: false for frame1, true for the vetoed
  // frame2. Both are asked about, but only frame1 reaches the box, and neither enters the list
  // because nobody typed them.
  EXPECT_FALSE(state_->Report(L"file:///C:/frame1.html"));
  EXPECT_TRUE(state_->Report(L"file:///C:/veto-frame2.html"));
  EXPECT_EQ(asked_, (Strings{"file:///C:/page.html", "file:///C:/frame1.html", "file:///C:/veto-frame2.html"}));
  EXPECT_EQ(frame_->AddressText(), "file:///C:/frame1.html");
  EXPECT_EQ(frame_->AddressList(), Strings{"file:///C:/page.html"});
}

TEST_F(BrowserFrameTest, AVetoedTypedAddressLeavesTheListAndTheNextNavigationEntersIt) {
  Type("file:///C:/a.html");
  Type("file:///C:/veto.html");
  EXPECT_EQ(state_->location, L"file:///C:/a.html");
  EXPECT_EQ(frame_->AddressText(), "file:///C:/veto.html");  // as typed
  EXPECT_EQ(frame_->AddressList(), Strings{"file:///C:/a.html"});
  // The typed flag is still set: a followed link is the next to enter the list.
  EXPECT_FALSE(state_->Report(L"file:///C:/link.html"));
  EXPECT_EQ(frame_->AddressList(), (Strings{"file:///C:/link.html", "file:///C:/a.html"}));
  // link.html used up the flag, so this second link leaves the list alone.
  EXPECT_FALSE(state_->Report(L"file:///C:/link2.html"));
  EXPECT_EQ(frame_->AddressList(), (Strings{"file:///C:/link.html", "file:///C:/a.html"}));
}

TEST_F(BrowserFrameTest, ChoosingAnEntryOfTheListNavigatesToIt) {
  Type("file:///C:/a.html");
  Type("file:///C:/b.html");
  // CB_SETCURSEL does not send CBN_SELCHANGE, so the notification follows by hand. The list is b,
  // a at this point, so index 1 is a.html, which then moves to the top.
  SendMessageA(frame_->URLs(), CB_SETCURSEL, 1, 0);
  SendMessageA(frame_->AddressBar(), WM_COMMAND, MAKEWPARAM(TFrameWeb::kURLsId, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(frame_->URLs()));
  EXPECT_EQ(state_->calls.back(), "Navigate file:///C:/a.html");
  EXPECT_EQ(frame_->AddressList(), (Strings{"file:///C:/a.html", "file:///C:/b.html"}));
}

// A file: address of length characters.
std::string LongAddress(size_t length) { return "file:///C:/" + std::string(length - 11, 'x'); }

TEST_F(BrowserFrameTest, AnAddressLongerThanTheSystemTakesFailsBeforeItStarts) {
  Type("file:///C:/a.html");
  const Strings calls = state_->calls;
  const Strings asked = asked_;
  for (const size_t length : {2084u, 2200u, 65535u}) {
    SCOPED_TRACE(length);
    const std::string address = LongAddress(length);
    SetWindowTextA(frame_->URLs(), address.c_str());
    // Called directly, the command raises to its caller; the same failure by way of the Enter key
    // must stay inside the frame, or Type would throw.
    EXPECT_THROW(frame_->URLsClick(), EBrowserFailure);
    Type(address);  // from the box, the failure goes no further
    EXPECT_EQ(state_->calls, calls) << "the browser never sees it";
    EXPECT_EQ(asked_, asked) << "no PageChanging";
    EXPECT_EQ(frame_->AddressText(), address) << "the box keeps it";
    EXPECT_EQ(frame_->AddressList(), Strings{"file:///C:/a.html"});
  }
  // Nothing was started: the next link does not enter the list.
  EXPECT_FALSE(state_->Report(L"file:///C:/link.html"));
  EXPECT_EQ(frame_->AddressList(), Strings{"file:///C:/a.html"});

  const std::string longest = LongAddress(2083);
  Type(longest);
  EXPECT_EQ(state_->calls.back(), "Navigate " + longest);
  EXPECT_EQ(frame_->AddressList(), (Strings{longest, "file:///C:/a.html"}));
}

TEST_F(BrowserFrameTest, OtherKeysInTheBoxDoNotNavigate) {
  SetWindowTextA(frame_->URLs(), "file:///C:/a.html");
  SendMessageA(Edit(), WM_KEYDOWN, 'A', 0);
  SendMessageA(Edit(), WM_KEYDOWN, VK_TAB, 0);
  // An empty call log shows that neither key reached Navigate, even though the box holds a valid
  // address.
  EXPECT_TRUE(state_->calls.empty());
}

TEST_F(BrowserFrameTest, NoPageChangingHandlerLetsEveryNavigationGoAhead) {
  // This removes the fixture's handler, the one that refuses URLs containing "veto", so the
  // address below goes ahead.
  frame_->SetPageChanging(nullptr);
  Type("file:///C:/veto.html");
  EXPECT_EQ(state_->location, L"file:///C:/veto.html");
}

// A handler that fails gives no answer, and the failure stays inside the frame.
TEST_F(BrowserFrameTest, AFailingPageChangingHandlerLetsTheNavigationGoAhead) {
  // The return type has to be spelled out: with only a throw in its body the lambda would be
  // deduced to return void and would not fit a handler that answers bool.
  frame_->SetPageChanging([](const std::string&) -> bool { throw std::runtime_error("handler failed"); });
  Type("file:///C:/a.html");
  EXPECT_EQ(state_->location, L"file:///C:/a.html");
  EXPECT_EQ(frame_->AddressList(), Strings{"file:///C:/a.html"});
}

TEST_F(BrowserFrameTest, CommandStatesEnableBackAndFoward) {
  struct Case {
    long command;
    bool enable;
    bool back, foward;
  };
  // The order matters, since each row starts from the states the row before it left. Only the two
  // navigate commands change a button, each its own: after Back is disabled in the third row,
  // CSC_UPDATECOMMANDS and the unknown command 7 leave both buttons as they were.
  const Case cases[] = {
      {CSC_NAVIGATEFORWARD, false, true, false}, {CSC_NAVIGATEFORWARD, true, true, true},
      {CSC_NAVIGATEBACK, false, false, true},    {CSC_UPDATECOMMANDS, true, false, true},
      {CSC_NAVIGATEBACK, true, true, true},      {7, false, true, true},
  };
  for (const Case& c : cases) {
    state_->events->CommandStateChange(c.command, c.enable);
    EXPECT_EQ(ButtonEnabled(FrameButton::Back), c.back) << c.command << " " << c.enable;
    EXPECT_EQ(ButtonEnabled(FrameButton::Foward), c.foward) << c.command << " " << c.enable;
    EXPECT_TRUE(ButtonEnabled(FrameButton::Stop));
  }
}

TEST_F(BrowserFrameTest, TheStatusBarShowsTheBrowsersStatusTextInItsOnePanel) {
  int parts[4] = {};
  // SB_GETPARTS returns the number of parts and fills in their right edges, so 500 is where the
  // single panel ends.
  EXPECT_EQ(SendMessageA(frame_->StatusBar(), SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts)), 1);
  EXPECT_EQ(parts[0], 500);
  state_->events->StatusTextChange(L"Downloading file:///C:/a.html");
  EXPECT_EQ(StatusText(), "Downloading file:///C:/a.html");
  state_->events->StatusTextChange(L"");
  EXPECT_EQ(StatusText(), "");
}

TEST_F(BrowserFrameTest, TheAddressBoxIs20PixelsNarrowerThanItsBar) {
  // A bar 542 wide must give a box of 522. The box can be measured at once because MoveWindow
  // delivers the size change before it returns.
  MoveWindow(frame_->AddressBar(), 9, 31, 542, 25, TRUE);
  RECT box;
  GetWindowRect(frame_->URLs(), &box);
  EXPECT_EQ(box.right - box.left, 522);
}

TEST_F(BrowserFrameTest, EachButtonGivesItsBrowserCommand) {
  const std::pair<FrameButton, const char*> cases[] = {
      {FrameButton::Back, "GoBack"},   {FrameButton::Foward, "GoForward"}, {FrameButton::Stop, "Stop"},
      {FrameButton::Home, "GoHome"},   {FrameButton::Reload, "Refresh"},   {FrameButton::Find, "GoSearch"},
      {FrameButton::Print, "ExecWB 6 0 none"},
  };
  for (const auto& [button, call] : cases) {
    Click(button);
    // Stops the test if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_FALSE(state_->calls.empty());
    EXPECT_EQ(state_->calls.back(), call);
  }
  // As many calls as buttons: no click gave a second command.
  EXPECT_EQ(state_->calls.size(), std::size(cases));
}

TEST_F(BrowserFrameTest, BackFowardAndHomeIgnoreFailuresTheOthersRaiseThem) {
  // Every browser operation now fails, so the table below shows which commands pass the failure on
  // and which swallow it.
  for (const char* op : {"GoBack", "GoForward", "GoHome", "Stop", "Refresh", "GoSearch", "ExecWB", "Navigate"})
    state_->failures[op] = E_FAIL;
  ExpectCommandsRaise(*frame_, {{"Back", false}, {"Foward", false}, {"Home", false}, {"Stop", true}, {"Reload", true},
                                {"Find", true}, {"Print", true}, {"SaveAs", true}, {"URLsClick", true}});
  // From the buttons and the address box the failures are dropped.
  for (size_t i = 0; i < kFrameButtonCount; ++i) Click(static_cast<FrameButton>(i));
  Type("file:///C:/a.html");
  // The fake logs a call even when it fails, so this shows that Navigate was tried and its failure
  // dropped.
  EXPECT_EQ(state_->calls.back(), "Navigate file:///C:/a.html");
}

TEST_F(BrowserFrameTest, SaveAsGivesTheFileNameWhenThereIsOne) {
  const std::string file = "C:\\saved.htm";
  frame_->SaveAs(&file);
  EXPECT_EQ(state_->calls.back(), "ExecWB 4 0 C:\\saved.htm");
  frame_->SaveAs(nullptr);
  EXPECT_EQ(state_->calls.back(), "ExecWB 4 0 none");
}

TEST_F(BrowserFrameTest, SaveWritesTheDocumentThroughItsFilePersistence) {
  struct Case {
    const char* name;
    bool document, persistable;
    HRESULT status;
    bool saved;
  };
  // Each row gets one stage further: no document, no file persistence, a save that fails, a save
  // that succeeds. Save answers true only for the last.
  const Case cases[] = {
      {"no document", false, false, S_OK, false},
      {"document without file persistence", true, false, S_OK, false},
      {"document that cannot be saved", true, true, STG_E_ACCESSDENIED, false},
      {"document saved", true, true, S_OK, true},
  };
  for (const Case& c : cases) {
    // A new log for each case, so the count of one save below belongs to this case alone.
    auto log = std::make_shared<FakeDocumentLog>();
    state_->document = c.document ? MakeFakeDocument(c.persistable, c.status, log) : nullptr;
    EXPECT_EQ(frame_->Save("C:\\out.htm"), c.saved) << c.name;
    if (c.persistable) {
      ASSERT_EQ(log->saves.size(), 1u) << c.name;
      EXPECT_EQ(log->saves[0].first, L"C:\\out.htm");
      EXPECT_EQ(log->saves[0].second, FALSE);  // the document does not take the file as its own
    }
  }
}

TEST_F(BrowserFrameTest, TheTitleIsTheBrowsersLocationName) {
  EXPECT_EQ(frame_->Title(), "");
  state_->locationName = L"A page \u00e9";
  // The wide e-acute U+00E9 must come back as the single byte 0xE9, its code in Windows-1252.
  EXPECT_EQ(frame_->Title(), "A page \xe9");
}

TEST_F(BrowserFrameTest, ToolTipsShowTheCurrentHints) {
  auto tip = [this](FrameButton button, UINT code) -> std::string {
    NMTTDISPINFOW wide = {};
    NMTTDISPINFOA narrow = {};
    // Both structures begin with their NMHDR, so the header's address passed as lParam is also the
    // address of the whole structure. The code decides which one the frame fills, and with narrow
    // or wide text.
    NMHDR& header = code == TTN_GETDISPINFOA ? narrow.hdr : wide.hdr;
    header.hwndFrom = frame_->ToolBar();
    header.idFrom = static_cast<UINT_PTR>(TFrameWeb::ButtonId(button));
    header.code = code;
    SendMessageA(frame_->Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    if (code == TTN_GETDISPINFOA) return narrow.lpszText ? narrow.lpszText : "";
    return wide.lpszText ? ToAnsi(wide.lpszText) : "";
  };
  // In the order of FrameButton, because the loop turns the index into the button.
  const char* captions[] = {"Back", "Foward", "Stop", "Home", "Reload", "Find", "Print"};
  for (size_t i = 0; i < kFrameButtonCount; ++i) {
    EXPECT_EQ(tip(static_cast<FrameButton>(i), TTN_GETDISPINFOA), captions[i]);
    EXPECT_EQ(tip(static_cast<FrameButton>(i), TTN_GETDISPINFOW), captions[i]);
  }
  // Set after the tips were already asked for once, so a frame that kept the first texts would
  // fail here.
  frame_->SetHint(FrameButton::Print, "Imprimer la page");
  EXPECT_EQ(tip(FrameButton::Print, TTN_GETDISPINFOA), "Imprimer la page");
  EXPECT_EQ(tip(FrameButton::Print, TTN_GETDISPINFOW), "Imprimer la page");
}

TEST_F(BrowserFrameTest, SevenButtonPicturesOf24Pixels) {
  int w = 0, h = 0;
  ImageList_GetIconSize(frame_->ImageListBtn(), &w, &h);
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 24);
  EXPECT_EQ(ImageList_GetImageCount(frame_->ImageListBtn()), 7);
  // The pictures are masked: the strip's magenta corner is transparent.
  IMAGEINFO info = {};
  ASSERT_TRUE(ImageList_GetImageInfo(frame_->ImageListBtn(), 0, &info));
  EXPECT_NE(info.hbmMask, nullptr);
}

TEST_F(BrowserFrameTest, TheBrowserTakesTheSpaceBetweenTheBarsThatShow) {
  frame_->SetBounds(0, 0, 559, 420);
  // The three low bits run through all eight combinations: 5, binary 101, shows the tool and
  // status bars and hides the address bar. The rebar itself must hide only when both of its bands
  // are hidden.
  for (int bits = 0; bits < 8; ++bits) {
    const bool tool = bits & 1, address = bits & 2, status = bits & 4;
    SCOPED_TRACE(::testing::Message() << "tool " << tool << " address " << address << " status " << status);
    frame_->SetBarsVisible(tool, address, status);
    EXPECT_EQ(Shows(frame_->CoolBar1()), tool || address);
    EXPECT_EQ(Shows(frame_->StatusBar()), status);
    REBARBANDINFOA band = {};
    band.cbSize = sizeof band;
    // Only the style is asked for. Band 0 holds the tool bar and band 1 the address bar.
    band.fMask = RBBIM_STYLE;
    SendMessageA(frame_->CoolBar1(), RB_GETBANDINFOA, 0, reinterpret_cast<LPARAM>(&band));
    EXPECT_EQ((band.fStyle & RBBS_HIDDEN) == 0, tool);
    SendMessageA(frame_->CoolBar1(), RB_GETBANDINFOA, 1, reinterpret_cast<LPARAM>(&band));
    EXPECT_EQ((band.fStyle & RBBS_HIDDEN) == 0, address);

    // All four are in screen coordinates, so edges of different windows compare directly. With a
    // bar hidden, the browser area must reach the frame's own edge instead.
    RECT area, frame, bar, statusBar;
    GetWindowRect(frame_->BrowserArea(), &area);
    GetWindowRect(frame_->Handle(), &frame);
    GetWindowRect(frame_->CoolBar1(), &bar);
    GetWindowRect(frame_->StatusBar(), &statusBar);
    EXPECT_EQ(area.top, tool || address ? bar.bottom : frame.top);
    EXPECT_EQ(area.bottom, status ? statusBar.top : frame.bottom);
    EXPECT_EQ(area.right - area.left, 559);
    // The browser was told the same size. Its bounds start at the area's own corner, so right and
    // bottom are a width and a height here.
    EXPECT_EQ(state_->bounds.right, 559);
    EXPECT_EQ(state_->bounds.bottom, area.bottom - area.top);
  }
  // Both bars of the rebar on their own rows, the tool bar's the taller.
  frame_->SetBarsVisible(true, false, true);
  const int toolOnly = static_cast<int>(SendMessageA(frame_->CoolBar1(), RB_GETBARHEIGHT, 0, 0));
  frame_->SetBarsVisible(true, true, true);
  // Bands sharing one row would leave the height at about that of the taller one; growth of more
  // than 20 pixels shows that the address bar has a row to itself.
  EXPECT_GT(SendMessageA(frame_->CoolBar1(), RB_GETBARHEIGHT, 0, 0), toolOnly + 20);
}

TEST_F(BrowserFrameTest, VisibilityAndEnablingAreTheFramesOwn) {
  // True although the parent is never shown: the frame answers for its own state, not for what is
  // on the screen.
  EXPECT_TRUE(frame_->Visible());
  frame_->SetVisible(false);
  EXPECT_FALSE(frame_->Visible());
  EXPECT_FALSE(Shows(frame_->Handle()));
  frame_->SetVisible(true);
  EXPECT_TRUE(Shows(frame_->Handle()));
  ShowWindow(parent_, SW_HIDE);  // the frame shows as soon as its parent does
  EXPECT_TRUE(frame_->Visible());
  frame_->SetEnabled(false);
  EXPECT_FALSE(frame_->Enabled());
  frame_->SetEnabled(true);
  EXPECT_TRUE(frame_->Enabled());
}

// The stage may go with the frame's windows before the sprite is released.
TEST_F(BrowserFrameTest, AParentDestroyedFirstClosesTheBrowserAndLeavesNothingToDestroy) {
  // This takes the child windows along while the TFrameWeb object lives on. Its members must then
  // work without windows or browser: Back stays quiet, Stop raises, the address is empty and Save
  // answers false.
  DestroyWindow(parent_);
  EXPECT_EQ(frame_->Handle(), nullptr);
  EXPECT_TRUE(state_->closed);
  EXPECT_NO_THROW(frame_->BtnPrecedentClick());
  EXPECT_THROW(frame_->BtnStopClick(), EBrowserFailure);
  EXPECT_EQ(frame_->AddressText(), "");
  EXPECT_FALSE(frame_->Save("C:\\out.htm"));
  frame_.reset();
}

TEST_F(BrowserFrameTest, AHandlerMayDestroyTheFrameOrItsParentDuringTheEvent) {
  for (const bool parentToo : {false, true}) {
    SCOPED_TRACE(parentToo ? "parent destroyed" : "frame destroyed");
    TearDown();
    SetUp();
    // The handler deletes the frame while URLsClick of that same object is still on the stack, so
    // the code returning from the event must not touch the frame's members. In the second pass the
    // windows go first and the object after them.
    frame_->SetPageChanging([this, parentToo](const std::string&) {
      if (parentToo) DestroyWindow(parent_);
      frame_.reset();
      return false;
    });
    SetWindowTextA(frame_->URLs(), "file:///C:/a.html");
    EXPECT_NO_THROW(frame_->URLsClick());
    EXPECT_EQ(frame_, nullptr);
    EXPECT_TRUE(state_->closed);
  }
  // The same from the address box's Enter key.
  TearDown();
  SetUp();
  // Fetched beforehand, since Edit() needs the frame. The edit control is destyroyed while it is
  // still handling the key sent to it.
  HWND edit = Edit();
  frame_->SetPageChanging([this](const std::string&) {
    frame_.reset();
    return true;
  });
  SetWindowTextA(frame_->URLs(), "file:///C:/a.html");
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(frame_, nullptr);
}

// The windows whose last message reached the default window procedure.
std::vector<HWND> gDefaultEnds;
LRESULT WINAPI RecordDefaultEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCDESTROY is the last message a window receives, so one entry here means that the default
  // procedure saw that window's end.
  if (message == WM_NCDESTROY) gDefaultEnds.push_back(window);
  // Not through this program's imports, which lead here while the patch lives.
  using Proc = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
  // GetProcAddress gives the system's function itself; calling DefWindowProcA by name would come
  // back to this function without end while the import is patched.
  static const auto system = reinterpret_cast<Proc>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "DefWindowProcA")));
  return system(window, message, wParam, lParam);
}

TEST_F(BrowserFrameTest, TheFramesWindowEndsWithTheDefaultCleanUp) {
  for (const bool parentFirst : {false, true}) {
    SCOPED_TRACE(parentFirst ? "parent destroyed first" : "frame destroyed");
    TearDown();
    SetUp();
    const HWND window = frame_->Handle();
    // Drops what the previous pass recorded, because a handle value may be used again.
    gDefaultEnds.clear();
    {
      // The patch covers only the destruction and ends with this block, before the checks.
      testing_support::ImportPatch patch(GetModuleHandleA(nullptr), "user32.dll", "DefWindowProcA",
                                         reinterpret_cast<void*>(&RecordDefaultEnd));
      ASSERT_TRUE(patch.Applied());
      if (parentFirst) DestroyWindow(parent_);
      frame_.reset();
    }
    EXPECT_NE(std::find(gDefaultEnds.begin(), gDefaultEnds.end(), window), gDefaultEnds.end());
    // A null entry would mean that the frame had forgotten its handle before passing the final
    // message on.
    EXPECT_EQ(std::find(gDefaultEnds.begin(), gDefaultEnds.end(), nullptr), gDefaultEnds.end()) << "no window";
  }
}

TEST_F(BrowserFrameTest, FramesComeAndGoInAnyOrder) {
  auto second = std::make_unique<TFrameWeb>(parent_, FakeBrowserFactory(std::make_shared<FakeBrowserState>()));
  // The first frame ends while the second lives, and the third is made after that, so what one
  // frame cleans up must not be needed by the others. The last frame is made when none is left, on
  // a state_ that has already been through a close.
  frame_.reset();
  auto third = std::make_unique<TFrameWeb>(parent_, FakeBrowserFactory(std::make_shared<FakeBrowserState>()));
  EXPECT_NE(third->Handle(), nullptr);
  second.reset();
  third.reset();
  frame_ = std::make_unique<TFrameWeb>(parent_, FakeBrowserFactory(state_));
  EXPECT_NE(frame_->Handle(), nullptr);
}

TEST(BrowserFrameParent, AFrameCannotBeMadeWithoutAParent) {
  auto state = std::make_shared<FakeBrowserState>();
  // The value is not the handle of any window the test made, so the constructor must throw. No
  // frame exists afterwards, and the fake must not be left holding events that lead to one.
  EXPECT_THROW(TFrameWeb(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234)), FakeBrowserFactory(state)),
               dx::EDXError);
  EXPECT_EQ(state->events, nullptr);
}

}  // namespace
}  // namespace tavix::testing
