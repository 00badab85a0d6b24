// Ending the user's session: log off or restart. This is the one place TavixInfo asks the system
// for it, through its import of ExitWindowsEx, which the tests replace with a recorder.
#pragma once

#include <windows.h>

namespace tavix {

enum class SessionEnd : UINT {
  LogOff = EWX_LOGOFF | EWX_FORCEIFHUNG,
  Restart = EWX_REBOOT | EWX_FORCEIFHUNG,
};

// True when the system accepted the request. No privilege is enabled first: a restart that needs
// the shutdown privilege is refused unless the process already holds it enabled.
bool RequestSessionEnd(SessionEnd how);

}  // namespace tavix
