// Lists handed to Lingo as text: ["a","b"], [] when empty. A double quote inside an item is
// written as "&QUOTE&", which Lingo reads back as one quote, so an item can never end its own
// string early; items without quotes are written as they are.
#pragma once

#include <string>
#include <vector>

namespace dx {

// What stands for a double quote inside a quoted item.
inline constexpr char kLingoQuoteInItem[] = "\"&QUOTE&\"";

// Item in double quotes, its own quotes encoded.
std::string LingoQuoted(const std::string& item);
std::string StringsToLingoList(const std::vector<std::string>& items, const char* separator = ",");

}  // namespace dx
