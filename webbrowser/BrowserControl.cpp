/*
 * Hosts the WebBrowser ActiveX control in a window and passes its events to a BrowserEvents
 * object. CreateBrowserControl starts OLE, creates the control, gives it a site, activates it in
 * place and connects an EventSink; the references then move as one ControlRefs into a
 * BrowserControl. Calls go from there to IWebBrowser2, and events come back through
 * EventSink::Invoke. CloseControl undoes it all, either at once or, when the owner is destroyed
 * during an event, as the outermost Invoke returns.
 */
#include "BrowserControl.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>
#include <oleidl.h>

#include <optional>
#include <utility>

#include "BrowserText.h"
#include "DXRefCounted.h"

namespace tavix {
namespace {

using dx::ComPtr;
using dx::QueryAs;

int gSiteObjectsAlive = 0;
// Raised once the control object exists and lowered by CloseControl if there is one, so a creation
// that fails halfway balances as well.
int gControlsOpen = 0;
// What the last Release in CloseControl returned; anything but 0 means that somebody still held
// the control.
ULONG gLastControlRelease = 0;

// Counts the site's COM objects, so that tests see every reference given back.
struct LiveCount {
  LiveCount() { ++gSiteObjectsAlive; }
  // A default copy would not be counted, yet its destructor would still lower the count.
  LiveCount(const LiveCount&) = delete;
  ~LiveCount() { --gSiteObjectsAlive; }
};

// The frame the control asks for while in place: it has no menus, tools or accelerators.
class InPlaceFrame final : public dx::DXRefCounted<IOleInPlaceFrame>, LiveCount {
 public:
  explicit InPlaceFrame(HWND window) : window_(window) {}

  HRESULT __stdcall GetWindow(HWND* out) override {
    if (!out) return E_POINTER;
    *out = window_;
    return S_OK;
  }
  HRESULT __stdcall ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  // Tells the control that there is no room for its toolbars around the frame.
  HRESULT __stdcall GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT __stdcall RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT __stdcall SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  HRESULT __stdcall SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  HRESULT __stdcall InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  HRESULT __stdcall SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT __stdcall RemoveMenus(HMENU) override { return E_NOTIMPL; }
  HRESULT __stdcall SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT __stdcall EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE means the key was not used here, so its normal handling goes on.
  HRESULT __stdcall TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

 protected:
  void* FindInterface(const GUID& iid) override {
    // These interfaces derive from one another in a single line, so one pointer answers for all
    // four.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IOleWindow) || iid == __uuidof(IOleInPlaceUIWindow) || iid == __uuidof(IOleInPlaceFrame))
      return static_cast<IOleInPlaceFrame*>(this);
    return nullptr;
  }

 private:
  HWND window_;
};

// The control's site. It answers only the client and in-place site: no ambient properties, no
// document host handler, no security manager, so the control keeps its own security settings; and
// no container, so commands are not routed to us.
class ControlSite final : public dx::DXRefCounted<IOleClientSite, IOleInPlaceSite>, LiveCount {
 public:
  // The frame window is the host's parent, or the host itself when it has none.
  ControlSite(HWND host, const RECT& bounds)
      : host_(host), bounds_(bounds), frame_(new InPlaceFrame(GetParent(host) ? GetParent(host) : host)) {}

  // Only remembers the rectangle for the next GetWindowContext; BrowserControl::SetBounds is what
  // moves the control.
  void SetBounds(const RECT& bounds) { bounds_ = bounds; }

