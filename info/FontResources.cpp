#include "FontResources.h"

#include <windows.h>

namespace tavix {

namespace {

// Each top-level window gets a few seconds to handle it; a window that hangs is not waited for,
// so one program that stops answering cannot stop the movie.
constexpr UINT kBroadcastWaitMs = 2000;

void BroadcastFontChange() {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, kBroadcastWaitMs, &answer);
}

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
