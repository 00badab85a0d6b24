// What a sprite does with each host event code, and the shift state of a key event's modifier
// bits: the sprite actor's event table, kept free of Windows so that it is tested row by row.
#pragma once

#include <cstdint>

namespace dx {

// The platform's shift state: Shift, Alt, Ctrl and the mouse buttons.
enum TShiftStateBit : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = uint8_t;

// Modifier bit 1 gives Shift; bits 2 and 8 both give Alt (as the host's sprites have always
// read them); nothing gives Ctrl, every other bit is ignored.
TShiftState ShiftStateOfModifiers(int32_t modifiers);

enum class SpriteEventAction : uint8_t {
  Nothing,
  MouseDown,
  MouseUp,  // MouseUp inside the sprite, MouseUpOutside outside it
  KeyDown,
  KeyUp,
  FlagOn,
  FlagOff,
  Event13,
  BeginSprite,
  EndSprite,
  PlayStarted,
  PlayStopped,
  NotHandled,
  Event23,
  Event24,
  Event25,
};

struct SpriteEventRow {
  SpriteEventAction action;
  int32_t button;  // 0 left, 1 right, for the mouse actions
};

// The row of an event code; Nothing for codes the table does not name.
SpriteEventRow SpriteEventOf(int32_t code);

}  // namespace dx
