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

// The sprite keeps seven; a long list gives the same first items as a short one.
TEST(HintList, StopsAfterTheItemsAskedFor) {
  std::string hundredThousand = "[";
  while (hundredThousand.size() < 99999) hundredThousand += "\"x\",";
  hundredThousand.resize(99999);
  hundredThousand += "]";
  const struct {
    std::string text;
    size_t most;
    Items items;
  } cases[] = {
      {"[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"]", 7, {"1", "2", "3", "4", "5", "6", "7"}},
      {"[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"]", 7, {"1", "2", "3", "4", "5", "6", "7"}},
      {"[\"a\",\"b\"]", 7, {"a", "b"}},
      {"[\"a\",\"b\"]", 1, {"a"}},
      {"[,,]", 2, {"", ""}},
      {"", 7, {""}},
      {"[\"a\"]", 0, {}},
      {hundredThousand, 7, {"x", "x", "x", "x", "x", "x", "x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::ParseHintList(c.text, c.most), c.items) << c.text.substr(0, 40) << " " << c.most;
  EXPECT_EQ(tavix::ParseHintList(hundredThousand).size(), 25000u) << "every comma splits";
}

}  // namespace
