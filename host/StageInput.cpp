#include "StageInput.h"

#include "ScreenInput.h"

namespace host {
namespace {

// Long enough for a handler the input sets off to run and for the posted messages it leaves.
constexpr DWORD kSettle = 100;
constexpr int kSteps = 4;
// Past the system's drag distance, so that the control under the press starts a drag.
constexpr POINT kPull = {12, 4};

void Settle(DWORD ms = kSettle) {
  PumpUntil([] { return false; }, ms);
}

}  // namespace

POINT StageInput::Screen(POINT at) const {
  ClientToScreen(stage_.Window(), &at);
  return at;
}

void StageInput::Front() {
  if (fronted_) return;
  fronted_ = true;
  SetForegroundWindow(stage_.MainWindow());
  Settle();
}

void StageInput::Move(POINT at) {
  Front();
  last_ = at;
  MoveCursor(Screen(at));
  Settle();
}

void StageInput::Press(POINT at) {
  Move(at);
  SendMouse(MOUSEEVENTF_LEFTDOWN, Screen(at));
  pressed_ = true;
}

void StageInput::Release(POINT at) {
  Front();
  last_ = at;
  pressed_ = false;
  SendMouse(MOUSEEVENTF_LEFTUP, Screen(at));
  PumpUntil([] { return GetCapture() == nullptr; });
  Settle();
}

void StageInput::Drag(POINT from, POINT to) {
  Press(from);
  last_ = {from.x + kPull.x, from.y + kPull.y};
  SendMouse(0, Screen(last_));
  PumpUntil([] { return GetCapture() != nullptr; }, 1000);
  for (int step = 1; step <= kSteps; ++step)
    Move({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
  Release(to);
}

void StageInput::Key(WORD key) {
  Front();
  SendKey(key);
  Settle(2 * kSettle);
}

}  // namespace host
