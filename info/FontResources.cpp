#include "FontResources.h"

#include <windows.h>

namespace tavix {

namespace {

// Synchronous: the call waits until every top-level window has handled it.
void BroadcastFontChange() { SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0); }

}  // namespace

bool AddFont(const std::string& fileName, bool broadcast) {
  const bool added = AddFontResourceA(fileName.c_str()) == 1;
  if (broadcast) BroadcastFontChange();
  return added;
}

bool RemoveFont(const std::string& fileName, bool broadcast) {
  const bool removed = RemoveFontResourceA(fileName.c_str()) != FALSE;
  if (removed && broadcast) BroadcastFontChange();
  return removed;
}

}  // namespace tavix
