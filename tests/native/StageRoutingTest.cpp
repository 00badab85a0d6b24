// The click pass-through of the sprite's stage container, row by row: what reaches the stage in
// stage coordinates, what the container answers, and what goes to the default procedure.
#include <gtest/gtest.h>

#include <cstdint>

#include "DXStageRouting.h"

namespace {

using namespace dx::stagemsg;

constexpr uint32_t Point(uint32_t x, uint32_t y) { return x | (y << 16); }

struct Case {
  const char* what;
  bool editMode;
  uint32_t message, wParam, lParam;
  bool forward;
  uint32_t forwardLParam;
  bool activateStage, callDefault;
  int32_t result;
};

TEST(StageRouting, EditingLetsTheMouseThroughAndPlaybackForwardsOnlyRightButtons) {
  const int32_t left = 100, top = 50;
  const uint32_t at = Point(5, 7), onStage = Point(105, 57);
  const Case cases[] = {
      {"edit: left press", true, kParentNotify, kLButtonDown, at, true, onStage, false, false, 1},
      {"edit: left release", true, kParentNotify, kLButtonUp, at, true, onStage, false, false, 1},
      {"edit: right press", true, kParentNotify, kRButtonDown, at, true, onStage, false, false, 1},
      {"edit: right release", true, kParentNotify, kRButtonUp, at, true, onStage, false, false, 1},
      {"edit: middle press is not a click", true, kParentNotify, 0x0207, at, false, 0, false, true, 0},
      {"edit: child created, high word set", true, kParentNotify, 0x00010001, at, false, 0, false, true, 0},
      {"edit: button with high word set", true, kParentNotify, 0x00050201, at, false, 0, false, true, 0},
      {"edit: hit test is transparent", true, kNcHitTest, 0, at, false, 0, false, false, -1},
      {"edit: activation is eaten", true, kMouseActivate, 0, 0, false, 0, false, false, 4},
      {"edit: cursor is the default's", true, kSetCursor, 0, 0, false, 0, false, true, 0},
      {"edit: a plain left press", true, kLButtonDown, 0, at, false, 0, false, true, 0},
      {"play: activation activates the stage", false, kMouseActivate, 0, 0, false, 0, true, false, 0},
      {"play: right press", false, kParentNotify, kRButtonDown, at, true, onStage, false, true, 0},
      {"play: right release", false, kParentNotify, kRButtonUp, at, true, onStage, false, true, 0},
      {"play: left press stays the control's", false, kParentNotify, kLButtonDown, at, false, 0, false, true, 0},
      {"play: no cursor of its own", false, kSetCursor, 0, 0, false, 0, false, false, 0},
      {"play: hit test is the default's", false, kNcHitTest, 0, at, false, 0, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const dx::StageDecision d = dx::DecideStageMessage(c.editMode, c.message, c.wParam, c.lParam, left, top);
    EXPECT_EQ(d.forward, c.forward);
    if (c.forward) {
      EXPECT_EQ(d.forwardMessage, c.wParam);
      EXPECT_EQ(d.forwardLParam, c.forwardLParam);
    }
    EXPECT_EQ(d.activateStage, c.activateStage);
    EXPECT_EQ(d.callDefault, c.callDefault);
    if (c.callDefault) EXPECT_EQ(d.lParam, c.forward ? c.forwardLParam : c.lParam);
    else EXPECT_EQ(d.result, c.result);
  }
}

TEST(StageRouting, ShiftWrapsEachHalfOnItsOwn) {
  struct Shift {
    uint32_t lParam;
    int32_t left, top;
    uint32_t expected;
  };
  const Shift cases[] = {
      {Point(5, 7), 100, 50, Point(105, 57)},
      {Point(0xFFFF, 0), 1, 0, Point(0, 0)},        // x wraps, no carry into y
      {Point(0, 0xFFFF), 0, 2, Point(0, 1)},        // y wraps, dropped at the top
      {Point(10, 10), -20, -5, Point(0xFFF6, 5)},   // a sprite left of the stage
      {Point(0, 0), 0, 0, 0},
  };
  for (const Shift& s : cases) EXPECT_EQ(dx::ShiftToStage(s.lParam, s.left, s.top), s.expected);
}

}  // namespace
