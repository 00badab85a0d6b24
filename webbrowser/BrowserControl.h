// The system's web-browser control, hosted in a window of ours through a control site written on
// COM: client site, in-place site and frame, and a DWebBrowserEvents2 sink.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <memory>

#include "BrowserView.h"
#include "DXComPtr.h"

namespace tavix {

// Creates the control inside host at bounds and in-place activates it; events go to events until
// the control is closed (when the result is destroyed). Null when the control cannot be made.
std::unique_ptr<BrowserView> CreateBrowserControl(HWND host, const RECT& bounds, BrowserEvents& events);

// The site the control is given (for the tests: what it offers the control).
dx::ComPtr<IOleClientSite> CreateControlSite(HWND host, const RECT& bounds);

// For the tests: how many site and sink objects live, how many controls are not closed yet, and
// what the last control's last release answered.
int BrowserSiteObjectsAlive();
int BrowserControlsOpen();
ULONG LastControlReleaseCount();

}  // namespace tavix
