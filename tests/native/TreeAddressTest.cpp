// Node paths and display-order indexes of the tree model.
#include <gtest/gtest.h>

#include <random>

#include "TreeFixture.h"
#include "TreeMirror.h"
#include "TreeText.h"

namespace tavix {
namespace {

// A path is split at its backslashes and matched level by level, case-sensitively and without
// trimming. "Fruit\Plum" finds nothing although a Plum exists, because the search goes into the
// first Fruit and does not come back to try the second. A trailing backslash asks for one more
// level with an empty text, which neither Fruit nor Apple has.
TEST(TreePaths, FindNodeByPathMatchesTextsExactlyAndTakesTheFirstOfEqualSiblings) {
  Tree tree;
  BuildOutline(tree, "Fruit(Apple,Pear),Fruit(Plum),fruit(Fig)");
  // A real top-level node with an empty text gives the paths "" and "\X" something to name. The
  // tree without nodes at the end of the test shows the other side: there "" finds nothing.
  Node* empty = tree.AddChild(nullptr, "");
  tree.AddChild(empty, "X");
  Node* slash = tree.AddChild(nullptr, "A\\B");
  tree.AddChild(nullptr, " padded ");
  const struct {
    const char* path;
    const char* found;  // the found node's path; null: none
  } cases[] = {
      {"Fruit", "Fruit"},           {"Fruit\\Apple", "Fruit\\Apple"},
      {"Fruit\\Plum", nullptr},     // only the first Fruit's children are searched
      {"Fruit\\Apple\\Seed", nullptr},  // below a leaf
      {"fruit\\Fig", "fruit\\Fig"}, {"FRUIT", nullptr},
      {"", ""},                     {"\\X", "\\X"},
      {"A\\B", nullptr},            // a backslash in a text reads as two levels
      {"padded", nullptr},          {" padded ", " padded "},
      {"Fruit\\", nullptr},         {"Fruit\\Apple\\", nullptr},
  };
  for (const auto& c : cases) {
    Node* node = tree.FindNodeByPath(c.path);
    if (!c.found) {
      EXPECT_EQ(node, nullptr) << c.path;
    } else {
      // This has to be an ASSERT, since NodePath is called with the node next.
      ASSERT_NE(node, nullptr) << c.path;
      EXPECT_EQ(Tree::NodePath(node), c.found) << c.path;
    }
  }
  // NodePath joins texts without escaping, so this top-level node's path looks like two levels and
  // cannot be looked up again, as the table shows.
  EXPECT_EQ(Tree::NodePath(slash), "A\\B");
  EXPECT_EQ(tree.FindNodeByPath("Fruit\\Pear")->Parent(), tree.First());

  Tree none;
  EXPECT_EQ(none.FindNodeByPath(""), nullptr);
  EXPECT_EQ(none.FindNodeByPath("a"), nullptr);
}

// The first sibling with the text, by walking the list.
Node* ScanFor(Node* first, const std::string& text) {
  while (first && first->Text() != text) first = first->NextSibling();
  // Null when the list runs out, which matches what FindNodeByPath gives for a missing text, so
  // the two results can be compared directly.
  return first;
}

// The 300 children share 120 texts, so t0 to t59 occur three times and t60 to t119 twice at the
// start. Lookups and new texts draw from 130, so t120 to t129 begin as misses and can turn into
// hits after a rename or an insert. Pointers are compared rather than texts, because a later
// sibling with the same text would be a wrong answer.
TEST(TreePaths, LongSiblingListsFindTheFirstEqualTextAfterEveryChange) {
  std::mt19937 random(3);
  Tree tree;
  Node* parent = tree.AddChild(nullptr, "p");
  for (int i = 0; i < 300; ++i) tree.AddChild(parent, "t" + std::to_string(i % 120));
  for (int step = 0; step < 400; ++step) {
    // Index 0 is the parent, the only top-level node, so adding 1 keeps it from being picked,
    // renamed or deleted. Inserts and deletes come equally often, so the list stays near 300 and
    // the divisor cannot reach zero.
    Node* some = tree.NodeByIndex(1 + static_cast<int32_t>(random() % (tree.Count() - 1)));
    switch (step % 6) {
      case 0: tree.SetText(some, "t" + std::to_string(random() % 130)); break;
      case 1: tree.InsertBefore(some, "t" + std::to_string(random() % 130)); break;
      case 2: tree.Delete(some); break;
      case 3: tree.SortChildren(parent, false); break;
      // Both paths resolve to the first sibling with the text, so the node that moves may be an
      // earlier twin of the picked one. When both name the same node the move is refused and the
      // lookups below run on an unchanged list.
      case 4: tree.MoveAboveBrother(Tree::NodePath(some), "p\\" + parent->FirstChild()->Text()); break;
      case 5: break;  // lookups only: the index gets made
    }
    for (int k = 0; k < 10; ++k) {
      const std::string text = "t" + std::to_string(random() % 130);
      ASSERT_EQ(tree.FindNodeByPath("p\\" + text), ScanFor(parent->FirstChild(), text)) << step << " " << text;
    }
  }
}

// A random shape with unique texts, grown through the tree's own calls.
void GrowRandom(Tree& tree, std::mt19937& random, int count) {
  for (int i = 0; i < count; ++i) {
    // The draw goes up to Count inclusive, and NodeByIndex gives null for Count itself, so now and
    // then a node is added at the top level. With 3 nodes the draws are 0 to 3, and 3 means top
    // level.
    Node* parent = tree.Count() ? tree.NodeByIndex(static_cast<int32_t>(random() % (tree.Count() + 1))) : nullptr;
    // Here the picked node serves as the sibling to insert before, not as a parent, so it must not
    // be null.
    if (random() % 3 == 0 && parent)
      tree.InsertBefore(parent, "n" + std::to_string(i));
    else
      tree.AddChild(parent, "n" + std::to_string(i));
  }
}

// Display order worked out independently, from paths: a node's index is the number of nodes
// whose path sorts before it in a parent-first walk.
std::vector<Node*> ReferenceOrder(const Tree& tree) {
  // An explicit stack keeps the walk independent of the tree's depth. Siblings are pushed last to
  // first so that they pop first to last, and children go on top of the siblings still waiting.
  // For a(b,c),d the stack holds d,a; a pops and pushes c,b; the result is a,b,c,d. Position in
  // the result is the expected index.
  std::vector<Node*> order;
  std::vector<Node*> stack;
  for (Node* n = tree.LastTop(); n; n = n->PrevSibling()) stack.push_back(n);
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    order.push_back(n);
    for (Node* c = n->LastChild(); c; c = c->PrevSibling()) stack.push_back(c);
  }
  return order;
}

// Checks the complete index against ReferenceOrder in both directions, and the level by counting
// parents, so a top-level node has level 0. A failed ASSERT here leaves this helper only; the
// calling test goes on.
void ExpectIndexesBothWays(Tree& tree) {
  const auto order = ReferenceOrder(tree);
  ASSERT_EQ(static_cast<int32_t>(order.size()), tree.Count());
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_EQ(tree.NodeByIndex(static_cast<int32_t>(i)), order[i]) << i;
    ASSERT_EQ(tree.AbsoluteIndex(order[i]), static_cast<int32_t>(i));
    int32_t level = 0;
    for (Node* p = order[i]->Parent(); p; p = p->Parent()) ++level;
    ASSERT_EQ(tree.Level(order[i]), level);
  }
  // One step outside either end gives null. GrowRandom relies on the upper case to reach the top
  // level.
  EXPECT_EQ(tree.NodeByIndex(-1), nullptr);
  EXPECT_EQ(tree.NodeByIndex(tree.Count()), nullptr);
}

