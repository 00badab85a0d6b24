// The names nearest to a mistyped one, so that a mistake's message can say what was meant.
#pragma once

#include <string>
#include <vector>

namespace host {

// Edits (insert, delete, replace) from a to b, letter case ignored as Lingo ignores it.
size_t EditDistance(const std::string& a, const std::string& b);

// Up to three of names nearest to wanted, nearest first, ", " between them; "" when none is
// near. The same name as wanted (letter case ignored) is left out: it was not what was meant.
std::string ClosestNames(const std::vector<std::string>& names, const std::string& wanted);

}  // namespace host
