// The tree text: the exact bytes the writers produce, what the reader takes, round trips.
#include <gtest/gtest.h>

#include <random>

#include "TreeFixture.h"
#include "TreeMirror.h"
#include "TreeText.h"

namespace tavix {
namespace {

// Puts a CR before each LF, so expected texts can be written with plain \n and still match the
// writer's line ends. A text that already holds CR LF would get a second CR.
std::string Crlf(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') out += '\r';
    out += *p;
  }
  return out;
}

// What the writer must give for BuildAnimals: two more blanks per level, a node's own keys before
// its child blocks, and NAME and TAG only where they hold something. Tiger has neither, so its
// block ends after SelectedIndex.
const char kAnimals[] =
    "Node\n{\n  Text = Animals\n  ImageIndex = 0\n  SelectedIndex = 1\n  NAME = a1\n"
    "  Node\n  {\n    Text = Cats\n    ImageIndex = -1\n    SelectedIndex = -1\n    TAG = feline\n"
    "    Node\n    {\n      Text = Tiger\n      ImageIndex = 2\n      SelectedIndex = 2\n    }\n  }\n"
    "  Node\n  {\n    Text = Dogs\n    ImageIndex = -1\n    SelectedIndex = -1\n  }\n}\n"
    "Node\n{\n  Text = Fruit = ripe\n  ImageIndex = -1\n  SelectedIndex = -1\n}\n";

// Must stay in step with kAnimals, node by node and in the same order. Cats, Dogs and the last
// node pass no image indexes, which is why the expected text shows -1 for them.
void BuildAnimals(Tree& tree) {
  Node* animals = tree.AddChild(nullptr, "Animals", 0, 1);
  animals->Record()->name = "a1";
  Node* cats = tree.AddChild(animals, "Cats");
  cats->Record()->tag = "feline";
  tree.AddChild(cats, "Tiger", 2, 2);
  tree.AddChild(animals, "Dogs");
  tree.AddChild(nullptr, "Fruit = ripe");
}

TEST(TreeTextWriter, WritesTheExactLinesWithCrLfAndWholeTreeLevels) {
  Tree tree;
  BuildAnimals(tree);
  EXPECT_EQ(WriteTreeText(tree), Crlf(kAnimals));
  std::string concatenated;
  // Joining the subtrees of the top-level nodes must give the whole text, so the writer may put
  // nothing before, between or after them.
  for (Node* n = tree.First(); n; n = n->NextSibling()) concatenated += WriteSubtreeText(n);
  EXPECT_EQ(concatenated, WriteTreeText(tree));
  // A subtree is indented by its level in the whole tree, not from zero: Cats is one level down,
  // so its first line is two blanks, "Node" and CR LF, eight characters.
  EXPECT_EQ(WriteSubtreeText(tree.FindNodeByPath("Animals\\Cats")).substr(0, 8), "  Node\r\n");
  EXPECT_EQ(WriteSubtreeText(tree.FindNodeByPath("Animals\\Cats\\Tiger")),
            Crlf("    Node\n    {\n      Text = Tiger\n      ImageIndex = 2\n      SelectedIndex = 2\n    }\n"));
  EXPECT_EQ(WriteTreeText(Tree()), "");
}

// CR and LF are replaced one for one, so "two\r\nlines" gets two blanks. A break left in place
// would split the value over two lines, and the second part would be read as a line of its own.
TEST(TreeTextWriter, ALineBreakInsideAValueIsWrittenAsABlank) {
  Tree tree;
  Node* node = tree.AddChild(nullptr, "two\r\nlines");
  node->Record()->name = "n\na}me";
  node->Record()->tag = "t\rag";
  const std::string text = WriteTreeText(tree);
  EXPECT_NE(text.find("  Text = two  lines\r\n"), std::string::npos);
  EXPECT_NE(text.find("  NAME = n a}me\r\n"), std::string::npos);
  EXPECT_NE(text.find("  TAG = t ag\r\n"), std::string::npos);
  Tree back;
  ASSERT_TRUE(ReadTreeText(back, text).ok);
  ASSERT_EQ(back.Count(), 1);
  // The replacement can't be undone: the text comes back with the blanks, not with its line break.
  EXPECT_EQ(back.First()->Text(), "two  lines");
  EXPECT_EQ(back.First()->Record()->name, "n a}me");
}

// The mirror is made before the read, so its outline can be held against the tree's own once the
// nodes have been added.
TEST(TreeTextReader, ReadsTheWritersTextBackToTheSameTree) {
  Tree tree;
  TreeMirror mirror(tree);
  ASSERT_TRUE(ReadTreeText(tree, Crlf(kAnimals)).ok);
  EXPECT_EQ(TreeMirror::Outline(tree), "Animals(Cats(Tiger),Dogs),Fruit = ripe");
  EXPECT_EQ(mirror.Outline(), TreeMirror::Outline(tree));
  EXPECT_EQ(tree.FindNodeByPath("Animals")->Record()->name, "a1");
  EXPECT_EQ(tree.FindNodeByPath("Animals\\Cats")->Record()->tag, "feline");
  EXPECT_EQ(tree.FindNodeByPath("Animals\\Cats\\Tiger")->ImageIndex(), 2);
  // One record for each of the five nodes: Animals, Cats, Tiger, Dogs and the fruit.
  EXPECT_EQ(tree.RecordCount(), 5u);
  EXPECT_EQ(WriteTreeText(tree), Crlf(kAnimals));
}

// In an outline, commas part siblings and parentheses hold children; an empty one means no nodes.
// The outline is checked for failing texts too, because nodes made before the bad line stay.
struct ReadCase {
  const char* name;
  const char* text;
  const char* outline;
  bool ok;
};

// Only a line that is a lone brace, blanks aside, opens or closes a node. After "}}" the reader is
// therefore still inside a, and the next block gives a(b). In the last case the mark makes its
// line something other than "{", so no node opens, and "Text = b" finds none to apply to because a
// is already closed.
TEST(TreeTextReader, KeysValuesBracesAndLineEndsFollowTheFormat) {
  const ReadCase cases[] = {
      {"empty", "", "", true},
      {"no brace", "Text = a\nNode\n", "", true},
      {"keys in any case, blanks around", "{\n \t tExT   =  x y \n}\n", "x y", true},
      {"no equals sign: the line is its own value", "{\nText\n}\n", "Text", true},
      {"further equals signs belong to the value", "{\nText = a = b=\n}\n", "a = b=", true},
      {"quotes are kept", "{\nText = \"q\"\n}\n", "\"q\"", true},
      {"text before any brace", "Text = lost\n{\nText = a\n}\n", "a", true},
      {"closing at the top level is ignored", "}\n}\n{\nText = a\n}\n}\n{\nText = b\n}\n", "a,b", true},
      {"a missing close keeps the reader inside", "{\nText = a\n{\nText = b\n{\nText = c\n", "a(b(c))", true},
      {"indentation plays no part", "{\nText = a\n      }\n  {\nText = b\n}", "a,b", true},
      {"CR, LF and CR LF all end lines", "{\rText = a\r\n}\n{\n\rText = b\r}", "a,b", true},
      {"unknown keys and }} are skipped", "{\nText = a\n}}\n# x = y\n\n{\nText = b\n}\n}\n", "a(b)", true},
      {"a bad integer stops reading; the nodes before stay", "{\nText = a\n}\n{\nText = b\nImageIndex = abc\n{\n}\n",
       "a,b", false},
      {"an empty integer is bad", "{\nText = a\nSelectedIndex =\n}\n", "a", false},
      {"an integer line with no node is ignored", "ImageIndex = x\n{\nText = a\n}\n", "a", true},
      {"a leading byte-order mark is skipped", "\xEF\xBB\xBF{\nText = a\n}\n", "a", true},
      {"a byte-order mark elsewhere is part of the line", "{\nText = a\n}\n\xEF\xBB\xBF{\nText = b\n}\n", "a", true},
  };
  for (const auto& c : cases) {
    Tree tree;
    TreeMirror mirror(tree);
    EXPECT_EQ(ReadTreeText(tree, c.text).ok, c.ok) << c.name;
    EXPECT_EQ(TreeMirror::Outline(tree), c.outline) << c.name;
    EXPECT_EQ(mirror.Outline(), c.outline) << c.name;
  }
  // The bad line's number counts CR LF as one line end, as the writer ends its lines.
  for (const char* text : {"{\nText = a\n\nFontSize = 1.5\n", "{\r\nText = a\r\n\r\nFontSize = 1.5\r\n",
                           "{\rText = a\n\r\nFontSize = 1.5\r"}) {
    Tree tree;
    const TreeTextResult bad = ReadTreeText(tree, text);
    EXPECT_FALSE(bad.ok) << text;
    EXPECT_EQ(bad.badLine, 4) << text;
  }
}

TEST(TreeTextReader, TextsNamesAndTagsEndAtTheFirstZeroByte) {
  // What the control and Lingo can hold of them: every method then gives the same value.
  const char raw[] = "{\nText = ab\0cd\nName = n\0x\nTag = \0t\n{\nText = in\0\0ner\n}\n}\n";
  // The length is passed so that the zero bytes inside stay in the string; built from the pointer
  // alone, it would end after "ab". The -1 drops only the literal's own closing zero.
  const std::string text(raw, sizeof raw - 1);
  Tree tree;
  ASSERT_TRUE(ReadTreeText(tree, text).ok);
  ASSERT_EQ(tree.Count(), 2);
  EXPECT_EQ(tree.NodeByIndex(0)->Text(), "ab");
  EXPECT_EQ(tree.NodeByIndex(0)->Record()->name, "n");
  // This holds only if trimming comes before the cut at the first zero byte. The other way round,
  // the tag would be empty.
  EXPECT_EQ(tree.NodeByIndex(0)->Record()->tag, "t") << "a leading zero byte is a blank, trimmed";
  EXPECT_EQ(tree.NodeByIndex(1)->Text(), "in");
}

TEST(TreeTextReader, FontAndRecordKeysGoToTheNodesRecord) {
  Tree tree;
  NodeFont control;
  control.name = "Arial";
  control.size = 10;
  control.color = static_cast<int32_t>(0x80000008);
  // Has to come before the read, because a node's record takes the control's font when the node is
  // made.
  tree.SetControlFont(control);
  ASSERT_TRUE(ReadTreeText(tree,
                           "{\nname = n1\nTag = t1\nFontName = Courier New\nFontSize = 12\nFontStyle = 13\n"
                           "FontColor = FF0000\n}\n{\nFontColor = ff8000\nFontStyle = 2\n}\n{\nFontColor = zz10AB\n}\n"
                           "{\n}\n")
                  .ok);
  const NodeRecord* first = tree.NodeByIndex(0)->Record();
  EXPECT_EQ(first->name, "n1");
  EXPECT_EQ(first->tag, "t1");
  EXPECT_EQ(first->font.name, "Courier New");
  EXPECT_EQ(first->font.size, 12);
  // 13 is 8 + 4 + 1, every style bit but the 2 that stands for italic below.
  EXPECT_EQ(first->font.style, kFontBold | kFontUnderline | kFontStrikeOut);
  // The text has red first, while the stored value has red in its low byte, so the byte order
  // turns round: FF0000 becomes 0x0000FF, and ff8000 becomes 0x0080FF.
  EXPECT_EQ(first->font.color, 0x0000FF);
  EXPECT_EQ(tree.NodeByIndex(1)->Record()->font.color, 0x0080FF);
  EXPECT_EQ(tree.NodeByIndex(1)->Record()->font.style, kFontItalic);
  EXPECT_EQ(tree.NodeByIndex(2)->Record()->font.color, 0xAB1000);  // a non-hex digit counts as 0
  EXPECT_EQ(tree.NodeByIndex(3)->Record()->font, control);  // the control's font when made
}

// The reader begins as if already inside the start node, so the first two lines rename it and name
// its record. The lone "}" then steps out to Top, and the last block becomes a child of Top, after
// the start node.
TEST(TreeTextReader, FromAStartNodeLinesApplyToItAndAClosedStartLetsLaterBlocksLandBesideIt) {
  Tree tree;
  TreeMirror mirror(tree);
  BuildOutline(tree, "Top(Start(Old)),Other");
  Node* start = tree.FindNodeByPath("Top\\Start");
  const char text[] = "Text = Renamed\nNAME = s\n{\nText = a\n}\n}\n{\nText = beside\n}\n";
  ASSERT_TRUE(ReadTreeText(tree, text, start).ok);
  EXPECT_EQ(TreeMirror::Outline(tree), "Top(Renamed(Old,a),beside),Other");
  EXPECT_EQ(start->Record()->name, "s");
  // Reading never replaces children: each read appends another a after those already there, equal
  // texts or not.
  ASSERT_TRUE(ReadTreeText(tree, "{\nText = a\n}\n", start).ok);
  ASSERT_TRUE(ReadTreeText(tree, "{\nText = a\n}\n", start).ok);
  EXPECT_EQ(TreeMirror::Outline(tree), "Top(Renamed(Old,a,a,a),beside),Other");
  EXPECT_EQ(mirror.Outline(), TreeMirror::Outline(tree));
}

// Both ends of the range are tried with the first value beyond them. The twenty-digit number would
// not fit 64 bits either, so an overflow while adding up digits must not pass for a valid result.
TEST(TreeTextReader, IntegersAreDecimalWithAnOptionalSignIn32Bits) {
  const struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {{"0", true, 0},          {"-1", true, -1},      {"+7", true, 7},
               {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
               {"2147483648", false, 0}, {"-2147483649", false, 0}, {"", false, 0}, {"-", false, 0},
               {"1 2", false, 0},       {"$10", false, 0},     {"0x10", false, 0}, {"99999999999999999999", false, 0}};
  for (const auto& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ParseTreeInt(c.text, value), c.ok) << c.text;
    // After a failed parse the value is not checked, so callers can't count on what it holds.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// Texts, names and tags of any bytes but line breaks, and no blanks at either end: what the
// format keeps.
std::string RandomValue(std::mt19937& random) {
  // Holds the format's own characters (equals sign, braces, quote) along with a tab, a control
  // byte and a byte above 127. The closing zero is left out of the draw below, since a zero byte
  // would cut the value short.
  static const char alphabet[] = "ab Z=\"{}\\,;\t\xff\x01";
  std::string s;
  const size_t length = random() % 8;
  for (size_t i = 0; i < length; ++i) s += alphabet[random() % (sizeof alphabet - 1)];
  // Strips what the reader would strip, every byte up to 32. The unsigned casts matter: where char
  // is signed, 0xff would be negative and count as a blank.
  size_t from = 0, to = s.size();
  while (from < to && static_cast<unsigned char>(s[from]) <= 32) ++from;
  while (to > from && static_cast<unsigned char>(s[to - 1]) <= 32) --to;
  return s.substr(from, to - from);
}

// Drops the blanks that open each line, so that blocks written at different levels can be
// compared. Values are untouched, because a key stands before them on the line.
std::string Unindented(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (char c : text) {
    if (lineStart && c == ' ') continue;
    lineStart = c == '\n';
    out += c;
  }
  return out;
}

TEST(TreeTextRoundTrip, RandomTreesComeBackWithTheSameStructureAndData) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(124);
  for (int round = 0; round < 40; ++round) {
    Tree tree;
    for (int i = 0; i < 60; ++i) {
      // The count is tested first because an empty tree would mean a remainder by zero. After the
      // first node, about one in four goes to the top level.
      Node* parent = tree.Count() && random() % 4 ? tree.NodeByIndex(static_cast<int32_t>(random() % tree.Count())) : nullptr;
      Node* n = tree.AddChild(parent, RandomValue(random), static_cast<int32_t>(random() % 5) - 1,
                              static_cast<int32_t>(random() % 5) - 1);
      n->Record()->name = RandomValue(random);
      n->Record()->tag = RandomValue(random);
    }
    const std::string saved = WriteTreeText(tree);
    Tree back;
    ASSERT_TRUE(ReadTreeText(back, saved).ok);
    ASSERT_EQ(back.Count(), tree.Count());
    // Nodes are paired by display index; equal levels at every index then mean equal structure.
    for (int32_t i = 0; i < tree.Count(); ++i) {
      const Node* a = tree.NodeByIndex(i);
      const Node* b = back.NodeByIndex(i);
      ASSERT_EQ(a->Text(), b->Text());
      ASSERT_EQ(tree.Level(a), back.Level(b));
      ASSERT_EQ(a->ImageIndex(), b->ImageIndex());
      ASSERT_EQ(a->SelectedIndex(), b->SelectedIndex());
      ASSERT_EQ(a->Record()->name, b->Record()->name);
      ASSERT_EQ(a->Record()->tag, b->Record()->tag);
    }
    ASSERT_EQ(WriteTreeText(back), saved);
    // A subtree read under another node lands there whole.
    Node* some = tree.NodeByIndex(static_cast<int32_t>(random() % tree.Count()));
    // Added only after the comparisons above, as it changes the tree that was read back.
    Node* under = back.AddChild(nullptr, "under");
    ASSERT_TRUE(ReadTreeText(back, WriteSubtreeText(some), under).ok);
    // The new node had no children, so its first child is the subtree just read. Its level may
    // differ from the original's, hence the comparison without indentation.
    ASSERT_EQ(Unindented(WriteSubtreeText(under->FirstChild())), Unindented(WriteSubtreeText(some)));
  }
}

TEST(TreeTextRoundTrip, BlanksAtTheEndsOfATextAreLost) {
  Tree tree;
  tree.AddChild(nullptr, "  padded\t");
  Tree back;
  ReadTreeText(back, WriteTreeText(tree));
  EXPECT_EQ(back.First()->Text(), "padded");
}

}  // namespace
}  // namespace tavix
