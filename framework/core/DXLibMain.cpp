// The plug-in library's start-up and shutdown: the framework first, then the plug-in's classes.
// Only the class table is filled here, under the loader lock: window classes, OLE and anything
// else that calls into other libraries is set up at a first instance (the host's create call),
// never in DllMain.
#include <windows.h>

#include "DXClassTable.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  try {
    if (reason == DLL_PROCESS_ATTACH) {
      dx::DXFrameworkStart();
      dx::DXPluginStartup();
    } else if (reason == DLL_PROCESS_DETACH) {
      dx::DXFrameworkStop(reserved != nullptr);
    }
  } catch (...) {
    return FALSE;
  }
  return TRUE;
}
