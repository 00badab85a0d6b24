/*
 * Lists the screen's font families through a GDI enumeration whose callback appends to the
 * caller's vector. Repeats that come in a row are dropped during the enumeration, the others after
 * a sort.
 */
#include "DXInstalledFonts.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "DXText.h"

namespace dx {

namespace {

// Puts names that differ only in ASCII letter case side by side, which std::unique needs because
// it compares neighbours only.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return UpperAscii(x) < UpperAscii(y); });
}

int CALLBACK AddFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) {
  auto& names = *reinterpret_cast<std::vector<std::string>*>(list);
  // The bound keeps the read inside the array if the name fills it with no zero byte.
  const std::string name(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
  if (names.empty() || CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name.data(), static_cast<int>(name.size()),
                                      names.back().data(), static_cast<int>(names.back().size())) != CSTR_EQUAL)
    names.push_back(name);
  // Zero would end the enumeration.
  return 1;
}

}  // namespace

void AppendScreenFontFamilies(std::vector<std::string>& names) {
  HDC screen = GetDC(nullptr);
  if (!screen) return;
  LOGFONTA request{};
  request.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(screen, &request, &AddFontName, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, screen);
}

std::vector<std::string> InstalledFontNames(bool withDefault) {
  std::vector<std::string> names;
  if (withDefault) names.push_back("Default");
  AppendScreenFontFamilies(names);
  // A family may come again later in the run.
  std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
  // The first of equal names stays and the sort is stable, so of "Arial" and a later "ARIAL" the
  // list keeps "Arial".
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) { return SameTextAscii(a, b); }),
              names.end());
  return names;
}

}  // namespace dx
