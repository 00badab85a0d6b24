/*
 * Builds a child window with a rebar, a host area for the browser and a status bar, and joins them
 * to a BrowserView. User input arrives as messages at FrameProc, BarProc or EditProc, goes on to
 * the command methods and from there to the browser. What the browser reports comes back through
 * the BrowserEvents overrides, which update the address box, the status text and the buttons. A
 * PageChanging handler may destroy the frame during a call, so the code that follows tests a weak
 * pointer to alive_. The window may also go before the object; Forget then clears the handles.
 */
#include "FrameWeb.h"

#include <exdisp.h>

#include "BrowserControl.h"
#include "BrowserText.h"
#include "DXComPtr.h"
#include "DXGuard.h"
#include "DXStageContainer.h"
#include "FrameResources.h"

namespace tavix {
namespace {

constexpr char kFrameClass[] = "TavixWebBrowserFrame";
constexpr char kBarClass[] = "TavixWebBrowserBar";
constexpr int kButtonSize = 24;
constexpr COLORREF kTransparent = RGB(255, 0, 255);
// The system's longest URL (INTERNET_MAX_URL_LENGTH less its terminating null). The control's URL
// parsing overflows its stack on a longer file: address (from 2,105 characters under Wine).
constexpr size_t kLongestAddress = 2083;

// The address of a static variable finds the module this code was loaded in, which for a plug-in
// is not the host's executable. The reference count stays unchanged, so no FreeLibrary is owed for
// the handle.
HINSTANCE ThisModule() {
  static const char anchor = 0;
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &anchor,
                     &module);
  return module;
}

// The classes live while a frame does: a class left registered by an unloaded plug-in would keep
// a window procedure pointing into freed code.
int gFrames = 0;

// The count rises on every call, so each call needs one UnregisterClasses, also when making the
// frame fails later. With two frames the count goes 0, 1, 2 and only the first call registers; on
// the way back only the step from 1 to 0 unregisters.
void RegisterClasses(WNDPROC frameProc, WNDPROC barProc) {
  if (gFrames++ > 0) return;
  WNDCLASSEXA frame = {};
  frame.cbSize = sizeof frame;
  frame.lpfnWndProc = frameProc;
  frame.hInstance = ThisModule();
  frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour in place of a brush handle has to be given as its index plus one.
  frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  frame.lpszClassName = kFrameClass;
  RegisterClassExA(&frame);
  WNDCLASSEXA bar = frame;
  bar.lpfnWndProc = barProc;
  bar.lpszClassName = kBarClass;
  RegisterClassExA(&bar);
}

// Windows refuses to unregister a class that still has windows, so callers destroy theirs first.
void UnregisterClasses() {
  if (--gFrames > 0) return;
  UnregisterClassA(kFrameClass, ThisModule());
  UnregisterClassA(kBarClass, ThisModule());
}

// Indexed by FrameButton, like kClicks below: a change in the order of the enum must be made in
// both. These captions are the first hints, until SetHint replaces them.
constexpr const char* kCaptions[kFrameButtonCount] = {"Back", "Foward", "Stop", "Home", "Reload", "Find", "Print"};
// OnCommand picks the entry by command id less kFirstButtonId: id 103 gives entry 3, BtnHomeClick.
constexpr void (TFrameWeb::*kClicks[kFrameButtonCount])() = {
    &TFrameWeb::BtnPrecedentClick, &TFrameWeb::BtnSuivantClick, &TFrameWeb::BtnStopClick, &TFrameWeb::BtnHomeClick,
    &TFrameWeb::BtnReloadClick,    &TFrameWeb::BtnFindClick,    &TFrameWeb::BtnPrintClick};
// Which button each command state the browser reports enables.
struct CommandButton {
  long command;
  FrameButton button;
};
// A command without a row here, or a state reported for one, changes no button.
constexpr CommandButton kCommandButtons[] = {{CSC_NAVIGATEFORWARD, FrameButton::Foward},
                                             {CSC_NAVIGATEBACK, FrameButton::Back}};

// What the frame has when the control cannot be made: every command fails.
class UnavailableBrowser final : public BrowserView {
 public:
  HRESULT Navigate(const WideText&) override { return E_FAIL; }
  HRESULT GoBack() override { return E_FAIL; }
  HRESULT GoForward() override { return E_FAIL; }
  HRESULT GoHome() override { return E_FAIL; }
  HRESULT GoSearch() override { return E_FAIL; }
  HRESULT Refresh() override { return E_FAIL; }
  HRESULT Stop() override { return E_FAIL; }
  HRESULT ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT*) override { return E_FAIL; }
  WideText LocationName() override { return WideText(); }
  WideText LocationURL() override { return WideText(); }
  dx::ComPtr<IDispatch> Document() override { return nullptr; }
  void SetBounds(const RECT&) override {}
};

