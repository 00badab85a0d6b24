#include "TreeCursors.h"

namespace tavix {
namespace {

// The system cursors' resource numbers.
enum : uint16_t {
  kArrow = 32512,
  kIBeam = 32513,
  kWait = 32514,
  kCross = 32515,
  kUpArrow = 32516,
  kSizeNWSE = 32642,
  kSizeNESW = 32643,
  kSizeWE = 32644,
  kSizeNS = 32645,
  kSizeAll = 32646,
  kNo = 32648,
  kHand = 32649,
  kAppStarting = 32650,
  kHelp = 32651,
};

struct Row {
  int16_t cursor;
  uint16_t system;
};

// The drag, split and database cursors have no system picture of their own: the nearest one.
constexpr Row kCursors[] = {
    {-2, kArrow},      {-3, kCross},    {-4, kIBeam},   {-6, kSizeNESW}, {-7, kSizeNS},
    {-8, kSizeNWSE},   {-9, kSizeWE},   {-10, kUpArrow}, {-11, kWait},   {-12, kArrow},
    {-13, kNo},        {-14, kSizeWE},  {-15, kSizeNS}, {-16, kArrow},   {-17, kWait},
    {-18, kNo},        {-19, kAppStarting}, {-20, kHelp}, {-21, kHand},  {-22, kSizeAll},
};

}  // namespace

TreeCursorShape TreeCursorFor(int16_t cursor) {
  if (cursor == -1) return {TreeCursorShape::kNone, 0};
  for (const Row& row : kCursors)
    if (row.cursor == cursor) return {TreeCursorShape::kSystem, row.system};
  return {TreeCursorShape::kDefault, 0};
}

}  // namespace tavix
