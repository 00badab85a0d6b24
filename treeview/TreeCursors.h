// The tree's cursor as Lingo numbers it (0 the default, negative numbers the built-in cursors)
// and the system cursor it shows. No Windows header.
#pragma once

#include <cstdint>

namespace tavix {

struct TreeCursorShape {
  enum Kind { kDefault, kNone, kSystem } kind;
  uint16_t systemCursor;  // the system cursor's resource number, for kSystem
};

// Numbers that name no built-in cursor show the default one.
TreeCursorShape TreeCursorFor(int16_t cursor);

}  // namespace tavix
