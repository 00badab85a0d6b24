#include "SessionEnd.h"

namespace tavix {

namespace {

// SHTDN_REASON_MINOR_MAINTENANCE, with no major reason and unplanned.
constexpr DWORD kReason = 1;

}  // namespace

bool RequestSessionEnd(SessionEnd how) { return ExitWindowsEx(static_cast<UINT>(how), kReason) != FALSE; }

}  // namespace tavix
