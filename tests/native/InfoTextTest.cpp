// TavixInfo's Windows-free rules: text files as lines, and folder names joined.
#include <gtest/gtest.h>

#include "FileNames.h"
#include "TextLines.h"

namespace {

using tavix::TextLines;

TEST(TextLines, SplitAtCrLfOrCrLfWithoutAnEmptyLastLine) {
  const struct {
    std::string text;
    TextLines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"\n\n", {"", ""}},
      {"a\r\r\n", {"a", ""}},   // CR, then CR LF
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two ends
      {std::string("a\0b\nc\0", 6), {std::string("a\0b", 3), std::string("c\0", 2)}},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::SplitLines(c.text), c.lines) << c.text;
}

TEST(TextLines, JoinEndsEveryLineWithCrLf) {
  EXPECT_EQ(tavix::JoinLines({}), "");
  EXPECT_EQ(tavix::JoinLines({""}), "\r\n");
  EXPECT_EQ(tavix::JoinLines({"a", "b"}), "a\r\nb\r\n");
  EXPECT_EQ(tavix::UpToFirstZero(std::string("a\0b", 3)), "a");
  EXPECT_EQ(tavix::UpToFirstZero("ab"), "ab");
}

TEST(FileNames, JoinPathPutsOneBackslashBetween) {
  const struct {
    const char* dir;
    const char* name;
    const char* joined;
  } cases[] = {
      {"D:\\", "a", "D:\\a"},
      {"D:", "\\a", "D:\\a"},
      {"D:\\x", "a", "D:\\x\\a"},
      {"D:\\x\\", "\\a", "D:\\x\\\\a"},
      {"", "a", "a"},
      {"D:\\x", "", "D:\\x\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::JoinPath(c.dir, c.name), c.joined) << c.dir << " + " << c.name;
}

}  // namespace
