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

// Hands the first `places` items of the text to set(place, item), in order: the buttons past the
// last item keep their hints, and no place is past the buttons however long the list is.
template <class Set>
void ForEachHint(const std::string& text, size_t places, Set&& set) {
  const std::vector<std::string> items = ParseHintList(text, places);
  for (size_t place = 0; place < items.size(); ++place) set(place, items[place]);
}

}  // namespace tavix
