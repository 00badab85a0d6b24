// Lists handed to Lingo as text: ["a","b"], [] when empty. Nothing is escaped.
#pragma once

#include <string>
#include <vector>

namespace dx {

std::string StringsToLingoList(const std::vector<std::string>& items);

}  // namespace dx
