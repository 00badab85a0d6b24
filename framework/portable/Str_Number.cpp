// The string functions that read numbers, apart from the rest: the double conversion is large,
// and a plug-in that cuts no numbers out of its texts should not carry it.
#include <charconv>
#include <cmath>
#include <system_error>

#include "Str_.h"

namespace dx {

namespace {

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Trim(const std::string& s) {
  size_t first = 0;
  size_t last = s.size();
  while (first < last && IsTrimmed(s[first])) ++first;
  while (last > first && IsTrimmed(s[last - 1])) --last;
  return s.substr(first, last - first);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(const std::string& s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// Reads blanks, a sign, digits with at most one point and an optional exponent, and nothing
// else. The grammar is checked here so that the conversion never sees what the C library would
// accept on its own (hexadecimal, inf, nan, a locale's separator).
bool ReadDecimal(const std::string& text, double* out) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t body = i;
  size_t digits = SkipDigits(text, i) - i;
  i += digits;
  if (i < text.size() && text[i] == '.') {
    const size_t after = SkipDigits(text, i + 1);
    digits += after - (i + 1);
    i = after;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t after = SkipDigits(text, i);
    if (after == i) return false;
    i = after;
  }
  if (i != text.size()) return false;

  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data() + body, end, value, std::chars_format::general);
  // Out of range (1e999, 1e-999) reads as no number.
  if (r.ec != std::errc() || r.ptr != end) return false;
  *out = negative ? -value : value;
  return true;
}

// Rounds half to even by hand: the host may have changed the floating-point rounding mode.
bool RoundToInt32(double x, int32_t* out) {
  const double below = std::floor(x);
  const double fraction = x - below;
  double rounded = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return false;
  *out = static_cast<int32_t>(rounded);
  return true;
}

}  // namespace

double StrFieldAsFloat(const std::string& S, const std::string& Sep, int32_t N) {
  double value = 0;
  return ReadDecimal(StrGetField(Trim(S), Sep, N), &value) ? value : 0;
}

int32_t StrFieldAsInt(const std::string& S, const std::string& Sep, int32_t N) {
  int32_t value = 0;
  return RoundToInt32(StrFieldAsFloat(S, Sep, N), &value) ? value : 0;
}

}  // namespace dx
