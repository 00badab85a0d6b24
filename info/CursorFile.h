// The mouse cursor from a cursor file (static or animated).
#pragma once

#include <string>

namespace tavix {

// Loads the cursor of the file and makes it current; false, with the cursor as it was, when the
// file holds no cursor. The cursor stays loaded while it may be current: the one this made
// current before is destroyed once a new one has taken its place.
bool SetCursorFromFile(const std::string& fileName);

}  // namespace tavix
