// dxhost's words: call-file lines split as the shell splits them, and calls cut at commas.
#include <gtest/gtest.h>

#include "CallWords.h"

namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

TEST(CallWordsTest, SplitsALineAsTheShellDoes) {
  const SplitCase cases[] = {
      {"", {}},
      {"  FileExists \t a.txt  ", {"FileExists", "a.txt"}},
      {R"(f "C:\a\b.txt")", {"f", R"(C:\a\b.txt)"}},      // a backslash in double quotes stays
      {R"(f "say \"hi\" \\ \$")", {"f", R"(say "hi" \ $)"}}, // but escapes these four
      {R"(f C:\\a\\b x\ y)", {"f", R"(C:\a\b)", "x y"}},    // outside quotes it keeps the next character
      {R"(f '"text"' '#sym' '[1, 2]')", {"f", "\"text\"", "#sym", "[1, 2]"}},
      {R"(f 'a'"b"c '' "")", {"f", "abc", "", ""}},
      {"f a , g", {"f", "a", ",", "g"}},
  };
  for (const auto& c : cases) {
    Words words;
    std::string error;
    EXPECT_TRUE(host::SplitWords(c.line, &words, &error)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(CallWordsTest, RefusesAnOpenQuote) {
  for (const char* line : {"f 'a", "f \"a", R"(f "a\")"}) {
    Words words;
    std::string error;
    EXPECT_FALSE(host::SplitWords(line, &words, &error)) << line;
    EXPECT_NE(error.find("closing quote"), std::string::npos) << line;
  }
}

TEST(CallWordsTest, ReadsOneCallALineAndSkipsCommentLines) {
  Words words;
  std::string error;
  ASSERT_TRUE(host::CallFileWords("# note\nf a\r\n\n  # indented note\ng '#b' , h\n", &words, &error));
  EXPECT_EQ(words, (Words{"f", "a", ",", "g", "#b", ",", "h", ","}));
  words.clear();
  EXPECT_FALSE(host::CallFileWords("f a\ng \"b\n", &words, &error));
  EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
}

TEST(CallWordsTest, CutsCallsAtCommasAndRefusesGluedOnes) {
  std::vector<Words> calls;
  std::string error;
  ASSERT_TRUE(host::CutCalls({",", "f", "a", ",", ",", "g", "", "[1, 2]", ","}, &calls, &error));
  EXPECT_EQ(calls, (std::vector<Words>{{"f", "a"}, {"g", "", "[1, 2]"}}));
  for (const char* glued : {"a.txt,", ",b", ",,"}) {
    EXPECT_FALSE(host::CutCalls({"f", glued, "g"}, &calls, &error)) << glued;
    EXPECT_NE(error.find("comma glued"), std::string::npos) << glued;
  }
}

}  // namespace
