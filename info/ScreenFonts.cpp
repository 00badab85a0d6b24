#include "ScreenFonts.h"

#include <windows.h>

#include <algorithm>

#include "DXInstalledFonts.h"

namespace tavix {

namespace {

// In the user's locale, as font lists sort.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) -
         CSTR_EQUAL;
}

}  // namespace

std::vector<std::string> ListFonts() {
  std::vector<std::string> names{"Default"};
  dx::AppendScreenFontFamilies(names);
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CompareIgnoringCase(a, b) < 0; });
  return names;
}

}  // namespace tavix
