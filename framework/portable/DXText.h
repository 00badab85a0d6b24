// Letter case as the host folds it: ASCII letters only. Hexadecimal text without the printf
// engine, which a plug-in would otherwise carry for one format.
#pragma once

#include <cstdint>
#include <string>

namespace dx {

inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool SameTextAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

// value in that many upper-case hexadecimal digits; only the lowest ones when it needs more.
inline std::string HexText(uint32_t value, int digits) {
  std::string text(static_cast<size_t>(digits > 0 ? digits : 0), '0');
  for (auto c = text.rbegin(); c != text.rend(); ++c, value >>= 4) *c = "0123456789ABCDEF"[value & 0xF];
  return text;
}

}  // namespace dx
