// SetHint's list reader on the texts a movie script passes.
#include <gtest/gtest.h>

#include "HintList.h"

namespace {

using Items = std::vector<std::string>;

TEST(HintList, ItemsAreCutAtEveryCommaAndKeepTheirBlanks) {
  const struct {
    const char* text;
    Items items;
  } cases[] = {
      {"[\"a\",\"b\"]", {"a", "b"}},
      {"[\"a, b\",\"c\"]", {"a", " b", "c"}},
      {"[\"Back\", \"Next\"]", {"Back", " Next"}},
      {"", {""}},
      {"[]", {""}},
      {"[x", {""}},
      {"[\"\"]", {""}},
      {"[,]", {"", ""}},
      {"a,b,c", {"", "b", ""}},  // the first and last characters are dropped whatever they are
      {"[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"]", {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"[\"say \"\"hi\"\"\"]", {"say hi"}},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::ParseHintList(c.text), c.items) << c.text;
}

}  // namespace