  // IOleClientSite
  HRESULT __stdcall SaveObject() override { return E_NOTIMPL; }
  HRESULT __stdcall GetMoniker(DWORD, DWORD, IMoniker** out) override {
    // COM callers may look at an out pointer after a failure, so it is cleared even then.
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }
  HRESULT __stdcall GetContainer(IOleContainer** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT __stdcall ShowObject() override { return S_OK; }
  HRESULT __stdcall OnShowWindow(BOOL) override { return S_OK; }
  HRESULT __stdcall RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow
  HRESULT __stdcall GetWindow(HWND* out) override {
    if (!out) return E_POINTER;
    *out = host_;
    return S_OK;
  }
  HRESULT __stdcall ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  HRESULT __stdcall CanInPlaceActivate() override { return S_OK; }
  HRESULT __stdcall OnInPlaceActivate() override { return S_OK; }
  HRESULT __stdcall OnUIActivate() override { return S_OK; }
  HRESULT __stdcall GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT pos,
                                     LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
    if (!frame || !document || !pos || !clip || !info) return E_POINTER;
    *frame = frame_.Get();
    // The caller receives a reference of its own and will release it; without this the frame would
    // be freed while frame_ still points at it. The null document below says that the frame window
    // is also the document window.
    frame_->AddRef();
    *document = nullptr;
    *pos = bounds_;
    *clip = bounds_;
    info->fMDIApp = FALSE;
    frame_->GetWindow(&info->hwndFrame);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT __stdcall Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT __stdcall OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT __stdcall OnInPlaceDeactivate() override { return S_OK; }
  HRESULT __stdcall DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT __stdcall DeactivateAndUndo() override { return E_NOTIMPL; }
  // The control's wish for another rectangle is acknowledged but not followed; the host decides
  // the place.
  HRESULT __stdcall OnPosRectChange(LPCRECT) override { return S_OK; }

 protected:
  void* FindInterface(const GUID& iid) override {
    // The class has two COM bases, each with its own IUnknown part. COM compares objects by their
    // IUnknown pointer, so that request must always get the same base. IOleWindow is reached
    // through IOleInPlaceSite, which derives from it.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IOleClientSite)) return static_cast<IOleClientSite*>(this);
    if (iid == __uuidof(IOleWindow) || iid == __uuidof(IOleInPlaceSite)) return static_cast<IOleInPlaceSite*>(this);
    return nullptr;
  }

 private:
  HWND host_;
  RECT bounds_;
  ComPtr<InPlaceFrame> frame_;
};

// Everything that keeps the control alive, closed together.
struct ControlRefs {
  // ControlRefs has no destructor that closes the control: whoever holds it last must call
  // CloseControl. A moved-from one keeps its cookie and its OLE flag and must not be closed.
  ComPtr<IOleObject> object;
  ComPtr<IWebBrowser2> browser;
  ComPtr<IConnectionPoint> events;
  DWORD cookie = 0;
  ComPtr<ControlSite> site;
  bool oleInitialized = false;
};

// Events first stop (nothing may reach a frame that is going), then the control leaves its
// window, closes and forgets the site.
void CloseControl(ControlRefs& refs) {
  // A cookie of 0 means that Advise never succeeded and there is nothing to disconnect.
  if (refs.events && refs.cookie) refs.events->Unadvise(refs.cookie);
  refs.events.Reset();
  // Empty when the control could not be created; the rest still runs, so a half-built ControlRefs
  // can be passed in.
  if (refs.object) {
    --gControlsOpen;
    if (auto inPlace = QueryAs<IOleInPlaceObject>(refs.object.Get(), __uuidof(IOleInPlaceObject))) inPlace->InPlaceDeactivate();
    refs.object->Close(OLECLOSE_NOSAVE);
    // Makes the control give back its reference to the site before ours is dropped below.
    refs.object->SetClientSite(nullptr);
  }
  refs.browser.Reset();
  // The browser reference went first, so this is our last one and the returned count shows only
  // what others hold. Detach hands the pointer over without releasing it, which leaves the one
  // explicit Release.
  if (IOleObject* object = refs.object.Detach()) gLastControlRelease = object->Release();
  refs.site.Reset();
  // OLE goes last, after the references to the control are gone. Clearing the flag keeps a second
  // call on the same refs from uninitialising twice.
  if (std::exchange(refs.oleInitialized, false)) OleUninitialize();
}

// Unwraps one level of reference. The result points into the caller's argument and is valid only
// as long as that is.
const VARIANT* Deref(const VARIANT& v) {
  return (V_VT(&v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(&v)) ? V_VARIANTREF(&v) : &v;
}

// Takes a string passed by value or by reference, with its length from the BSTR itself; any other
// type, or a null string, gives an empty text.
WideText StringArg(const VARIANT& arg) {
  const VARIANT* v = Deref(arg);
  if (V_VT(v) == VT_BSTR && V_BSTR(v)) return WideText(V_BSTR(v), SysStringLen(V_BSTR(v)));
  if (V_VT(v) == (VT_BYREF | VT_BSTR) && V_BSTRREF(v) && *V_BSTRREF(v))
    return WideText(*V_BSTRREF(v), SysStringLen(*V_BSTRREF(v)));
  return WideText();
}

long LongArg(const VARIANT& arg) {
  VARIANT copy;
  VariantInit(&copy);
  long result = 0;
  // Converts into a copy, so the control's argument stays as it was; a value that cannot be
  // converted gives 0. A VARIANT_TRUE becomes -1, which is why the caller tests for "not 0" and
  // not for 1.
  if (SUCCEEDED(VariantChangeType(&copy, const_cast<VARIANT*>(Deref(arg)), 0, VT_I4))) result = V_I4(&copy);
  VariantClear(&copy);
  return result;
}

// The DWebBrowserEvents2 sink. A control whose frame is destroyed by what an event set off (a
// movie's page-changing handler, say) is closed as the sink returns from the event, not under the
// frame's handler; until then the sink holds it and itself.
class EventSink final : public dx::DXRefCounted<IDispatch>, LiveCount {
 public:
  explicit EventSink(BrowserEvents& events) : events_(&events) {}

  // The control may go on calling the sink after this; Dispatch then drops the events.
  void Forget() { events_ = nullptr; }
  bool Dispatching() const { return depth_ > 0; }
  // To be called only while Dispatching() is true, since nothing but the end of an Invoke picks
  // the references up.
  void CloseAfterDispatch(ControlRefs refs) { pendingClose_ = std::move(refs); }

  HRESULT __stdcall GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT __stdcall Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override {
    // The event may make the owner drop its reference, and CloseControl below disconnects the sink
    // from the control; this one keeps the object alive until the return.
    ComPtr<EventSink> self(this);
    ++depth_;
    try {
      Dispatch(id, params);
    } catch (...) {
      // Nothing thrown may reach the control.
    }
    // Events can nest, and only the outermost may close: with two running, the inner return takes
    // depth_ from 2 to 1 and leaves the control open, the outer one takes it to 0.
    if (--depth_ == 0 && pendingClose_) {
      // Moved out before closing, so that an Invoke entered during the close finds nothing left to
      // close.
      ControlRefs refs = std::move(*pendingClose_);
      pendingClose_.reset();
      // The control's code is still below us: a last uninitialisation could unload it. The
      // thread keeps this one initialisation.
      refs.oleInitialized = false;
      CloseControl(refs);
    }
    return S_OK;
  }

 protected:
  void* FindInterface(const GUID& iid) override {
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(DWebBrowserEvents2)) return static_cast<IDispatch*>(this);
    return nullptr;
  }

 private:
  void Dispatch(DISPID id, DISPPARAMS* params) {
    // events_ is null once the owner has called Forget.
    if (!events_ || !params) return;
    const UINT n = params->cArgs;
    const VARIANT* args = params->rgvarg;  // in reverse order
    switch (id) {
      case DISPID_BEFORENAVIGATE2:
        // The last parameter, the cancel flag, is args[0], and the URL, second of seven, is
        // args[5]. The count and type are checked before either is used.
        if (n == 7 && V_VT(&args[0]) == (VT_BYREF | VT_BOOL) && V_BOOLREF(&args[0])) {
          VARIANT_BOOL* cancelOut = V_BOOLREF(&args[0]);
          // Starts from the control's present value, so a handler that leaves it alone changes
          // nothing. If the handler throws, the write below is skipped.
          bool cancel = *cancelOut != VARIANT_FALSE;
          events_->BeforeNavigate2(StringArg(args[5]), cancel);
          *cancelOut = cancel ? VARIANT_TRUE : VARIANT_FALSE;
        }
        break;
      case DISPID_STATUSTEXTCHANGE:
        if (n == 1) events_->StatusTextChange(StringArg(args[0]));
        break;
      case DISPID_COMMANDSTATECHANGE:
        // The command number comes first and so is args[1]; its enabled state is args[0].
        if (n == 2) events_->CommandStateChange(LongArg(args[1]), LongArg(args[0]) != 0);
        break;
      default:
        break;
    }
  }

  BrowserEvents* events_;
  int depth_ = 0;
  std::optional<ControlRefs> pendingClose_;
};

class BrowserControl final : public BrowserView {
 public:
  BrowserControl(ControlRefs refs, ComPtr<EventSink> sink) : refs_(std::move(refs)), sink_(std::move(sink)) {}
  BrowserControl(const BrowserControl&) = delete;
  BrowserControl& operator=(const BrowserControl&) = delete;
  ~BrowserControl() override {
    // Comes first, so that no event raised while closing reaches an owner that is being destroyed.
    sink_->Forget();
    // Inside an event the control is still on the call stack, so its references move to the sink.
    // The sink outlives this object because the running Invoke holds it.
    if (sink_->Dispatching())
      sink_->CloseAfterDispatch(std::move(refs_));
    else
      CloseControl(refs_);
  }

