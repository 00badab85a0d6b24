#include "HintList.h"

#include "Str_.h"

namespace tavix {

std::vector<std::string> ParseHintList(const std::string& text) {
  const int32_t length = static_cast<int32_t>(text.size());
  const std::string inner = length < 3 ? std::string() : dx::StrSafeCopy(text, 2, length - 2);
  const int32_t commas = dx::StrCountOf(inner, ",");
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(commas) + 1);
  for (int32_t i = 1; i <= commas + 1; ++i)
    items.push_back(dx::StrReplaceAll(dx::StrGetField(inner, ",", i), "\"", ""));
  return items;
}

}  // namespace tavix
