// The browser frame of a web-browser sprite: a tool bar of navigation buttons and an address box
// in a two-band rebar, the browser, and a status bar, in a child window of any parent window.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BrowserView.h"
#include "DXError.h"

namespace tavix {

// Makes the browser inside host at bounds, reporting to events; null when it cannot be made.
using BrowserFactory = std::function<std::unique_ptr<BrowserView>(HWND host, const RECT& bounds, BrowserEvents& events)>;
// The system's web-browser control.
BrowserFactory SystemBrowser();

// A failure status of the browser that the command does not ignore.
class EBrowserFailure : public dx::EDXError {
 public:
  explicit EBrowserFailure(HRESULT status) : dx::EDXError("browser command failed"), status_(status) {}
  HRESULT Status() const { return status_; }

 private:
  HRESULT status_;
};

// The seven buttons in tool-bar order, which is also their image and hint order.
enum class FrameButton { Back, Foward, Stop, Home, Reload, Find, Print };
inline constexpr size_t kFrameButtonCount = 7;

class TFrameWeb final : private BrowserEvents {
 public:
  // The answer of the sprite's PageChanging event for a URL: true cancels the navigation.
  using PageChanging = std::function<bool(const std::string& url)>;

  TFrameWeb(HWND parent, BrowserFactory browser = SystemBrowser());
  TFrameWeb(const TFrameWeb&) = delete;
  TFrameWeb& operator=(const TFrameWeb&) = delete;
  ~TFrameWeb();

  // Null once the window has gone (its parent may be destroyed first).
  HWND Handle() const { return window_; }
  void SetBounds(int left, int top, int width, int height);
  // A disabled frame takes no input: a keyboard focus inside it goes to focusOut (none: nowhere),
  // since disabling the frame leaves its children's focus where it is.
  void SetEnabled(bool enabled, HWND focusOut = nullptr);
  bool Enabled() const;
  // The frame's own visibility, whether or not its parent shows.
  void SetVisible(bool visible);
  bool Visible() const { return visible_; }
  // FSprite: who is asked before every navigation; none lets every navigation go ahead.
  void SetPageChanging(PageChanging handler) { pageChanging_ = std::move(handler); }
  // The rebar shows while either of its bars does.
  void SetBarsVisible(bool toolBar, bool addressBar, bool statusBar);

  std::string AddressText() const;
  void SetAddressText(const std::string& text);
  std::vector<std::string> AddressList() const;

  // The commands. Back, Foward and Home ignore the browser's failures; the others raise
  // EBrowserFailure (from a button or the address box it is dropped).
  void BtnPrecedentClick();
  void BtnSuivantClick();
  void BtnHomeClick();
  void BtnStopClick();
  void BtnReloadClick();
  void BtnFindClick();
  void BtnPrintClick();
  // Navigates to the text of the address box; an address longer than the system takes raises
  // EBrowserFailure without reaching the browser.
  void URLsClick();
  // The save-as command of the browser, with the file name as its input when one is given.
  void SaveAs(const std::string* fileName);
  // Saves the current document to the file; false when there is none or it cannot be saved.
  bool Save(const std::string& fileName);
  // The title of the page shown.
  std::string Title();

  const std::string& Hint(FrameButton button) const { return hints_[Index(button)]; }
  void SetHint(FrameButton button, const std::string& hint);
  // The buttons' pictures, 24 x 24; call ImagesChanged after changing them.
  HIMAGELIST ImageListBtn() const { return images_; }
  void ImagesChanged();
  BrowserView& WebBrowser();

  // The components, for the sprite and the tests.
  HWND CoolBar1() const { return coolBar_; }
  HWND ToolBar() const { return toolBar_; }
  HWND AddressBar() const { return addressBar_; }
  HWND URLs() const { return urls_; }
  HWND StatusBar() const { return statusBar_; }
  HWND BrowserArea() const { return browserArea_; }
  static int ButtonId(FrameButton button) { return kFirstButtonId + static_cast<int>(button); }
  static constexpr int kURLsId = 200;

 private:
  static constexpr int kFirstButtonId = 100;
  static size_t Index(FrameButton button) { return static_cast<size_t>(button); }
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);
  LRESULT HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  void CreateBars();
  void CreateToolBar();
  void CreateAddressBar();
  void CreateStatusBar();
  void Layout();
  void CloseBrowser();
  void Forget();
  void OnCommand(int id, int code);
  bool OnTooltipText(NMHDR* header);

  void NavigateToAddress();
  void URLsKeyDown(WPARAM key);
  void AddressBarResize();
  void PutAtTopOfList(const std::string& url);
  // BrowserEvents: WebBrowserBeforeNavigate2, WebBrowserStatusTextChange, WebBrowserCommandStateChange.
  void BeforeNavigate2(const WideText& url, bool& cancel) override;
  void StatusTextChange(const WideText& text) override;
  void CommandStateChange(long command, bool enable) override;

  HWND window_ = nullptr;
  HWND coolBar_ = nullptr;
  HWND toolBar_ = nullptr;
  HWND addressBar_ = nullptr;
  HWND urls_ = nullptr;
  HWND statusBar_ = nullptr;
  HWND browserArea_ = nullptr;
  HWND addressTip_ = nullptr;
  HIMAGELIST images_ = nullptr;
  std::unique_ptr<BrowserView> browser_;
  std::array<std::string, kFrameButtonCount> hints_;
  std::array<WideText, kFrameButtonCount> wideHints_;
  bool visible_ = true;
  bool coolBarVisible_ = true;
  bool statusBarVisible_ = true;
  bool addressTyped_ = false;  // FAddressTyped
  PageChanging pageChanging_;
  // Expires when the frame is destroyed: checked after every call that may run movie scripts.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace tavix
