// Lingo-list texts the tree view hands out and reads.
#include <gtest/gtest.h>

#include <random>

#include "DXLingoList.h"
#include "TreeListText.h"

namespace tavix {
namespace {

using Strings = std::vector<std::string>;

// Starts from an empty vector because the reader appends to what it is given, as the kept item
// further down shows.
Strings Read(const std::string& text) {
  Strings items;
  ListTextToStrings(text, items);
  return items;
}

// An empty list, a text without brackets and an empty text all read as one empty item, never as no
// items. Only the outermost brackets are taken off, so an inner pair stays in the items, even
// split across two of them.
TEST(ListText, ReaderSplitsAtCommasOutsideQuotesAndStripsQuotesAndBlanks) {
  const struct {
    const char* text;
    Strings items;
  } cases[] = {
      {"[]", {""}},
      {"[\"a\",\"b\"]", {"a", "b"}},
      {"[\"a\", \"b,c\" ,d]", {"a", "b,c", "d"}},
      {"[\" keep \"]", {" keep "}},
      {"[\"a\"\"b\"]", {"ab"}},                 // a doubled quote is no escape
      {"[[\"x\"]]", {"[x]"}},
      {"[[\"x\",\"y\"]]", {"[x", "y]"}},
      {"x", {""}},
      {"", {""}},
      {"[\"a,b]", {"a,b"}},                     // an open quote protects every later comma
      {"[\"\xff\",\xff]", {"\xff", "\xff"}},    // no byte stands in for a comma
      {"[\"say \"&QUOTE&\"hi\"&QUOTE&\"\"]", {"say \"hi\""}},
      {"[\"\"&QUOTE&\"\",\"\"]", {"\"", ""}},
      {"[a&QUOTE&b]", {"a&QUOTE&b"}},           // the encoding counts only inside quotes
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text), c.items) << c.text;
  Strings items{"kept"};
  ListTextToStrings("[\"x\"]", items);
  EXPECT_EQ(items, (Strings{"kept", "x"}));
}

TEST(ListText, AnyStringsComeBackFromTheWriter) {
  std::mt19937 random(125);
  static const char alphabet[] = "a \",[]&QUOTE\xff\t";
  for (int round = 0; round < 2000; ++round) {
    // At least one item, because the reader gives an empty item even for an empty list, so zero
    // strings could not come back.
    Strings items(1 + random() % 4);
    for (auto& item : items)
      for (size_t n = random() % 10; n; --n) item += alphabet[random() % (sizeof alphabet - 1)];
    ASSERT_EQ(Read(dx::StringsToLingoList(items)), items) << dx::StringsToLingoList(items);
  }
}

// The separators differ by method: NodeAtPosList puts a blank after each comma, the others do not.
// A null record leaves name and tag as empty strings, but makes the font list empty.
TEST(ListText, MethodListsHaveTheirOwnSeparatorsAndItems) {
  NodeRecord record;
  record.name = "n";
  record.tag = "t";
  EXPECT_EQ(NodeInfoList("A", "A", nullptr), "[\"A\",\"A\",\"\",\"\"]");
  EXPECT_EQ(NodeInfoList("A", "P", &record), "[\"A\",\"P\",\"n\",\"t\"]");
  EXPECT_EQ(NodeAtPosList("Tiger", "Animals\\Cats\\Tiger", nullptr, 5),
            "[\"Tiger\", \"Animals\\Cats\\Tiger\", \"\", \"\", \"5\"]");
  EXPECT_EQ(JoinLingoList({SelectionEntry("Tiger", "Animals\\Cats\\Tiger", nullptr, 5),
                           SelectionEntry("a\"b", "a\"b", &record, 0)}),
            "[[\"Tiger\",\"Animals\\Cats\\Tiger\",\"\",\"\",\"5\"],"
            "[\"a\"&QUOTE&\"b\",\"a\"&QUOTE&\"b\",\"n\",\"t\",\"0\"]]");
  EXPECT_EQ(JoinLingoList({}), "[]");
  NodeRecord font;
  // The colour's lowest byte is red, then green, then blue; the top byte does not show in the
  // result. So 0x80000008 gives 8,0,0, and 0x00804020 below gives 0x20, 0x40, 0x80, which is
  // 32,64,128.
  font.font.color = static_cast<int32_t>(0x80000008);
  EXPECT_EQ(NodeFontList(&font), "[\"MS Sans Serif\",8,rgb(8,0,0),0]");
  font.font = {"Arial", 12, kFontBold | kFontItalic, 0x00804020};
  EXPECT_EQ(NodeFontList(&font), "[\"Arial\",12,rgb(32,64,128),3]");
  EXPECT_EQ(NodeFontList(nullptr), "[]");
}

}  // namespace
}  // namespace tavix
