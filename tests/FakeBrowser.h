// A browser double for the frame: records what the frame asks of it, fails on request, and
// reports navigations and states the way the system's control does.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BrowserView.h"
#include "FrameWeb.h"

namespace tavix::testing {

// Shared with the test, so that it outlives the double (the frame owns and destroys the double).
struct FakeBrowserState {
  BrowserEvents* events = nullptr;  // null once the frame closed the double
  HWND host = nullptr;
  RECT bounds = {};
  bool closed = false;
  std::vector<std::string> calls;           // "GoBack", "Navigate file:///a", "ExecWB 4 0 C:\x.htm", ...
  std::map<std::string, HRESULT> failures;  // operation name -> status it answers
  bool reportInsideNavigate = true;         // as the control does on its first navigation
  WideText locationName;
  WideText location;
  dx::ComPtr<IDispatch> document;

  // Reports a navigation as the control does; true when it was cancelled.
  bool Report(const WideText& url);
  HRESULT Status(const std::string& operation) const;
};

BrowserFactory FakeBrowserFactory(std::shared_ptr<FakeBrowserState> state);

// A document that may answer IPersistFile and records its Save calls.
struct FakeDocumentLog {
  std::vector<std::pair<WideText, BOOL>> saves;
};
dx::ComPtr<IDispatch> MakeFakeDocument(bool persistable, HRESULT saveStatus, std::shared_ptr<FakeDocumentLog> log);

}  // namespace tavix::testing
