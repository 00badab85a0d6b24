// Fonts added from a file for this session only: nothing is copied and no registry entry is made,
// so a font added stays until it is removed or Windows restarts.
#pragma once

#include <string>

namespace tavix {

// True when the file added exactly one font. With broadcast, every top-level window is told
// that the fonts changed, whether the font was added or not; a window that does not answer
// within a bound of a few seconds is given up on.
bool AddFont(const std::string& fileName, bool broadcast);
// True when the file's fonts were removed; only then, and with broadcast, are the windows told.
bool RemoveFont(const std::string& fileName, bool broadcast);

}  // namespace tavix