// Only failure codes throw; other successes than S_OK, such as S_FALSE, pass.
void Check(HRESULT status) {
  if (FAILED(status)) throw EBrowserFailure(status);
}

// GetWindowTextA writes a terminating null inside the size it is given, hence the extra character.
// The final resize cuts it off: for "abc" the buffer has 4 characters and the result 3. A missing
// window gives empty text.
std::string WindowText(HWND window) {
  if (!window) return std::string();
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Sized like WindowText, with one character for the null. An index the list does not have answers
// CB_ERR and gives empty text.
std::string ComboItem(HWND combo, LRESULT index) {
  const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT got = SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(got == CB_ERR ? 0 : static_cast<size_t>(got));
  return text;
}

int HeightOf(HWND window) {
  RECT r;
  return window && GetWindowRect(window, &r) ? r.bottom - r.top : 0;
}

}  // namespace

BrowserFactory SystemBrowser() {
  return [](HWND host, const RECT& bounds, BrowserEvents& events) { return CreateBrowserControl(host, bounds, events); };
}

// A constructor that throws gets no destructor call, so each failure path here gives back by hand
// the class count, the window and the images made so far. A factory that is empty or returns null
// is no failure: browser_ stays null and WebBrowser() answers with UnavailableBrowser.
TFrameWeb::TFrameWeb(HWND parent, BrowserFactory browser) {
  for (size_t i = 0; i < kFrameButtonCount; ++i) SetHint(static_cast<FrameButton>(i), kCaptions[i]);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_COOL_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterClasses(&FrameProc, &BarProc);
  // The designed size; the sprite gives the frame its own.
  window_ = CreateWindowExA(WS_EX_CONTROLPARENT, kFrameClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                            0, 0, 559, 420, parent, nullptr, ThisModule(), this);
  if (!window_) {
    UnregisterClasses();
    throw dx::EDXError("the browser frame's window cannot be made");
  }
  try {
    // Made before CreateBars, because CreateToolBar hands the list to the tool bar.
    images_ = ImageList_Create(kButtonSize, kButtonSize, ILC_COLOR32 | ILC_MASK, static_cast<int>(kFrameButtonCount), 4);
    if (HBITMAP strip = static_cast<HBITMAP>(
            LoadImageA(ThisModule(), MAKEINTRESOURCEA(IDB_FRAME_BUTTONS), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
      // The list cuts the strip by its own image width, so 168 pixels give 7 pictures of 24. It
      // keeps a copy of the pixels, which lets the strip be deleted at once.
      ImageList_AddMasked(images_, strip, kTransparent);
      DeleteObject(strip);
    }
    CreateBars();
    // Sizes the browser area first, so that the rectangle read below is the one the browser is to
    // fill. browser_ is still null, and Layout leaves it out.
    Layout();
    RECT area = {0, 0, 0, 0};
    GetClientRect(browserArea_, &area);
    // The browser may report events before browser_ is assigned; the event methods do not use
    // browser_ themselves.
    if (browser) browser_ = browser(browserArea_, area, *this);
  } catch (...) {
    // WM_DESTROY and WM_NCDESTROY run through this object during the call; its members are still
    // whole, since they are destroyed only after the rethrow.
    DestroyWindow(window_);
    if (images_) ImageList_Destroy(images_);
    UnregisterClasses();
    throw;
  }
}

TFrameWeb::~TFrameWeb() {
  // Reset before everything else, so that calls of this frame still on the stack find it expired
  // and leave its members alone.
  alive_.reset();
  // The window may be gone already with its parent; then the browser was closed with it.
  if (window_) DestroyWindow(window_);
  // Finds browser_ empty when WM_DESTROY has already closed it.
  CloseBrowser();
  // A tool bar does not own its image list, so the list is freed here, after the window that draws
  // from it.
  if (images_) ImageList_Destroy(images_);
  UnregisterClasses();
}

// Both bars are made as children of the frame and moved into the rebar when their bands are
// inserted. The index -1 appends, so the tool bar goes in as band 0 and the address bar as band 1.
void TFrameWeb::CreateBars() {
  coolBar_ = CreateWindowExA(WS_EX_TOOLWINDOW, REBARCLASSNAMEA, "",
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | RBS_VARHEIGHT |
                                 RBS_BANDBORDERS | CCS_NODIVIDER | CCS_TOP,
                             0, 0, 559, 60, window_, nullptr, ThisModule(), nullptr);
  CreateToolBar();
  CreateAddressBar();
  REBARBANDINFOA band = {};
  band.cbSize = sizeof band;
  band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_STYLE;
  band.fStyle = RBBS_CHILDEDGE;
  band.hwndChild = toolBar_;
  band.cxMinChild = 0;
  band.cyMinChild = 29;
  band.cx = 555;
  SendMessageA(coolBar_, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
  // The break starts a new row, which puts the address bar under the tool bar. The fields not set
  // again, such as the width of 555, carry over from the first band.
  band.fStyle = RBBS_CHILDEDGE | RBBS_BREAK;
  band.hwndChild = addressBar_;
  band.cyMinChild = 25;
  SendMessageA(coolBar_, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
  // The bars report to the frame, not to the rebar they sit in.
  SendMessageA(toolBar_, TB_SETPARENT, reinterpret_cast<WPARAM>(window_), 0);
  browserArea_ = CreateWindowExA(0, kBarClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 60, 559, 341, window_,
                                 nullptr, ThisModule(), nullptr);
  CreateStatusBar();
}

void TFrameWeb::CreateToolBar() {
  toolBar_ = CreateWindowExA(0, TOOLBARCLASSNAMEA, "ToolBarBtn",
                             WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TRANSPARENT | TBSTYLE_TOOLTIPS |
                                 CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                             9, 0, 542, 29, window_, nullptr, ThisModule(), nullptr);
  // Has to come before any button is added: it tells the control which layout of TBBUTTON the
  // program uses.
  SendMessageA(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
  SendMessageA(toolBar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(31, 30));
  // Buttons and separators left to right: Back, Foward | Stop, Home, Reload | Find | Print.
  static constexpr int kLayout[] = {0, 1, -1, 2, 3, 4, -1, 5, -1, 6};
  TBBUTTON buttons[std::size(kLayout)] = {};
  // A number in kLayout is both picture index and FrameButton: entry 3 holds 2, so it shows
  // picture 2 and sends command 102, Stop. Negative entries become separators.
  for (size_t i = 0; i < std::size(kLayout); ++i) {
    TBBUTTON& b = buttons[i];
    if (kLayout[i] < 0) {
      b.iBitmap = 8;  // a separator's width
      b.fsStyle = BTNS_SEP;
    } else {
      b.iBitmap = kLayout[i];
      b.idCommand = ButtonId(static_cast<FrameButton>(kLayout[i]));
      b.fsState = TBSTATE_ENABLED;
      b.fsStyle = BTNS_BUTTON;
      b.iString = -1;
    }
  }
  SendMessageA(toolBar_, TB_ADDBUTTONSA, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
}

void TFrameWeb::CreateAddressBar() {
  addressBar_ = CreateWindowExA(0, kBarClass, "ToolBarAdress", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 9, 31, 542, 25,
                                window_, nullptr, ThisModule(), nullptr);
  // BarProc finds the frame through this value. It is set only after creation, so the bar's first
  // messages go to the default procedure, before urls_ exists.
  SetWindowLongPtrA(addressBar_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The height includes the drop-down list.
  urls_ = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0,
                          537, 200, addressBar_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kURLsId)), ThisModule(),
                          nullptr);
  SendMessageA(urls_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  // Typing goes to the edit control inside the combo box, and its key messages do not reach the
  // parent windows. EditProc is put on that control to see Enter.
  if (GetComboBoxInfo(urls_, &info) && info.hwndItem) {
    SetWindowSubclass(info.hwndItem, &EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
    addressTip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, ThisModule(), nullptr);
    TTTOOLINFOA tool = {};
    // The size without the structure's last member, which older common controls accept too; they
    // refuse a larger one.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // The tool is named by its window handle, and the tip watches the mouse over that window by
    // itself, so no messages need to be relayed.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = urls_;
    tool.uId = reinterpret_cast<UINT_PTR>(info.hwndItem);
    tool.lpszText = const_cast<char*>("Address");
    SendMessageA(addressTip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void TFrameWeb::CreateStatusBar() {
  statusBar_ = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 401, 559, 19, window_, nullptr,
                               ThisModule(), nullptr);
  // One part, whose right edge is at 500 pixels; StatusTextChange writes to it as part 0.
  int parts[] = {500};
  SendMessageA(statusBar_, SB_SETPARTS, std::size(parts), reinterpret_cast<LPARAM>(parts));
}

// The rebar at the top and the status bar at the bottom size themselves; the browser takes the rest.
void TFrameWeb::Layout() {
  // WM_SIZE arrives while the frame window is still being created, before there is a browser area
  // to place.
  if (!window_ || !browserArea_) return;
  RECT client;
  GetClientRect(window_, &client);
  int top = 0;
  int bottom = client.bottom;
  if (coolBarVisible_) {
    // The parameters do not matter: on this message the bar fits itself to its parent, and only
    // then is its height right to read.
    SendMessageA(coolBar_, WM_SIZE, 0, 0);
    top = HeightOf(coolBar_);
  }
  if (statusBarVisible_) {
    SendMessageA(statusBar_, WM_SIZE, 0, 0);
    bottom -= HeightOf(statusBar_);
  }
  // A client height of 420 with a rebar of 60 and a status bar of 19 leaves 401 - 60 = 341. In a
  // client height of 50 the bottom would be 31, above the top of 60, and the height becomes 0
  // instead of negative.
  const int height = bottom > top ? bottom - top : 0;
  MoveWindow(browserArea_, 0, top, client.right, height, TRUE);
  // Relative to browserArea_, so the origin is 0, 0 and not the rebar's height.
  if (browser_) browser_->SetBounds(RECT{0, 0, client.right, height});
}

void TFrameWeb::SetBounds(int left, int top, int width, int height) {
  // A change of size comes back as WM_SIZE, which runs Layout.
  if (window_) MoveWindow(window_, left, top, width, height, TRUE);
}

void TFrameWeb::SetEnabled(bool enabled, HWND focusOut) {
  dx::EnableSpriteControl(window_, enabled, focusOut);
}

bool TFrameWeb::Enabled() const { return window_ && IsWindowEnabled(window_); }

void TFrameWeb::SetVisible(bool visible) {
  visible_ = visible;
  // SW_SHOWNA shows the window without activating it.
  if (window_) ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
}

void TFrameWeb::SetBarsVisible(bool toolBar, bool addressBar, bool statusBar) {
  // Layout reads these two flags and gives a hidden bar no space, so they are set before it runs.
  // With only the address bar wanted, the rebar stays with one band and the browser reaches down
  // to the bottom edge.
  coolBarVisible_ = toolBar || addressBar;
  statusBarVisible_ = statusBar;
  if (!window_) return;
  SendMessageA(coolBar_, RB_SHOWBAND, 0, toolBar);
  SendMessageA(coolBar_, RB_SHOWBAND, 1, addressBar);
  ShowWindow(coolBar_, coolBarVisible_ ? SW_SHOWNA : SW_HIDE);
  ShowWindow(statusBar_, statusBar ? SW_SHOWNA : SW_HIDE);
  Layout();
}

std::string TFrameWeb::AddressText() const { return WindowText(urls_); }

void TFrameWeb::SetAddressText(const std::string& text) {
  if (urls_) SetWindowTextA(urls_, text.c_str());
}

std::vector<std::string> TFrameWeb::AddressList() const {
  std::vector<std::string> items;
  // A failed count is CB_ERR, which is negative, so the loop does not run and the list is empty.
  const LRESULT count = urls_ ? SendMessageA(urls_, CB_GETCOUNT, 0, 0) : 0;
  for (LRESULT i = 0; i < count; ++i) items.push_back(ComboItem(urls_, i));
  return items;
}

// Both forms are kept because a tool tip asks for either ANSI or wide text and is answered with a
// pointer, which has to stay valid after OnTooltipText returns.
void TFrameWeb::SetHint(FrameButton button, const std::string& hint) {
  hints_[Index(button)] = hint;
  wideHints_[Index(button)] = ToWide(hint);
}

void TFrameWeb::ImagesChanged() {
  if (!toolBar_) return;
  SendMessageA(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
  // An image list does not tell the controls using it about a change, so the redraw is asked for
  // here.
  InvalidateRect(toolBar_, nullptr, TRUE);
}

BrowserView& TFrameWeb::WebBrowser() {
  static UnavailableBrowser none;
  return browser_ ? *browser_ : none;
}

// The browser's failures to go back, forward or home (nothing to go to) are nothing to report.
void TFrameWeb::BtnPrecedentClick() { WebBrowser().GoBack(); }
void TFrameWeb::BtnSuivantClick() { WebBrowser().GoForward(); }
void TFrameWeb::BtnHomeClick() { WebBrowser().GoHome(); }
void TFrameWeb::BtnStopClick() { Check(WebBrowser().Stop()); }
void TFrameWeb::BtnReloadClick() { Check(WebBrowser().Refresh()); }
void TFrameWeb::BtnFindClick() { Check(WebBrowser().GoSearch()); }
void TFrameWeb::BtnPrintClick() { Check(WebBrowser().ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, nullptr)); }
void TFrameWeb::URLsClick() { NavigateToAddress(); }

void TFrameWeb::SaveAs(const std::string* fileName) {
  // Null means no input argument at all; an empty name is still passed on as a string.
  if (!fileName) {
    Check(WebBrowser().ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT, nullptr));
    return;
  }
  Bstr name(ToWide(*fileName));
  VARIANT in;
  VariantInit(&in);
  V_VT(&in) = VT_BSTR;
  // The variant only borrows the string. name frees it on return, so VariantClear must not be
  // called on in as well.
  V_BSTR(&in) = name.Get();
  Check(WebBrowser().ExecWB(OLECMDID_SAVEAS, OLECMDEXECOPT_DODEFAULT, &in));
}

bool TFrameWeb::Save(const std::string& fileName) {
  // Asks the document itself, not the browser's save command, and so needs a document that offers
  // IPersistFile.
  auto file = dx::QueryAs<IPersistFile>(WebBrowser().Document().Get(), __uuidof(IPersistFile));
  if (!file) return false;
  const WideText name = ToWide(fileName);
  // FALSE writes a copy: the document does not take the new file as its current one.
  return SUCCEEDED(file->Save(name.c_str(), FALSE));
}

std::string TFrameWeb::Title() { return ToAnsi(WebBrowser().LocationName()); }

// The flag is set before the call: the browser may report the navigation inside it. An address
// longer than the system takes fails before anything starts: no PageChanging, the box and the
// list as they are.
void TFrameWeb::NavigateToAddress() {
  const WideText address = ToWide(AddressText());
  // Counted in wide characters: 2,083 still pass, 2,084 throw.
  if (address.size() > kLongestAddress) throw EBrowserFailure(E_INVALIDARG);
  addressTyped_ = true;
  // Navigate may call BeforeNavigate2, whose handler may destroy the frame. This local copy can
  // still be tested when the members are gone.
  const std::weak_ptr<char> alive = alive_;
  const HRESULT status = WebBrowser().Navigate(address);
  // Nothing of the frame may be touched from here on, and the status is dropped.
  if (alive.expired()) return;
  Check(status);
}

void TFrameWeb::URLsKeyDown(WPARAM key) {
  if (key == VK_RETURN) NavigateToAddress();
}

void TFrameWeb::AddressBarResize() {
  RECT bar;
  if (!urls_ || !GetClientRect(addressBar_, &bar)) return;
  RECT box;
  GetWindowRect(urls_, &box);
  // Leaves 20 pixels at the right: a bar 542 wide gives a box of 522. SWP_NOMOVE makes the two
  // zeros count for nothing.
  SetWindowPos(urls_, nullptr, 0, 0, bar.right - 20, box.bottom - box.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Whole text without regard to letter case, as the combo box's own exact search compares; a moved
// entry keeps its own text.
void TFrameWeb::PutAtTopOfList(const std::string& url) {
  if (!urls_) return;
  // Starting at -1 searches the list from its first entry.
  const LRESULT at = SendMessageA(urls_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(url.c_str()));
  if (at == 0) return;
  // The entry is read before it is deleted. With A, B, C in the list, "b" is found at 1 and gives
  // B, A, C; an unknown "D" gives D, A, B, C.
  const std::string text = at == CB_ERR ? url : ComboItem(urls_, at);
  if (at != CB_ERR) SendMessageA(urls_, CB_DELETESTRING, static_cast<WPARAM>(at), 0);
  SendMessageA(urls_, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The handler is asked before the box and the list are touched, so a cancelled navigation leaves
// both as they were.
void TFrameWeb::BeforeNavigate2(const WideText& wideUrl, bool& cancel) {
  const std::string url = ToAnsi(wideUrl);
  const std::weak_ptr<char> alive = alive_;
  bool veto = false;
  if (pageChanging_) {
    // A copy: the handler may replace or drop the frame's own.
    const PageChanging handler = pageChanging_;
    try {
      veto = handler(url);
    } catch (...) {
      veto = false;  // a handler that fails gives no answer
    }
  }
  // cancel belongs to the caller and is written even when the handler has destroyed the frame; the
  // members are used only after the next test.
  cancel = veto;
  if (veto || alive.expired()) return;
  // Only the first navigation let through after a typed address enters the list; later ones, such
  // as those of the page's frames, change just the box.
  if (addressTyped_) {
    addressTyped_ = false;
    PutAtTopOfList(url);
  }
  SetAddressText(url);
}

void TFrameWeb::StatusTextChange(const WideText& text) {
  // The converted text is a temporary that lives until the end of the statement, and SendMessageA
  // returns before that.
  if (statusBar_) SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(ToAnsi(text).c_str()));
}

void TFrameWeb::CommandStateChange(long command, bool enable) {
  for (const CommandButton& row : kCommandButtons)
    if (row.command == command && toolBar_)
      SendMessageA(toolBar_, TB_ENABLEBUTTON, static_cast<WPARAM>(ButtonId(row.button)), MAKELPARAM(enable, 0));
}

// Takes the commands of both bars: ids 100 to 106 are the buttons, 200 is the address box.
void TFrameWeb::OnCommand(int id, int code) {
  const int button = id - kFirstButtonId;
  if (button >= 0 && button < static_cast<int>(kFrameButtonCount)) {
    (this->*kClicks[button])();
  } else if (id == kURLsId && code == CBN_SELCHANGE) {
    // The box's text is not the chosen entry yet when the combo box reports the choice.
    const LRESULT chosen = SendMessageA(urls_, CB_GETCURSEL, 0, 0);
    if (chosen == CB_ERR) return;
    // Written first, because URLsClick navigates to whatever the box says.
    SetAddressText(ComboItem(urls_, chosen));
    URLsClick();
  }
}

// Tool tips read the current hints, which SetHint may have changed.
bool TFrameWeb::OnTooltipText(NMHDR* header) {
  // For a tool-bar tip idFrom is the button's command id. Other ids return false and go on to the
  // default procedure.
  const int button = static_cast<int>(header->idFrom) - kFirstButtonId;
  if (button < 0 || button >= static_cast<int>(kFrameButtonCount)) return false;
  if (header->code == TTN_GETDISPINFOA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    info->hinst = nullptr;
    info->lpszText = const_cast<char*>(hints_[static_cast<size_t>(button)].c_str());
  } else {
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    info->hinst = nullptr;
    info->lpszText = const_cast<wchar_t*>(wideHints_[static_cast<size_t>(button)].c_str());
  }
  return true;
}

// reset empties browser_ before it destroys the browser, so a call that comes in during the
// closing meets UnavailableBrowser, and a second CloseBrowser does nothing.
void TFrameWeb::CloseBrowser() { browser_.reset(); }

// With null handles later calls on the object do nothing or give empty results: SetBounds returns,
// AddressText is empty. images_ is no window and stays until the destructor.
void TFrameWeb::Forget() {
  window_ = coolBar_ = toolBar_ = addressBar_ = urls_ = statusBar_ = browserArea_ = addressTip_ = nullptr;
}

LRESULT TFrameWeb::HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_COMMAND:
      // The command may have destroyed the frame, so no member is used after it.
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header && (header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW) && OnTooltipText(header))
        return 0;
      // The rebar's height changes when its bands are rearranged, and the browser area has to move
      // with it.
      if (header && header->code == RBN_HEIGHTCHANGE) Layout();
      break;
    }
    case WM_DESTROY:
      // The control goes while its windows are still there, also when the parent goes first.
      CloseBrowser();
      break;
    case WM_NCDESTROY:
      // Later messages find no frame in FrameProc and go straight to the default procedure.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      Forget();
      break;
    default:
      break;
  }
  // The message's own window: by the last message the frame has forgotten its handles.
  return DefWindowProcA(window, message, wParam, lParam);
}

// Nothing thrown in a handler may reach the system: a failing command from a button or the
// address box is dropped, no dialog shown.
LRESULT CALLBACK TFrameWeb::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // This message carries the pointer given to CreateWindowExA. window_ is set here because further
  // messages, WM_SIZE among them, arrive before CreateWindowExA returns.
  if (message == WM_NCCREATE) {
    auto* frame = static_cast<TFrameWeb*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    frame->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
  }
  auto* frame = reinterpret_cast<TFrameWeb*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!frame) return DefWindowProcA(window, message, wParam, lParam);
  return dx::GuardedValue<LRESULT>(0, [&] { return frame->HandleFrameMessage(window, message, wParam, lParam); });
}

// The address bar (and the browser's host window, which has no frame and does nothing).
LRESULT CALLBACK TFrameWeb::BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* frame = reinterpret_cast<TFrameWeb*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // The combo box reports its choices to its parent, the address bar, so WM_COMMAND is passed on
  // to the frame's handler from here.
  if (frame && (message == WM_COMMAND || message == WM_SIZE)) {
    return dx::GuardedValue<LRESULT>(0, [&] {
      if (message == WM_COMMAND) return frame->HandleFrameMessage(window, message, wParam, lParam);
      frame->AddressBarResize();
      return LRESULT{0};
    });
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Enter in the address box navigates; the key then goes on as usual.
LRESULT CALLBACK TFrameWeb::EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  // A subclass has to be taken off before its window is gone; the id 1 is the one given to
  // SetWindowSubclass.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &EditProc, 1);
  } else if (message == WM_KEYDOWN) {
    auto* frame = reinterpret_cast<TFrameWeb*>(data);
    dx::GuardedValue<int>(0, [&] {
      frame->URLsKeyDown(wParam);
      return 0;
    });
    // Navigating may have destroyed the frame and this edit control with it, so the window handle
    // is tested, not the frame, before the key goes on.
    if (!IsWindow(window)) return 0;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tavix
