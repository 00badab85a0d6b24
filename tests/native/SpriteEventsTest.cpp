// The sprite actor's event table and its reading of a key event's modifier bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "DXSpriteEvents.h"

namespace {

using dx::SpriteEventAction;

TEST(SpriteEvents, EveryCodeHasItsAction) {
  struct Row {
    int32_t code;
    SpriteEventAction action;
    int32_t button;
  };
  const Row rows[] = {
      {0, SpriteEventAction::Nothing, 0},      {1, SpriteEventAction::MouseDown, 0},
      {2, SpriteEventAction::MouseDown, 0},    {3, SpriteEventAction::MouseUp, 0},
      {4, SpriteEventAction::MouseUp, 0},      {5, SpriteEventAction::MouseDown, 1},
      {6, SpriteEventAction::MouseDown, 1},    {7, SpriteEventAction::MouseUp, 1},
      {8, SpriteEventAction::MouseUp, 1},      {9, SpriteEventAction::KeyDown, 0},
      {10, SpriteEventAction::KeyUp, 0},       {11, SpriteEventAction::FlagOn, 0},
      {12, SpriteEventAction::FlagOff, 0},     {13, SpriteEventAction::Event13, 0},
      {14, SpriteEventAction::BeginSprite, 0}, {15, SpriteEventAction::EndSprite, 0},
      {16, SpriteEventAction::PlayStarted, 0}, {17, SpriteEventAction::PlayStopped, 0},
      {18, SpriteEventAction::Nothing, 0},     {19, SpriteEventAction::Nothing, 0},
      {20, SpriteEventAction::NotHandled, 0},  {21, SpriteEventAction::Nothing, 0},
      {22, SpriteEventAction::Nothing, 0},     {23, SpriteEventAction::Event23, 0},
      {24, SpriteEventAction::Event24, 0},     {25, SpriteEventAction::Event25, 0},
      {26, SpriteEventAction::Nothing, 0},     {-1, SpriteEventAction::Nothing, 0},
      {INT32_MIN, SpriteEventAction::Nothing, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    const dx::SpriteEventRow got = dx::SpriteEventOf(r.code);
    EXPECT_EQ(got.action, r.action);
    EXPECT_EQ(got.button, r.button);
  }
}

TEST(SpriteEvents, ModifierBitsGiveShiftAndAltButNeverCtrl) {
  struct Row {
    int32_t bits;
    dx::TShiftState expected;
  };
  const Row rows[] = {
      {0, 0},  {1, dx::ssShift}, {2, dx::ssAlt}, {4, 0}, {8, dx::ssAlt}, {11, dx::ssShift | dx::ssAlt},
      {-1, dx::ssShift | dx::ssAlt}, {0x10 | 0x20 | 0x40, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(dx::ShiftStateOfModifiers(r.bits), r.expected) << r.bits;
}

}  // namespace
