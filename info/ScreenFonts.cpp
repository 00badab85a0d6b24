#include "ScreenFonts.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace tavix {

namespace {

// In the user's locale, as font lists sort.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) -
         CSTR_EQUAL;
}

// A family comes once for each of its character sets, one after the other: it is kept once.
int CALLBACK FontEnumCallback(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) {
  auto& names = *reinterpret_cast<std::vector<std::string>*>(list);
  const std::string name(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
  if (CompareIgnoringCase(name, names.back()) != 0) names.push_back(name);
  return 1;
}

class ScreenDC {
 public:
  ScreenDC() : dc_(GetDC(nullptr)) {}
  ~ScreenDC() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

std::vector<std::string> ListFonts() {
  std::vector<std::string> names{"Default"};
  ScreenDC screen;
  if (screen.Get()) {
    LOGFONTA request{};
    request.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen.Get(), &request, &FontEnumCallback, reinterpret_cast<LPARAM>(&names), 0);
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CompareIgnoringCase(a, b) < 0; });
  return names;
}

}  // namespace tavix
