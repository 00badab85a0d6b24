#include "DXLingoList.h"

namespace dx {

std::string StringsToLingoList(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const auto& item : items) text += "\"" + item + "\",";
  if (!items.empty()) text.pop_back();
  return text + "]";
}

}  // namespace dx