  // Each call holds the control in a local: an event inside it may destroy this object.
  HRESULT Navigate(const WideText& url) override {
    ComPtr<IWebBrowser2> browser = refs_.browser;
    Bstr text(url);
    // One integer zero serves for the flags, target frame, post data and headers, none of which is
    // used.
    VARIANT zero;
    VariantInit(&zero);
    V_VT(&zero) = VT_I4;
    V_I4(&zero) = 0;
    return browser->Navigate(text.Get(), &zero, &zero, &zero, &zero);
  }
  HRESULT GoBack() override { return Call(&IWebBrowser2::GoBack); }
  HRESULT GoForward() override { return Call(&IWebBrowser2::GoForward); }
  HRESULT GoHome() override { return Call(&IWebBrowser2::GoHome); }
  HRESULT GoSearch() override { return Call(&IWebBrowser2::GoSearch); }
  HRESULT Refresh() override { return Call(&IWebBrowser2::Refresh); }
  HRESULT Stop() override { return Call(&IWebBrowser2::Stop); }
  HRESULT ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in) override {
    ComPtr<IWebBrowser2> browser = refs_.browser;
    return browser->ExecWB(command, option, in, nullptr);
  }
  WideText LocationName() override {
    Bstr name;
    ComPtr<IWebBrowser2> browser = refs_.browser;
    browser->get_LocationName(name.Out());
    return name.Text();
  }
  WideText LocationURL() override {
    Bstr url;
    ComPtr<IWebBrowser2> browser = refs_.browser;
    browser->get_LocationURL(url.Out());
    return url.Text();
  }
  ComPtr<IDispatch> Document() override {
    // Starts as null because the getter may succeed without setting it. A document that does come
    // back already carries a reference for us, which Adopt takes over without adding another.
    IDispatch* document = nullptr;
    ComPtr<IWebBrowser2> browser = refs_.browser;
    browser->get_Document(&document);  // the control may answer S_FALSE with no document
    return ComPtr<IDispatch>::Adopt(document);
  }
  void SetBounds(const RECT& bounds) override {
    // The site learns the rectangle first, so a control that asks for its window context during
    // the move gets the new one.
    refs_.site->SetBounds(bounds);
    if (auto inPlace = QueryAs<IOleInPlaceObject>(refs_.object.Get(), __uuidof(IOleInPlaceObject)))
      inPlace->SetObjectRects(&bounds, &bounds);
  }