// The mirror is attached before the first node, so it is told of the whole growth and can be
// compared by outline after each step. The index is checked in full each time, so each change
// meets an index that has just been used from end to end.
TEST(TreeIndexes, NodeByIndexAndAbsoluteIndexAgreeAfterEveryKindOfChange) {
  std::mt19937 random(21);
  Tree tree;
  TreeMirror mirror(tree);
  GrowRandom(tree, random, 300);
  ExpectIndexesBothWays(tree);
  for (int step = 0; step < 200; ++step) {
    const auto pick = [&] { return tree.NodeByIndex(static_cast<int32_t>(random() % tree.Count())); };
    switch (step % 7) {
      // The prefixes a and i here and n in GrowRandom, each with its own running number, keep the
      // texts unique. The moves by path in case 4 and the lookups after the loop depend on that.
      case 0: tree.AddChild(pick(), "a" + std::to_string(step)); break;
      case 1: tree.InsertBefore(pick(), "i" + std::to_string(step)); break;
      case 2: if (tree.Count() > 50) tree.Delete(pick()); break;
      // The two positions may be the same node, or the second may lie inside the first one's
      // subtree. Such a move is refused, so the result is not asserted; index and mirror must
      // agree either way.
      case 3: tree.MoveNodeByIndex(static_cast<int32_t>(random() % tree.Count()),
                                   static_cast<int32_t>(random() % tree.Count())); break;
      case 4: tree.MoveAboveBrother(Tree::NodePath(pick()), Tree::NodePath(pick())); break;
      case 5: tree.SortChildren(pick(), step % 2 == 0); break;
      case 6: tree.Expand(pick(), step % 3 != 0, true); break;
    }
    ExpectIndexesBothWays(tree);
    ASSERT_EQ(mirror.Outline(), TreeMirror::Outline(tree)) << step;
  }
  // Unique texts: a node's path finds it again.
  for (int32_t i = 0; i < tree.Count(); ++i)
    ASSERT_EQ(tree.FindNodeByPath(Tree::NodePath(tree.NodeByIndex(i))), tree.NodeByIndex(i));
}

