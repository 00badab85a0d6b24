// The names of the installed fonts as the screen lists them, for a font property's choices and
// TavixInfo's FontList.
#pragma once

#include <string>
#include <vector>

namespace dx {

// "Default" and the face name of every font family of the screen, each once, sorted without
// regard to letter case.
std::vector<std::string> InstalledFontNames();

}  // namespace dx