 private:
  // For the operations without arguments; the member pointer picks which one runs.
  HRESULT Call(HRESULT (__stdcall IWebBrowser2::*operation)()) {
    ComPtr<IWebBrowser2> browser = refs_.browser;
    return (browser.Get()->*operation)();
  }

  ControlRefs refs_;
  ComPtr<EventSink> sink_;
};

}  // namespace

std::unique_ptr<BrowserView> CreateBrowserControl(HWND host, const RECT& bounds, BrowserEvents& events) {
  ControlRefs refs;
  const HRESULT ole = OleInitialize(nullptr);
  if (FAILED(ole)) return nullptr;  // a thread in the multithreaded apartment cannot host it
  // Also set when OLE was already running on this thread (S_FALSE), because that call must be
  // balanced too. The failure above returns before this, with nothing to undo.
  refs.oleInitialized = true;
  ComPtr<EventSink> sink(new EventSink(events));
  // Made in the order the control needs: the site (and its window) before in-place activation,
  // which must come before the first navigation.
  const bool made = [&] {
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IOleObject), refs.object.OutVoid())) ||
        !refs.object)
      return false;
    ++gControlsOpen;
    refs.site = ComPtr<ControlSite>(new ControlSite(host, bounds));
    if (FAILED(refs.object->SetClientSite(refs.site.Get()))) return false;
    // Optional: a control with this interface is put in its fresh state before it is activated.
    if (auto init = QueryAs<IPersistStreamInit>(refs.object.Get(), __uuidof(IPersistStreamInit))) init->InitNew();
    RECT place = bounds;
    if (FAILED(refs.object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, refs.site.Get(), 0, host, &place))) return false;
    refs.browser = QueryAs<IWebBrowser2>(refs.object.Get(), __uuidof(IWebBrowser2));
    auto points = QueryAs<IConnectionPointContainer>(refs.object.Get(), __uuidof(IConnectionPointContainer));
    if (!refs.browser || !points) return false;
    if (FAILED(points->FindConnectionPoint(__uuidof(DWebBrowserEvents2), refs.events.Out())) || !refs.events) return false;
    // The connection point asks the sink for DWebBrowserEvents2, which FindInterface answers with
    // its IDispatch pointer.
    if (FAILED(refs.events->Advise(static_cast<IDispatch*>(sink.Get()), &refs.cookie))) {
      // Keeps CloseControl from disconnecting a connection that was never made.
      refs.cookie = 0;
      return false;
    }
    return true;
  }();
  if (!made) {
    // The steps above return at the first failure without cleaning up; this undoes whatever was
    // reached, OLE included.
    CloseControl(refs);
    return nullptr;
  }
  return std::make_unique<BrowserControl>(std::move(refs), std::move(sink));
}

// A site by itself, with no control attached; the caller holds the reference.
dx::ComPtr<IOleClientSite> CreateControlSite(HWND host, const RECT& bounds) {
  return dx::ComPtr<IOleClientSite>(new ControlSite(host, bounds));
}

int BrowserSiteObjectsAlive() { return gSiteObjectsAlive; }
int BrowserControlsOpen() { return gControlsOpen; }
ULONG LastControlReleaseCount() { return gLastControlRelease; }

}  // namespace tavix
