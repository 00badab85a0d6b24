#include "DXStageRouting.h"

namespace dx {
namespace {

// Which word parameters of a parent notification a row takes (compared as whole 32-bit values).
enum class ButtonRule : uint8_t { Any, LeftOrRight, Right };

enum class Action : uint8_t {
  Forward,            // the mouse message wParam names goes to the stage; answer result
  ForwardThenDefault,  // as Forward, then the default procedure with the shifted point
  ActivateStage,      // WM_ACTIVATE (0, 0) to the stage; answer result
  Answer,             // answer result, nothing else
};

struct Row {
  bool editMode;
  uint32_t message;
  ButtonRule buttons;
  Action action;
  int32_t result;
};

// While edited the author's clicks land on the stage as if the sprite's window were not there; at
// playback the control takes the mouse, and right clicks reach the stage as well. Messages no
// row takes go to the default procedure.
constexpr Row kRows[] = {
    {true, stagemsg::kParentNotify, ButtonRule::LeftOrRight, Action::Forward, 1},
    {true, stagemsg::kNcHitTest, ButtonRule::Any, Action::Answer, -1},     // HTTRANSPARENT
    {true, stagemsg::kMouseActivate, ButtonRule::Any, Action::Answer, 4},  // MA_NOACTIVATEANDEAT
    {false, stagemsg::kMouseActivate, ButtonRule::Any, Action::ActivateStage, 0},
    {false, stagemsg::kParentNotify, ButtonRule::Right, Action::ForwardThenDefault, 0},
    {false, stagemsg::kSetCursor, ButtonRule::Any, Action::Answer, 0},  // the container sets no cursor
};

bool Takes(ButtonRule rule, uint32_t wParam) {
  const bool right = wParam == stagemsg::kRButtonDown || wParam == stagemsg::kRButtonUp;
  const bool left = wParam == stagemsg::kLButtonDown || wParam == stagemsg::kLButtonUp;
  switch (rule) {
    case ButtonRule::Any: return true;
    case ButtonRule::LeftOrRight: return left || right;
    case ButtonRule::Right: return right;
  }
  return false;
}

}  // namespace

uint32_t ShiftToStage(uint32_t lParam, int32_t left, int32_t top) {
  const uint32_t x = (lParam + static_cast<uint32_t>(left)) & 0xFFFFu;
  const uint32_t y = ((lParam >> 16) + static_cast<uint32_t>(top)) & 0xFFFFu;
  return x | (y << 16);
}

StageDecision DecideStageMessage(bool editMode, uint32_t message, uint32_t wParam, uint32_t lParam,
                                 int32_t left, int32_t top) {
  StageDecision d;
  d.lParam = lParam;
  for (const Row& row : kRows) {
    if (row.editMode != editMode || row.message != message || !Takes(row.buttons, wParam)) continue;
    d.result = row.result;
    d.callDefault = row.action == Action::ForwardThenDefault;
    if (row.action == Action::Forward || row.action == Action::ForwardThenDefault) {
      d.forward = true;
      d.forwardMessage = wParam;
      d.forwardLParam = ShiftToStage(lParam, left, top);
      d.lParam = d.forwardLParam;
    }
    d.activateStage = row.action == Action::ActivateStage;
    return d;
  }
  return d;
}

}  // namespace dx