// A few positions asked for between changes, so that the index is mostly a part valid up to
// some position; in sorted mode with long sibling lists of repeated texts, so that inserts and
// renames go through the sorted index.
TEST(TreeIndexes, PartsOfTheIndexAskedForBetweenChangesAreRightInBothModes) {
  for (const bool sorted : {false, true}) {
    std::mt19937 random(sorted ? 5 : 8);
    Tree tree;
    TreeMirror mirror(tree);
    tree.SetSortedMode(sorted);
    Node* wide = tree.AddChild(nullptr, "w");
    // 60 children drawn from 25 texts are certain to contain repeats, so equal neighbours come up
    // in the order check below.
    for (int i = 0; i < 60; ++i) tree.AddChild(wide, "t" + std::to_string(random() % 25));
    GrowRandom(tree, random, 200);
    const auto text = [&] { return "t" + std::to_string(random() % 25); };
    for (int step = 0; step < 600; ++step) {
      const auto pick = [&] { return tree.NodeByIndex(static_cast<int32_t>(random() % tree.Count())); };
      switch (step % 8) {
        case 0: tree.AddChild(random() % 2 ? wide : pick(), text()); break;
        case 1: tree.InsertBefore(pick(), text()); break;
        case 2: if (tree.Count() > 100 && pick() != wide) tree.Delete(pick()); break;
        case 3: tree.SetText(random() % 2 && wide->FirstChild() ? wide->LastChild() : pick(), text()); break;
        case 4: tree.MoveNodeByIndex(static_cast<int32_t>(random() % tree.Count()),
                                     static_cast<int32_t>(random() % tree.Count())); break;
        case 5: tree.SetText(pick(), text()); break;
        case 6: if (Node* n = pick(); n != wide) tree.Delete(n); break;
        case 7: tree.AddChild(nullptr, text()); break;
      }
      const auto order = ReferenceOrder(tree);
      ASSERT_EQ(static_cast<int32_t>(order.size()), tree.Count());
      for (int k = 0; k < 3; ++k) {
        // The two positions are drawn separately, so AbsoluteIndex is not merely asked about the
        // node that NodeByIndex has just returned.
        const auto i = static_cast<size_t>(random() % order.size());
        ASSERT_EQ(tree.NodeByIndex(static_cast<int32_t>(i)), order[i]) << sorted << " " << step << " " << i;
        const auto j = static_cast<size_t>(random() % order.size());
        ASSERT_EQ(tree.AbsoluteIndex(order[j]), static_cast<int32_t>(j)) << sorted << " " << step << " " << j;
      }
      if (sorted) {
        // Comparing neighbours is enough to prove a whole list ordered. The comparison admits 0
        // because equal texts may stand side by side.
        for (const Node* p : order)
          for (const Node* c = p->FirstChild(); c && c->NextSibling(); c = c->NextSibling())
            ASSERT_LE(CompareTextAscii(c->Text(), c->NextSibling()->Text()), 0) << step << " under " << p->Text();
      }
    }
    ExpectIndexesBothWays(tree);
    EXPECT_EQ(mirror.Outline(), TreeMirror::Outline(tree));
    if (sorted) {
      // Guards against a run that proves nothing: the count rises only when the tree reports a
      // single node put elsewhere among its siblings.
      EXPECT_GT(mirror.moves, 0);
    }
  }
}

