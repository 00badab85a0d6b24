/*
 * Converts text between wide and the ANSI code page in two passes: the first call, given no
 * buffer, returns the length, the second fills a string of exactly that size. Empty text and text
 * longer than INT_MAX give an empty result.
 */
#include "BrowserText.h"

#include <climits>

namespace tavix {

WideText ToWide(const std::string& text) {
  if (text.empty() || text.size() > INT_MAX) return WideText();
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  WideText wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::string ToAnsi(const WideText& text) {
  if (text.empty() || text.size() > INT_MAX) return std::string();
  const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), n, nullptr, nullptr);
  return ansi;
}

}  // namespace tavix
