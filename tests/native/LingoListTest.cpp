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
      {{"say \"hi\"", "x,y"}, "[\"say \"hi\"\",\"x,y\"]"},  // nothing is escaped
  };
  for (const auto& c : cases) EXPECT_EQ(dx::StringsToLingoList(c.items), c.text);
}

}  // namespace
