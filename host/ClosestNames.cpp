#include "ClosestNames.h"

#include <algorithm>
#include <utility>

#include "DXText.h"

namespace host {

size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      const bool same = dx::UpperAscii(a[i - 1]) == dx::UpperAscii(b[j - 1]);
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string ClosestNames(const std::vector<std::string>& names, const std::string& wanted) {
  std::vector<std::pair<size_t, std::string>> closest;
  for (const auto& n : names) {
    const size_t d = EditDistance(n, wanted);
    if (d > 0 && d <= std::max<size_t>(2, wanted.size() / 3)) closest.emplace_back(d, n);
  }
  std::stable_sort(closest.begin(), closest.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (size_t i = 0; i < closest.size() && i < 3; ++i) text += (i ? ", " : "") + closest[i].second;
  return text;
}

}  // namespace host