TEST(TreeIndexes, AChainOfHundredThousandLevelsIsBuiltWalkedWrittenAndFreed) {
  const int depth = 100000;
  std::string text;
  // No brace is ever closed, so the reader must accept the end of the text as closing all 100,000
  // open levels.
  for (int i = 0; i < depth; ++i) text += "{\nText = c\n";
  Tree tree;
  TreeMirror mirror(tree);
  ASSERT_TRUE(ReadTreeText(tree, text).ok);
  ASSERT_EQ(tree.Count(), depth);
  Node* last = tree.NodeByIndex(depth - 1);
  EXPECT_EQ(tree.Level(last), depth - 1);
  // One letter for each of the 100,000 levels and a backslash between neighbours: 100,000 + 99,999
  // = 199,999.
  EXPECT_EQ(Tree::NodePath(last).size(), static_cast<size_t>(2 * depth - 1));
  EXPECT_EQ(tree.FindNodeByPath(Tree::NodePath(last)), last);
  // The whole text would hold depth squared blanks; the deepest node's shows the walk is right.
  const std::string saved = WriteSubtreeText(last);
  // A subtree is written with the indent of its place in the tree, two blanks a level, so 199,998
  // blanks come before the first word.
  EXPECT_EQ(saved.find("Node"), static_cast<size_t>(2 * (depth - 1)));
  EXPECT_EQ(saved.substr(saved.size() - 3), "}\r\n");
  // Afterwards the first top-level node is a leaf and a second one heads the other 99,999. The
  // move builds new nodes, so the pointer to the deepest node is not used from here on.
  EXPECT_TRUE(tree.MoveNodeByPath("c\\c", ""));  // copies a 99,999-deep subtree
  EXPECT_EQ(tree.Count(), depth);
  tree.Expand(tree.First(), true, true);
  tree.SortChildren(nullptr, true);
  tree.Delete(tree.NodeByIndex(1));
  EXPECT_EQ(mirror.Outline().size(), TreeMirror::Outline(tree).size());
}

// The expected vectors are in selection order, not display order: a Control click appends, which
// is why b, a, c comes out with b first.
TEST(TreeSelection, PlainAndControlSelectFollowTheClickRules) {
  Tree tree;
  BuildOutline(tree, "a,b,c");
  Node* a = tree.FindNodeByPath("a");
  Node* b = tree.FindNodeByPath("b");
  Node* c = tree.FindNodeByPath("c");
  tree.Select(a);
  tree.Select(b, SelectHow::kControl);  // no multi-select: a plain click
  EXPECT_EQ(tree.Selections(), std::vector<Node*>{b});
  tree.SetMultiSelect(true);
  tree.Select(a, SelectHow::kControl);
  tree.Select(c, SelectHow::kControl);
  EXPECT_EQ(tree.Selections(), (std::vector<Node*>{b, a, c}));
  tree.Select(a);  // a plain click on a selected node brings it to the front
  EXPECT_EQ(tree.Selections(), (std::vector<Node*>{a, b, c}));
  tree.Select(b, SelectHow::kControl);  // Control on a selected node takes it out; the focus stays on it
  EXPECT_EQ(tree.Selections(), (std::vector<Node*>{a, c}));
  EXPECT_EQ(tree.Selected(), b);
  // c is selected without having the focus and b has the focus without being selected. Deleting c
  // must shorten the list, and deleting b must clear the focus while a stays selected.
  tree.Delete(c);
  tree.Delete(b);
  EXPECT_EQ(tree.Selections(), std::vector<Node*>{a});
  EXPECT_EQ(tree.Selected(), nullptr);
  tree.Select(nullptr);
  EXPECT_TRUE(tree.Selections().empty());
}

