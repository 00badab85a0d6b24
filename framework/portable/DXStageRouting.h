// The click pass-through of the window a sprite keeps over the stage: what the container does
// with one message, decided without Windows so that every row can be tested natively.
#pragma once

#include <cstdint>

namespace dx {

// The window messages the decision looks at (values of the Windows headers).
namespace stagemsg {
inline constexpr uint32_t kActivate = 0x0006;
inline constexpr uint32_t kSetCursor = 0x0020;
inline constexpr uint32_t kMouseActivate = 0x0021;
inline constexpr uint32_t kNcHitTest = 0x0084;
inline constexpr uint32_t kLButtonDown = 0x0201;
inline constexpr uint32_t kLButtonUp = 0x0202;
inline constexpr uint32_t kRButtonDown = 0x0204;
inline constexpr uint32_t kRButtonUp = 0x0205;
inline constexpr uint32_t kParentNotify = 0x0210;
}  // namespace stagemsg

struct StageDecision {
  // Send forwardMessage to the stage window with word parameter 0 and forwardLParam.
  bool forward = false;
  uint32_t forwardMessage = 0;
  uint32_t forwardLParam = 0;
  // Send WM_ACTIVATE with both parameters 0 to the stage window.
  bool activateStage = false;
  // Answer with the default window procedure given lParam; else answer result.
  bool callDefault = true;
  uint32_t lParam = 0;
  int32_t result = 0;
};

// A point relative to the container as a point of the stage: left added to the low half and top
// to the high half, each wrapping within its 16 bits.
uint32_t ShiftToStage(uint32_t lParam, int32_t left, int32_t top);

// What the container does with (message, wParam, lParam) while the movie is edited (editMode) or
// plays, its sprite's top-left corner on the stage being (left, top).
StageDecision DecideStageMessage(bool editMode, uint32_t message, uint32_t wParam, uint32_t lParam,
                                 int32_t left, int32_t top);

}  // namespace dx
