// The frame on the system's browser control under Wine. No page renders here (no HTML engine), so
// only about: and file: addresses the test writes are navigated, never the network.
#include <windows.h>
#include <commctrl.h>
#include <mshtmhst.h>
#include <servprov.h>
#include <urlmon.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BrowserControl.h"
#include "BrowserFrameFixture.h"
#include "BrowserText.h"
#include "FrameWeb.h"

namespace tavix::testing {
namespace {

using Strings = std::vector<std::string>;

// Home and search must stay off the network: the prefix's pages are about:blank.
void KeepStartPagesLocal() {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Internet Explorer\\Main", 0, nullptr, 0,
                            KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  for (const char* name : {"Start Page", "Search Page"})
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("about:blank"), sizeof "about:blank");
  RegCloseKey(key);
}

// Before any test of this program, whichever runs first.
class LocalStartPages : public ::testing::Environment {
 public:
  void SetUp() override { KeepStartPagesLocal(); }
};
const auto* const kLocalStartPages = ::testing::AddGlobalTestEnvironment(new LocalStartPages);

LRESULT CALLBACK RecordStatusText(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  if (message == SB_SETTEXTA && LOWORD(wParam) == 0)
    reinterpret_cast<Strings*>(data)->push_back(reinterpret_cast<const char*>(lParam));
  return DefSubclassProc(window, message, wParam, lParam);
}

class BrowserControlTest : public ParentWindowTest {
 protected:
  static void SetUpTestSuite() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "browser-control-test-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
    page_ = folder_ + "\\a.html";
    HANDLE file = CreateFileA(page_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    const char html[] = "<html><head><title>A</title></head><body>a</body></html>";
    DWORD written = 0;
    WriteFile(file, html, sizeof html - 1, &written, nullptr);
    CloseHandle(file);
  }
  static void TearDownTestSuite() {
    DeleteFileA(page_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  void SetUp() override {
    ParentWindowTest::SetUp();
    frame_ = std::make_unique<TFrameWeb>(parent_);
    frame_->SetPageChanging([this](const std::string& url) {
      asked_.push_back(url);
      return url.find("veto") != std::string::npos;
    });
    SetWindowSubclass(frame_->StatusBar(), &RecordStatusText, 1, reinterpret_cast<DWORD_PTR>(&statusTexts_));
  }
  void TearDown() override {
    frame_.reset();
    EXPECT_EQ(BrowserControlsOpen(), 0);
    EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
    ParentWindowTest::TearDown();
  }

  void Go(const std::string& address) {
    frame_->SetAddressText(address);
    frame_->URLsClick();
  }
  // Generous: in a prefix whose RPC service cannot start, each navigation first waits 10 s for it.
  bool WaitForLocation(const WideText& part) {
    return PumpUntil([&] { return frame_->WebBrowser().LocationURL().find(part) != WideText::npos; }, 30000);
  }
  std::string PageUrl() const { return "file:///" + page_; }

  static inline std::string folder_;
  static inline std::string page_;
  std::unique_ptr<TFrameWeb> frame_;
  Strings asked_;
  Strings statusTexts_;
};

TEST_F(BrowserControlTest, TheControlIsActiveInTheBrowserAreaAndFollowsItsSize) {
  HWND embedding = FindWindowExA(frame_->BrowserArea(), nullptr, "Shell Embedding", nullptr);
  ASSERT_NE(embedding, nullptr);
  frame_->SetBounds(0, 0, 400, 300);
  RECT area, shown;
  GetClientRect(frame_->BrowserArea(), &area);
  GetWindowRect(embedding, &shown);
  EXPECT_EQ(shown.right - shown.left, area.right);
  EXPECT_EQ(shown.bottom - shown.top, area.bottom);
  EXPECT_EQ(area.right, 400);
}

TEST_F(BrowserControlTest, ClosingGivesEveryReferenceBack) {
  EXPECT_GT(BrowserSiteObjectsAlive(), 0);
  frame_.reset();
  EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
  EXPECT_EQ(LastControlReleaseCount(), 0u);
}

TEST_F(BrowserControlTest, NavigatesAboutAndFilePagesAskingPageChangingFirst) {
  Go("about:blank");
  ASSERT_TRUE(WaitForLocation(L"about:blank"));
  EXPECT_EQ(asked_, Strings{"about:blank"});
  Go(PageUrl());
  ASSERT_TRUE(WaitForLocation(L"a.html"));
  ASSERT_EQ(asked_.size(), 2u);
  EXPECT_NE(asked_[1].find("a.html"), std::string::npos);
  EXPECT_EQ(frame_->AddressText(), asked_[1]);  // the URL as the browser reports it
  EXPECT_EQ(frame_->AddressList(), (Strings{asked_[1], "about:blank"}));
  // The control tells of the download in the status bar.
  PumpUntil([&] { return statusTexts_.size() >= 2; });
  bool downloading = false;
  for (const std::string& text : statusTexts_) downloading |= text.find("a.html") != std::string::npos;
  EXPECT_TRUE(downloading);
}

TEST_F(BrowserControlTest, AVetoKeepsTheControlOnItsPage) {
  Go("about:blank");
  ASSERT_TRUE(WaitForLocation(L"about:blank"));
  const std::string vetoed = "file:///" + folder_ + "\\veto.html";
  Go(vetoed);
  Pump(300);
  EXPECT_EQ(asked_.size(), 2u);
  EXPECT_EQ(frame_->WebBrowser().LocationURL(), L"about:blank");
  EXPECT_EQ(frame_->AddressList(), Strings{"about:blank"});
  EXPECT_EQ(frame_->AddressText(), vetoed);
}

// With no document the control refuses most commands: Back, Foward and Home stay quiet, the
// others raise (from Lingo that becomes "not handled"); Save and Title have nothing to give.
TEST_F(BrowserControlTest, CommandsOfADocumentlessControlGiveTheirResults) {
  ExpectCommandsRaise(*frame_, {{"Back", false}, {"Foward", false}, {"Home", false}, {"Stop", false}, {"Find", true},
                                {"Reload", true}, {"Print", true}, {"SaveAs", true}});
  EXPECT_FALSE(frame_->Save(folder_ + "\\saved.html"));
  EXPECT_EQ(GetFileAttributesA((folder_ + "\\saved.html").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(frame_->Title(), "");
  // Home went to the prefix's start page.
  EXPECT_TRUE(WaitForLocation(L"about:blank"));
}

TEST_F(BrowserControlTest, ANavigationReportedAsGoingAheadDisablesBackAndFoward) {
  Go("about:blank");
  ASSERT_TRUE(WaitForLocation(L"about:blank"));
  Pump(200);
  EXPECT_FALSE(SendMessageA(frame_->ToolBar(), TB_ISBUTTONENABLED, TFrameWeb::ButtonId(FrameButton::Back), 0));
  EXPECT_FALSE(SendMessageA(frame_->ToolBar(), TB_ISBUTTONENABLED, TFrameWeb::ButtonId(FrameButton::Foward), 0));
}

TEST_F(BrowserControlTest, ClosingWithANavigationPendingIsClean) {
  Go("about:blank");
  Go(PageUrl());
  frame_.reset();
  EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
  Pump(300);  // whatever the control had queued runs without us
}

TEST_F(BrowserControlTest, AParentDestroyedFirstClosesTheControl) {
  Go(PageUrl());
  DestroyWindow(parent_);
  EXPECT_EQ(frame_->Handle(), nullptr);
  EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
  EXPECT_EQ(LastControlReleaseCount(), 0u);
  Pump(300);
}

// The control is closed once the event that destroyed the frame is over.
TEST_F(BrowserControlTest, AHandlerThatDestroysTheFrameClosesTheControlAfterTheEvent) {
  for (const bool parentToo : {false, true}) {
    SCOPED_TRACE(parentToo ? "parent destroyed" : "frame destroyed");
    TearDown();
    SetUp();
    Go("about:blank");
    ASSERT_TRUE(WaitForLocation(L"about:blank"));
    int openInsideTheEvent = -1;
    frame_->SetPageChanging([&, parentToo](const std::string&) {
      if (parentToo) DestroyWindow(parent_);
      frame_.reset();
      openInsideTheEvent = BrowserControlsOpen();
      return false;
    });
    Go(PageUrl());
    PumpUntil([&] { return frame_ == nullptr; });
    ASSERT_EQ(frame_, nullptr);
    EXPECT_EQ(openInsideTheEvent, 1);
    EXPECT_EQ(BrowserControlsOpen(), 0);
    Pump(300);
    EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
  }
}

// The site offers nothing through which the control would take settings from us: no ambient
// properties, document host handler, services (security manager, zones), command target or
// container.
TEST(BrowserControlSite, OffersTheControlNothingThatChangesItsSecurity) {
  const RECT bounds = {0, 0, 10, 10};
  auto site = CreateControlSite(GetDesktopWindow(), bounds);
  const std::pair<const char*, GUID> refused[] = {
      {"IDispatch", IID_IDispatch},
      {"IDocHostUIHandler", IID_IDocHostUIHandler},
      {"IServiceProvider", IID_IServiceProvider},
      {"IOleCommandTarget", IID_IOleCommandTarget},
      {"IOleControlSite", IID_IOleControlSite},
      {"IInternetSecurityManager", IID_IInternetSecurityManager},
  };
  for (const auto& [name, iid] : refused) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(site->QueryInterface(iid, &out), E_NOINTERFACE) << name;
    EXPECT_EQ(out, nullptr) << name;
  }
  IOleContainer* container = reinterpret_cast<IOleContainer*>(1);
  EXPECT_EQ(site->GetContainer(&container), E_NOINTERFACE);
  EXPECT_EQ(container, nullptr);
  for (const GUID& iid : {IID_IOleClientSite, IID_IOleInPlaceSite, IID_IOleWindow}) {
    auto answered = dx::QueryAs<IUnknown>(site.Get(), iid);
    EXPECT_TRUE(answered);
  }
  site.Reset();
  EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
}

// A host thread in the multithreaded apartment cannot host the control: the frame is made and
// answers its commands as failures.
TEST(BrowserControlApartment, AFrameOnAMultithreadedThreadHasNoControlButWorks) {
  struct Outcome {
    bool made = false, navigateRaised = false, backQuiet = false;
  } outcome;
  std::thread([&outcome] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HWND parent =
        CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    {
      TFrameWeb frame(parent);
      outcome.made = frame.Handle() != nullptr;
      frame.SetAddressText("about:blank");
      try {
        frame.URLsClick();
      } catch (const EBrowserFailure&) {
        outcome.navigateRaised = true;
      }
      try {
        frame.BtnPrecedentClick();
        outcome.backQuiet = true;
      } catch (...) {
      }
    }
    DestroyWindow(parent);
    CoUninitialize();
  }).join();
  EXPECT_TRUE(outcome.made);
  EXPECT_TRUE(outcome.navigateRaised);
  EXPECT_TRUE(outcome.backQuiet);
  EXPECT_EQ(BrowserSiteObjectsAlive(), 0);
}

}  // namespace
}  // namespace tavix::testing
