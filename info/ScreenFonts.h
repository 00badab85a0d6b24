// The fonts of the screen as a font list offers them: "Default" and every font family, sorted
// without regard to letter case. Needs nothing of TavixInfo: the other plug-ins' font choices
// can take it over.
#pragma once

#include <string>
#include <vector>

namespace tavix {

std::vector<std::string> ListFonts();

}  // namespace tavix
