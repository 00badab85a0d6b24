// The reader of SetHint's Lingo-list text: the items between the brackets, cut at every comma,
// with their double quotes taken out. Nothing is trimmed, and a comma inside quotes splits too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavix {

// One item more than the text has commas between its first and last characters, at most
// maxItems of them: a text of fewer than three characters gives one empty item. The text is
// read once, and no further than the last item kept.
std::vector<std::string> ParseHintList(const std::string& text, size_t maxItems = SIZE_MAX);

}  // namespace tavix
