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

// The seven buttons get the list's first items at their places; a longer list reaches no place
// past the seventh. The hints live on the heap, so that a write past them is an overflow too.
TEST(HintList, HandsEachItemItsPlaceAndNoPlacePastTheButtons) {
  auto listOf = [](int count) {
    std::string text = "[";
    for (int i = 1; i <= count; ++i) text += (i > 1 ? ",\"" : "\"") + std::to_string(i) + "\"";
    return text + "]";
  };
  const struct {
    std::string text;
    Items hints;
  } cases[] = {
      {listOf(2), {"1", "2", "kept", "kept", "kept", "kept", "kept"}},
      {listOf(7), {"1", "2", "3", "4", "5", "6", "7"}},
      {listOf(8), {"1", "2", "3", "4", "5", "6", "7"}},
      {listOf(100), {"1", "2", "3", "4", "5", "6", "7"}},
      {"", {"", "kept", "kept", "kept", "kept", "kept", "kept"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> hints(7, "kept");
    std::vector<size_t> places;
    tavix::ForEachHint(c.text, hints.size(), [&](size_t place, const std::string& item) {
      places.push_back(place);
      if (place < hints.size()) hints[place] = item;
    });
    EXPECT_EQ(hints, c.hints) << c.text.substr(0, 40);
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], i) << c.text.substr(0, 40);
    EXPECT_LE(places.size(), 7u) << c.text.substr(0, 40);
  }
}

}  // namespace
