// Real input, as the user gives it (the whole session's: whatever window is under the cursor or
// has the focus gets it), at screen points, and waiting for it to arrive while the thread's
// messages are served.
#pragma once

#include <windows.h>

#include <functional>

namespace host {

// The mouse moved to a screen point, with the button flags (MOUSEEVENTF_LEFTDOWN ...) there.
void SendMouse(DWORD flags, POINT at);
// A key pressed and released.
void SendKey(WORD key);
// Serves messages until Done says so, or for Most milliseconds.
void PumpUntil(const std::function<bool()>& done, DWORD most = 3000);
// Serves the messages already waiting (paints included), as the host's idle loop does between
// frames, without waiting for more.
void ServePending();
// Moves the cursor to a screen point and waits until it is there (the absolute scale rounds).
void MoveCursor(POINT to);

}  // namespace host
