// Painting a control through an off-screen bitmap: the screen goes from one whole picture to the
// next, with no erased or half-drawn state between (the stage redraws around the tree often).
#pragma once

#include <windows.h>

namespace tavix {

// Serves WM_PAINT for window: its procedure draws background and content (WM_PRINTCLIENT) into a
// bitmap, which goes onto the screen in one copy. Straight onto the screen when no bitmap can be had.
void PaintBuffered(HWND window, WNDPROC procedure);

}  // namespace tavix
