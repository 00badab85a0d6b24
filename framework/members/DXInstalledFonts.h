// The names of the installed fonts as the screen lists them, for a font property's choices and
// TavixInfo's FontList.
#pragma once

#include <string>
#include <vector>

namespace dx {

// Appends the face name of every font family of the screen, each character set's report of one
// family (which come one after the other) once: a name equal to the list's last one without
// regard to letter case is not added again.
void AppendScreenFontFamilies(std::vector<std::string>& names);

// The face name of every font family of the screen (after "Default" unless withDefault is
// false), each once, sorted without regard to letter case.
std::vector<std::string> InstalledFontNames(bool withDefault = true);

}  // namespace dx