TEST(TreeSelection, ShiftSelectsTheShownNodesFromTheLastClickEitherWay) {
  Tree tree;
  BuildOutline(tree, "a(a1,a2),b(b1),c,d");
  auto at = [&](const char* path) { return tree.FindNodeByPath(path); };
  auto texts = [&] {
    std::string out;
    for (Node* n : tree.Selections()) out += n->Text() + " ";
    return out;
  };
  // The shown nodes are now a, a1, a2, b, c, d, and a range is cut from that list.
  tree.Expand(at("a"), true, false);  // b stays collapsed: b1 is not shown
  tree.SetMultiSelect(true);
  tree.Select(at("a\\a2"));
  // The plain click on a2 set the anchor, so the range runs from a2 down to c. A Shift click
  // leaves the anchor where it is, which the next one shows.
  tree.Select(at("c"), SelectHow::kShift);
  EXPECT_EQ(texts(), "a2 b c ");
  EXPECT_EQ(tree.Selected(), at("c"));
  tree.Select(at("a"), SelectHow::kShift);  // the range starts again at the anchor, upwards
  EXPECT_EQ(texts(), "a a1 a2 ");
  tree.Select(at("d"), SelectHow::kControl);
  tree.Select(at("b"), SelectHow::kShift);  // a Control click moves the anchor
  EXPECT_EQ(texts(), "b c d ");
  // Turning multi-select off cuts the selection down to the node with the focus, which is b after
  // the last click.
  tree.SetMultiSelect(false);
  EXPECT_EQ(texts(), "b ");
  tree.Select(at("d"), SelectHow::kShift);  // no multi-select: a plain click
  EXPECT_EQ(texts(), "d ");
}

// Each removal takes away the node that was clicked last, in a different way. The Shift click on c
// must then select c alone instead of measuring a range from a node that is gone.
TEST(TreeSelection, AShiftClickAfterItsAnchorWentIsAPlainClick) {
  const struct {
    const char* what;
    void (*remove)(Tree&);
  } removals[] = {
      {"deleted", [](Tree& t) { t.Delete(t.FindNodeByPath("a\\a2")); }},
      {"deleted with its parent", [](Tree& t) { t.Delete(t.FindNodeByPath("a")); }},
      {"moved", [](Tree& t) { ASSERT_TRUE(t.MoveNodeByPath("a\\a2", "b")); }},
      {"cleared and built again", [](Tree& t) {
         // The same outline is built again, so a node with the path a\a2 exists once more. Equal
         // text and place must not bring the old anchor back.
         t.Clear();
         BuildOutline(t, "a(a1,a2),b,c");
       }},
  };
  for (const auto& r : removals) {
    Tree tree;
    BuildOutline(tree, "a(a1,a2),b,c");
    tree.Expand(tree.First(), true, false);
    tree.SetMultiSelect(true);
    tree.Select(tree.FindNodeByPath("a\\a2"));
    r.remove(tree);
    Node* c = tree.FindNodeByPath("c");
    tree.Select(c, SelectHow::kShift);
    EXPECT_EQ(tree.Selections(), std::vector<Node*>{c}) << r.what;
    EXPECT_EQ(tree.Selected(), c) << r.what;
    // The plain click made an anchor of its own.
    tree.Select(tree.FindNodeByPath("b"), SelectHow::kShift);
    // The range is b and c. In the moved case a2 now lies under b, but b is collapsed, so the
    // count is two there as well.
    EXPECT_EQ(tree.Selections().size(), 2u) << r.what;
  }
}

}  // namespace
}  // namespace tavix
