// The string functions, case by case: positions from 1, clamping, overlapping occurrences,
// fields, the strict number grammar, rounding and hexadecimal text.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "Str_.h"

using namespace std::string_literals;

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct CutCase {
  std::string s;
  int32_t n;
  std::string expected;
};

TEST(StrLeftPart, KeepsTheFirstCharactersCountingNegativeLengthsFromTheEnd) {
  const CutCase cases[] = {
      {"abcdef", 2, "ab"},  {"abcdef", -2, "abcd"}, {"abc", 5, "abc"}, {"abc", -5, ""},
      {"abc", -3, ""},      {"abc", 0, ""},         {"", 3, ""},       {"", -1, ""},
      {"abc", kMax, "abc"}, {"abc", kMin, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrLeftPart(c.s, c.n), c.expected) << c.s << " " << c.n;
}

TEST(StrRightPart, KeepsTheLastCharactersAndNothingForNoCount) {
  const CutCase cases[] = {
      {"abcdef", 2, "ef"}, {"abc", 9, "abc"}, {"abc", 3, "abc"},    {"abc", -1, ""},
      {"abc", 0, ""},      {"", 2, ""},       {"abc", kMax, "abc"}, {"abc", kMin, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrRightPart(c.s, c.n), c.expected) << c.s << " " << c.n;
}

TEST(StrTailFrom, GivesTheRestFromAPositionAndAllOfItBeforeTheStart) {
  const CutCase cases[] = {
      {"key=value", 5, "value"}, {"abc", 1, "abc"}, {"abc", 3, "c"},  {"abc", 4, ""},
      {"abc", 0, ""},            {"abc", -3, "abc"}, {"abc", kMin, "abc"}, {"abc", kMax, ""},
      {"", 1, ""},               {"", -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrTailFrom(c.s, c.n), c.expected) << c.s << " " << c.n;
}

TEST(StrSafeCopy, StartsBelowOneAtTheFirstCharacterWithoutShorteningTheCount) {
  struct Case {
    std::string s;
    int32_t from, count;
    std::string expected;
  };
  const Case cases[] = {
      {"abcdef", 0, 2, "ab"},  {"abcdef", -5, 2, "ab"}, {"abcdef", 2, 3, "bcd"},  {"abcdef", 5, 10, "ef"},
      {"abc", 4, 1, ""},       {"abc", 1, 0, ""},       {"abc", 1, -1, ""},       {"", 1, 1, ""},
      {"abc", 2, kMax, "bc"},  {"abc", kMin, kMax, "abc"}, {"abc", kMax, kMax, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dx::StrSafeCopy(c.s, c.from, c.count), c.expected) << c.s << " " << c.from << " " << c.count;
}

// A text, a second text (what is searched for, or the separator), a count and the result.
template <class T>
struct TextCase {
  std::string s, arg;
  int32_t n;
  T expected;
};

TEST(StrNthPos, FindsOverlappingOccurrencesByteForByte) {
  const TextCase<int32_t> cases[] = {
      {"a,b,c", ",", 1, 2},  {"a,b,c", ",", 2, 4},     {"a,b,c", ",", 3, 0},  {"aaaa", "aa", 3, 3},
      {"aaaa", "aa", 4, 0},  {"x_y_z", "_", 2, 4},     {"a_ba_b", "_b", 2, 5}, {"a,b", ",", 0, 0},
      {"a,b", ",", -1, 0},   {"a,b", "", 1, 0},        {"", ",", 1, 0},       {"abc", "abcd", 1, 0},
      {"ABC", "b", 1, 0},    {"\xFF\xFE\xFF", "\xFF", 2, 3}, {"a\0b\0"s, "\0"s, 2, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrNthPos(c.s, c.arg, c.n), c.expected) << c.s << " " << c.arg << " " << c.n;
}

TEST(StrCountOf, CountsOverlappingOccurrencesAndNeverAnEmptyOne) {
  const TextCase<int32_t> cases[] = {
      {"a,b,,c", ",", 0, 3}, {"aaaa", "aa", 0, 3}, {"_a_a", "_a", 0, 2}, {"abc", "", 0, 0},
      {"", "a", 0, 0},       {"abc", "abc", 0, 1}, {"Abc", "a", 0, 0},   {"\x80\x80"s, "\x80", 0, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrCountOf(c.s, c.arg), c.expected) << c.s << " " << c.arg;
}

TEST(StrGetField, GivesTheTextBetweenSeparatorsCountedFromOne) {
  const TextCase<std::string> cases[] = {
      {"a,b,,c", ",", 1, "a"},
      {"a,b,,c", ",", 2, "b"},
      {"a,b,,c", ",", 3, ""},  // two separators in a row
      {"a,b,,c", ",", 4, "c"},
      {"a,b,,c", ",", 5, ""},
      {"a,b,", ",", 3, ""},  // after a trailing separator
      {",a", ",", 1, ""},
      {"a,b", ",", 0, "a,b"},
      {"a,b", ",", -7, "a,b"},
      {"a,b", ",", kMax, ""},
      {"abc", ",", 1, "abc"},
      {"abc", ",", 2, ""},
      {"", ",", 1, ""},
      {"one--two--three", "--", 1, "one"},
      {"one--two--three", "--", 2, "two"},
      {"one--two--three", "--", 3, "three"},
      {"abc", "", 1, "abc"},
      {"abc", "", 2, ""},
      {"Top\\Middle\\Leaf", "\\", 2, "Middle"},
      {"a\0b,c"s, ",", 1, "a\0b"s},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrGetField(c.s, c.arg, c.n), c.expected) << c.s << " " << c.arg << " " << c.n;
}

TEST(StrFieldAsFloat, ReadsOnlyTheStrictDecimalGrammar) {
  const TextCase<double> cases[] = {
      {" 1.5; 2", ";", 1, 1.5},
      {" 1.5; 2", ";", 2, 2},  // blanks may lead the field
      {" 1.5; 2 ", ";", 2, 2},  // the whole text is trimmed, not the field
      {"\x01 7\x1F", ";", 1, 7},
      {"1 ;2", ";", 1, 0},  // nothing may follow the number
      {"1,5", ";", 1, 0},   // a comma is never a decimal separator
      {"3,25", ",", 2, 25},
      {"-2.25", ",", 1, -2.25},
      {"+3", ",", 1, 3},
      {"1e3", ",", 1, 1000},
      {"2.5E-1", ",", 1, 0.25},
      {"1e+2", ",", 1, 100},
      {".5", ",", 1, 0.5},
      {"5.", ",", 1, 5},
      {"007", ",", 1, 7},
      {"12345678901234567890", ",", 1, 12345678901234567890.0},
      {"0.1", ",", 1, 0.1},
      {".", ",", 1, 0},
      {"+", ",", 1, 0},
      {"-", ",", 1, 0},
      {"--1", ",", 1, 0},
      {"1e", ",", 1, 0},
      {"1e+", ",", 1, 0},
      {"e5", ",", 1, 0},
      {"1.2.3", ",", 1, 0},
      {"1 2", ",", 1, 0},
      {"1_000", ",", 1, 0},
      {"", ",", 1, 0},
      {"abc", ",", 1, 0},
      {"0x10", ",", 1, 0},
      {"inf", ",", 1, 0},
      {"nan", ",", 1, 0},
      {"a;\t1", ";", 2, 0},  // only blanks may lead a field
      {"\xA0" "5", ";", 1, 0},  // a byte above 127 is no blank
      {"1e999", ",", 1, 0},
      {"-1e999", ",", 1, 0},
      {"1e-999", ",", 1, 0},
      {"1e99999999999999999999", ",", 1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrFieldAsFloat(c.s, c.arg, c.n), c.expected) << '"' << c.s << "\" field " << c.n;
}

// Whatever locale the host process runs in, a point stays the decimal separator.
TEST(StrFieldAsFloat, IgnoresTheProcessLocale) {
  const char* names[] = {"de_DE.UTF-8", "de_DE", "German_Germany.1252", "German"};
  const char* chosen = nullptr;
  for (const char* name : names)
    if ((chosen = std::setlocale(LC_NUMERIC, name))) break;
  if (!chosen || std::strtod("1,5", nullptr) != 1.5) {
    std::setlocale(LC_NUMERIC, "C");
    GTEST_SKIP() << "no locale with a decimal comma here";
  }
  const double point = dx::StrFieldAsFloat("1.5", ";", 1);
  const double comma = dx::StrFieldAsFloat("1,5", ";", 1);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(point, 1.5);
  EXPECT_EQ(comma, 0);
}

TEST(StrFieldAsInt, RoundsHalvesToEvenAndGivesZeroOutside32Bits) {
  struct Case {
    std::string s;
    int32_t expected;
  };
  const Case cases[] = {
      {"2.5", 2},           {"3.5", 4},          {"-2.5", -2},         {"-3.5", -4},   {"0.5", 0},
      {"-0.5", 0},          {"1.5", 2},          {"2.4999", 2},        {"2.5001", 3},  {"-2.6", -3},
      {"abc", 0},           {"", 0},             {"7;x", 7},           {"2147483647", kMax},
      {"-2147483648", kMin}, {"2147483646.5", 2147483646}, {"2147483647.5", 0}, {"2147483648", 0},
      {"-2147483649", 0},   {"4294967297", 0},   {"1e300", 0},         {"1e999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrFieldAsInt(c.s, ";", 1), c.expected) << c.s;
  // A file version's major number, as TavixInfo reads it.
  EXPECT_EQ(dx::StrFieldAsInt("6.00.2900.5512", ".", 1), 6);
}

struct ReplaceCase {
  std::string s, old, replacement, expected;
};

TEST(StrReplaceAll, ReplacesLeftToRightWithoutSearchingWhatItInserted) {
  const ReplaceCase cases[] = {
      {"aaa", "a", "", ""},
      {"abab", "ab", "abab", "abababab"},
      {"a.b.c", ".", "/", "a/b/c"},
      {"ABC", "b", "x", "ABC"},
      {"abc", "", "x", "abc"},
      {"aaaa", "aa", "b", "bb"},
      {"aaa", "aa", "b", "ba"},
      {"xax", "a", "aa", "xaax"},
      {"abc", "abc", "", ""},
      {"", "a", "b", ""},
      {"a\0b\0"s, "\0"s, "-", "a-b-"},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrReplaceAll(c.s, c.old, c.replacement), c.expected) << c.s;
}

TEST(StrReplaceFirst, ReplacesOnlyTheFirstOccurrence) {
  const ReplaceCase cases[] = {
      {"a-b-c", "-", "+", "a+b-c"}, {"abc", "x", "y", "abc"}, {"abc", "", "y", "abc"},
      {"abc", "abc", "", ""},       {"aaa", "a", "aa", "aaaa"}, {"", "a", "b", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrReplaceFirst(c.s, c.old, c.replacement), c.expected) << c.s;
}

TEST(StrHexToInt, LetsEveryCharacterHoldAPlaceAndWrapsAt32Bits) {
  struct Case {
    std::string s;
    int32_t expected;
  };
  const Case cases[] = {
      {"ff", 255},         {"FF", 255},          {"1A2", 418},        {"0x1F", 31},
      {"1 2", 258},        {"#FF8000", 0xFF8000}, {"g", 0},           {"", 0},
      {"FFFFFFFF", -1},    {"7FFFFFFF", kMax},   {"80000000", kMin},  {"100000000", 0},
      {"123456789", 0x23456789}, {"\xE9" "1", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StrHexToInt(c.s), c.expected) << c.s;
}

}  // namespace
