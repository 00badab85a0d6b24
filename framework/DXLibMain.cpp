// The plug-in library's start-up and shutdown: the framework first, then the plug-in's classes.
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
