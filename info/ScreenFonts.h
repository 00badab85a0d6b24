// TavixInfo's font list: "Default" and every font family of the screen, sorted in the user's
// locale without regard to letter case (the framework's font choices sort and merge their own).
#pragma once

#include <string>
#include <vector>

namespace tavix {

std::vector<std::string> ListFonts();

}  // namespace tavix
