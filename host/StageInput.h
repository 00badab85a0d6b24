// Real mouse and key input on the stand-in host's stage, as the user gives it: it goes through
// the session's input queue to whatever window is under the cursor or has the focus, so the
// stage's main window is brought to the front first. Points are in stage coordinates.
#pragma once

#include <windows.h>

#include "HostStage.h"

namespace host {

class StageInput {
 public:
  explicit StageInput(const HostStage& stage) : stage_(stage) {}

  // The cursor moved to the point, the messages served until it is there.
  void Move(POINT at);
  // The left button pressed at the point, the cursor moved there first. The press itself is left
  // queued: a tree control under it waits in a loop of its own for the next move or release, so
  // it is served with the next input.
  void Press(POINT at);
  // Released at the point; served until no window of ours holds the mouse (a drag has ended).
  void Release(POINT at);
  // Pressed at From, pulled past the drag distance, moved to To in a few steps with the messages
  // served after each (so the tree under the cursor sees every step), and released there.
  void Drag(POINT from, POINT to);
  // A button still held is released where the cursor was last sent, so that the session's
  // mouse is not left pressed for whatever runs next.
  void LetGo() {
    if (pressed_) Release(last_);
  }
  // The key pressed and released, then served.
  void Key(WORD key);

 private:
  POINT Screen(POINT at) const;
  void Front();

  const HostStage& stage_;
  bool fronted_ = false;
  bool pressed_ = false;
  POINT last_ = {};
};

}  // namespace host
