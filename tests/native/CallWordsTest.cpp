// dxhost's words: call-file lines split as the shell splits them, calls cut at commas, and the
// closest names to a mistyped one.
#include <gtest/gtest.h>

#include "CallWords.h"
#include "ClosestNames.h"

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

// A stage script keeps a word written whole in double quotes a string: "2020" is no number.
TEST(CallWordsTest, MarksTheWordsWrittenWholeInDoubleQuotes) {
  const struct {
    const char* line;
    std::vector<bool> quoted;
  } cases[] = {
      {R"(f "2020" 2020 "" "C:\a")", {false, true, false, true, true}},
      {R"('2020' "a"b a"b" "a""b" \"a\")", {false, false, false, false, false}},
      {R"("a b" "say \"hi\"")", {true, true}},
  };
  for (const auto& c : cases) {
    Words words;
    std::vector<bool> quoted;
    std::string error;
    ASSERT_TRUE(host::SplitWords(c.line, &words, &quoted, &error)) << c.line;
    EXPECT_EQ(quoted, c.quoted) << c.line;
    EXPECT_EQ(words.size(), quoted.size()) << c.line;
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
  std::vector<int> lines;
  std::string error;
  // A comment's own quotes (the tree's) open nothing.
  ASSERT_TRUE(host::CallFileWords("# the tree's note\nf a\r\n\n  # indented \" note\ng '#b' , h\n", &words,
                                  &error, &lines));
  EXPECT_EQ(words, (Words{"f", "a", ",", "g", "#b", ",", "h", ","}));
  EXPECT_EQ(lines, (std::vector<int>{2, 2, 2, 5, 5, 5, 5, 5}));
  words.clear();
  EXPECT_FALSE(host::CallFileWords("f a\ng \"b\n", &words, &error));
  EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
}

TEST(CallWordsTest, CutsCallsAtCommasAndRefusesGluedOnes) {
  std::vector<Words> calls;
  std::vector<size_t> starts;
  std::string error;
  ASSERT_TRUE(host::CutCalls({",", "f", "a", ",", ",", "g", "", "[1, 2]", ","}, &calls, &error, &starts));
  EXPECT_EQ(calls, (std::vector<Words>{{"f", "a"}, {"g", "", "[1, 2]"}}));
  EXPECT_EQ(starts, (std::vector<size_t>{1, 5}));
  for (const char* glued : {"a.txt,", ",b", ",,"}) {
    EXPECT_FALSE(host::CutCalls({"f", glued, "g"}, &calls, &error)) << glued;
    EXPECT_NE(error.find("comma glued"), std::string::npos) << glued;
  }
}

TEST(ClosestNamesTest, NamesUpToThreeNearOnesNearestFirst) {
  const Words names = {"FileExists", "FontSize", "FontStyle", "DirectoryExists", "AddNode", "AddNodeToSelected"};
  const struct {
    const char* wanted;
    const char* closest;
  } cases[] = {
      {"FileExist", "FileExists"},
      {"fileexists", ""},  // the same name in another case is no mistake of spelling
      {"addnod", "AddNode"},
      {"FontSytle", "FontStyle, FontSize"},  // nearest first, not in the order given
      {"Xyzzy", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(host::ClosestNames(names, c.wanted), c.closest) << c.wanted;
  EXPECT_EQ(host::EditDistance("kitten", "Sitting"), 3u);
}

}  // namespace
