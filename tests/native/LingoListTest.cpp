// Lists handed to Lingo as text.
#include <gtest/gtest.h>

#include "DXLingoList.h"

namespace {

TEST(LingoListText, QuotesEachItemAndSeparatesWithCommasOnly) {
  const struct {
    std::vector<std::string> items;
    const char* text;
  } cases[] = {
      {{}, "[]"},
      {{"a"}, "[\"a\"]"},
      {{"a", "b"}, "[\"a\",\"b\"]"},
      {{""}, "[\"\"]"},
      {{"x,y", "[z]"}, "[\"x,y\",\"[z]\"]"},  // commas and brackets stay as they are
      // A quote leaves the string, concatenates Lingo's QUOTE and opens it again.
      {{"say \"hi\""}, "[\"say \"&QUOTE&\"hi\"&QUOTE&\"\"]"},
      {{"\"", ""}, "[\"\"&QUOTE&\"\",\"\"]"},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StringsToLingoList(c.items), c.text);
  EXPECT_EQ(dx::StringsToLingoList({"a", "b"}, ", "), "[\"a\", \"b\"]");
}

}  // namespace
