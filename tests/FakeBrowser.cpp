#include "FakeBrowser.h"

#include "BrowserText.h"
#include "DXRefCounted.h"

namespace tavix::testing {
namespace {

class FakeBrowser final : public BrowserView {
 public:
  explicit FakeBrowser(std::shared_ptr<FakeBrowserState> state) : state_(std::move(state)) {}
  ~FakeBrowser() override {
    state_->events = nullptr;
    state_->closed = true;
  }

  // The state is held in a local: the frame, and this double with it, may be destroyed by what
  // the report sets off.
  HRESULT Navigate(const WideText& url) override {
    std::shared_ptr<FakeBrowserState> state = state_;
    state->calls.push_back("Navigate " + ToAnsi(url));
    const HRESULT status = state->Status("Navigate");
    if (SUCCEEDED(status) && state->reportInsideNavigate) state->Report(url);
    return status;
  }
  HRESULT GoBack() override { return Log("GoBack"); }
  HRESULT GoForward() override { return Log("GoForward"); }
  HRESULT GoHome() override { return Log("GoHome"); }
  HRESULT GoSearch() override { return Log("GoSearch"); }
  HRESULT Refresh() override { return Log("Refresh"); }
  HRESULT Stop() override { return Log("Stop"); }
  HRESULT ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in) override {
    std::string call = "ExecWB " + std::to_string(command) + " " + std::to_string(option) + " ";
    if (!in)
      call += "none";
    else if (V_VT(in) == VT_BSTR)
      call += ToAnsi(V_BSTR(in) ? WideText(V_BSTR(in), SysStringLen(V_BSTR(in))) : WideText());
    else
      call += "vt" + std::to_string(V_VT(in));
    state_->calls.push_back(call);
    return state_->Status("ExecWB");
  }
  WideText LocationName() override { return state_->locationName; }
  WideText LocationURL() override { return state_->location; }
  dx::ComPtr<IDispatch> Document() override { return state_->document; }
  void SetBounds(const RECT& bounds) override { state_->bounds = bounds; }

 private:
  HRESULT Log(const std::string& operation) {
    state_->calls.push_back(operation);
    return state_->Status(operation);
  }

  std::shared_ptr<FakeBrowserState> state_;
};

class FakeDocument final : public dx::DXRefCounted<IDispatch, IPersistFile> {
 public:
  FakeDocument(bool persistable, HRESULT saveStatus, std::shared_ptr<FakeDocumentLog> log)
      : persistable_(persistable), saveStatus_(saveStatus), log_(std::move(log)) {}

  HRESULT __stdcall GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT __stdcall Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT __stdcall GetClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT __stdcall IsDirty() override { return S_FALSE; }
  HRESULT __stdcall Load(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
  HRESULT __stdcall Save(LPCOLESTR name, BOOL remember) override {
    log_->saves.emplace_back(name ? name : L"", remember);
    return saveStatus_;
  }
  HRESULT __stdcall SaveCompleted(LPCOLESTR) override { return S_OK; }
  HRESULT __stdcall GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

 protected:
  void* FindInterface(const GUID& iid) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) return static_cast<IDispatch*>(this);
    if (persistable_ && (iid == IID_IPersistFile || iid == IID_IPersist)) return static_cast<IPersistFile*>(this);
    return nullptr;
  }

 private:
  bool persistable_;
  HRESULT saveStatus_;
  std::shared_ptr<FakeDocumentLog> log_;
};

}  // namespace

bool FakeBrowserState::Report(const WideText& url) {
  bool cancel = false;
  if (events) events->BeforeNavigate2(url, cancel);
  if (!cancel) location = url;
  return cancel;
}

HRESULT FakeBrowserState::Status(const std::string& operation) const {
  const auto failure = failures.find(operation);
  return failure == failures.end() ? S_OK : failure->second;
}

BrowserFactory FakeBrowserFactory(std::shared_ptr<FakeBrowserState> state) {
  return [state](HWND host, const RECT& bounds, BrowserEvents& events) -> std::unique_ptr<BrowserView> {
    state->events = &events;
    state->host = host;
    state->bounds = bounds;
    return std::make_unique<FakeBrowser>(state);
  };
}

dx::ComPtr<IDispatch> MakeFakeDocument(bool persistable, HRESULT saveStatus, std::shared_ptr<FakeDocumentLog> log) {
  return dx::ComPtr<IDispatch>(new FakeDocument(persistable, saveStatus, std::move(log)));
}

}  // namespace tavix::testing
