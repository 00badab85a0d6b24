// The system's web-browser control, hosted in a window of ours through a control site written on
// COM: client site, in-place site and frame, and a DWebBrowserEvents2 sink.
#pragma once

#include <windows.h>

#include <memory>

#include "BrowserView.h"

namespace tavix {

// Creates the control inside host at bounds and in-place activates it; events go to events until
// the control is closed (when the result is destroyed). Null when the control cannot be made.
std::unique_ptr<BrowserView> CreateBrowserControl(HWND host, const RECT& bounds, BrowserEvents& events);

// For the tests: how many site and sink objects live, and what the control's last release answered.
int BrowserSiteObjectsAlive();
ULONG LastControlReleaseCount();

}  // namespace tavix
