#include "HintList.h"

namespace tavix {

std::vector<std::string> ParseHintList(const std::string& text, size_t maxItems) {
  std::vector<std::string> items;
  if (maxItems == 0) return items;
  // The first and the last characters are dropped, whatever they are.
  const size_t end = text.size() < 3 ? 0 : text.size() - 1;
  std::string item;
  for (size_t at = end == 0 ? 0 : 1; at < end; ++at) {
    const char c = text[at];
    if (c == ',') {
      items.push_back(std::move(item));
      item.clear();
      if (items.size() == maxItems) return items;
    } else if (c != '"') {
      item += c;
    }
  }
  items.push_back(std::move(item));
  return items;
}

}  // namespace tavix
