#include "ScreenInput.h"

#include <cstdlib>

namespace host {

void SendMouse(DWORD flags, POINT at) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
}

void SendKey(WORD key) {
  INPUT strokes[2] = {};
  for (INPUT& stroke : strokes) {
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = key;
  }
  strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, strokes, sizeof(INPUT));
}

void PumpUntil(const std::function<bool()>& done, DWORD most) {
  const DWORD start = GetTickCount();
  for (;;) {
    ServePending();
    if (done() || GetTickCount() - start >= most) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

void ServePending() {
  // At most a second: a window that keeps posting to itself would hold the script forever.
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < 1000 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void MoveCursor(POINT to) {
  SendMouse(0, to);
  PumpUntil([to] {
    POINT at;
    GetCursorPos(&at);
    return std::abs(at.x - to.x) <= 1 && std::abs(at.y - to.y) <= 1;
  });
}

}  // namespace host
