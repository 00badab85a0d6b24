#include "DXSpriteEvents.h"

namespace dx {

TShiftState ShiftStateOfModifiers(int32_t modifiers) {
  TShiftState s = 0;
  if (modifiers & 1) s |= ssShift;
  if (modifiers & (2 | 8)) s |= ssAlt;
  return s;
}

SpriteEventRow SpriteEventOf(int32_t code) {
  using A = SpriteEventAction;
  // By code, from 0: presses and releases come single and double.
  static constexpr SpriteEventRow kRows[] = {
      {A::Nothing, 0},      {A::MouseDown, 0},   {A::MouseDown, 0},   {A::MouseUp, 0},     {A::MouseUp, 0},
      {A::MouseDown, 1},    {A::MouseDown, 1},   {A::MouseUp, 1},     {A::MouseUp, 1},     {A::KeyDown, 0},
      {A::KeyUp, 0},        {A::FlagOn, 0},      {A::FlagOff, 0},     {A::Event13, 0},     {A::BeginSprite, 0},
      {A::EndSprite, 0},    {A::PlayStarted, 0}, {A::PlayStopped, 0}, {A::Nothing, 0},     {A::Nothing, 0},
      {A::NotHandled, 0},   {A::Nothing, 0},     {A::Nothing, 0},     {A::Event23, 0},     {A::Event24, 0},
      {A::Event25, 0},
  };
  if (code < 0 || code >= static_cast<int32_t>(sizeof kRows / sizeof kRows[0])) return {A::Nothing, 0};
  return kRows[code];
}

}  // namespace dx
