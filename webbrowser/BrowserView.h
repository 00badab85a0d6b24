// The browser behind the frame: the system's control (BrowserControl) or a test double. The frame
// talks only to this, so that the paths needing a rendered page can be tested without one.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <docobj.h>

#include <string>

#include "BrowserText.h"
#include "DXComPtr.h"

namespace tavix {

// What the browser reports, in the frame.
class BrowserEvents {
 public:
  // Before every navigation, the page's own and each frame's; cancel drops it.
  virtual void BeforeNavigate2(const WideText& url, bool& cancel) = 0;
  virtual void StatusTextChange(const WideText& text) = 0;
  // command: CSC_NAVIGATEFORWARD (1), CSC_NAVIGATEBACK (2) or another the browser reports.
  virtual void CommandStateChange(long command, bool enable) = 0;

 protected:
  ~BrowserEvents() = default;
};

// The operations of IWebBrowser2 the frame uses, with their statuses.
class BrowserView {
 public:
  virtual ~BrowserView() = default;

  // Navigate with its four optional arguments each the 32-bit integer 0.
  virtual HRESULT Navigate(const WideText& url) = 0;
  virtual HRESULT GoBack() = 0;
  virtual HRESULT GoForward() = 0;
  virtual HRESULT GoHome() = 0;
  virtual HRESULT GoSearch() = 0;
  virtual HRESULT Refresh() = 0;
  virtual HRESULT Stop() = 0;
  // in may be null (no input argument); there is never an output argument.
  virtual HRESULT ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in) = 0;
  virtual WideText LocationName() = 0;
  virtual WideText LocationURL() = 0;
  // The current document, or null when there is none.
  virtual dx::ComPtr<IDispatch> Document() = 0;
  // The browser's place inside the window it was created in.
  virtual void SetBounds(const RECT& bounds) = 0;
};

}  // namespace tavix
