#include "DXLingoList.h"

namespace dx {

std::string LingoQuoted(const std::string& item) {
  std::string text = "\"";
  for (char c : item) {
    if (c == '"') text += kLingoQuoteInItem;
    else text += c;
  }
  return text + "\"";
}

std::string StringsToLingoList(const std::vector<std::string>& items, const char* separator) {
  std::string text = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) text += separator;
    text += LingoQuoted(items[i]);
  }
  return text + "]";
}

}  // namespace dx
