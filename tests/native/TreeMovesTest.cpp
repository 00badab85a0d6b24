// Moving a node with its subtree: where it lands, what it keeps, what is refused.
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "TreeMirror.h"
#include "TreeText.h"

namespace tavix {
namespace {

// Each test starts from eight nodes with the mirror already attached, so the mirror has seen the
// whole build. The last top-level node has an empty text, which shows as a trailing comma in the
// outlines.
class TreeMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildOutline(tree_, "Animals(Cats(Tiger,Lion),Dogs),Fruit(Apple)");
    tree_.AddChild(nullptr, "");  // an empty text at the top level
  }
  std::string Outline() const { return TreeMirror::Outline(tree_); }

  // The tree must be declared before the mirror: the mirror's constructor attaches to it and its
  // destructor, which runs first, detaches from it.
  Tree tree_;
  TreeMirror mirror_{tree_};
};

// The written text is compared as well as the outline, so a refused move must leave the saved data
// unchanged too.
TEST_F(TreeMoves, RefusalsAnswerFalseAndChangeNothing) {
  const std::string before = WriteTreeText(tree_);
  const struct {
    const char* source;
    const char* dest;
  } paths[] = {
      {"Animals", "Animals"},            // onto itself
      {"Animals", "Animals\\Cats\\Tiger"},  // into its own subtree
      {"Nope", "Fruit"},                 // no source
      {"Fruit", "Nope"},                 // a destination path that names nothing
  };
  for (const auto& p : paths) {
    EXPECT_FALSE(tree_.MoveNodeByPath(p.source, p.dest)) << p.source << " " << p.dest;
    EXPECT_FALSE(tree_.MoveAboveBrother(p.source, p.dest)) << p.source << " " << p.dest;
  }
  const int32_t count = tree_.Count();
  // The same node, a target inside the source's own subtree (3 is Lion, under Animals), and one
  // position outside either end for source and target.
  const int32_t indexes[][2] = {{0, 0}, {0, 3}, {-1, 0}, {0, -1}, {count, 0}, {0, count}};
  for (const auto& i : indexes) EXPECT_FALSE(tree_.MoveNodeByIndex(i[0], i[1])) << i[0] << " " << i[1];
  EXPECT_EQ(WriteTreeText(tree_), before);
  EXPECT_EQ(mirror_.Outline(), Outline());
}

// Checked on the lookups alone first: a copy into its own subtree that started would never end.
TEST_F(TreeMoves, NoPlaceDeepInsideTheSourceTakesItsCopy) {
  Node* animals = tree_.FindNodeByPath("Animals");
  Node* cats = tree_.FindNodeByPath("Animals\\Cats");
  Node* tiger = tree_.FindNodeByPath("Animals\\Cats\\Tiger");
  Node* cub = tree_.AddChild(tiger, "Cub");
  Node* apple = tree_.FindNodeByPath("Fruit\\Apple");
  // Ancestor is meant strictly: a node is not its own ancestor, and null has none. Moving a node
  // onto itself therefore needs a refusal apart from this check.
  ASSERT_TRUE(Tree::IsAncestor(animals, cats));
  ASSERT_TRUE(Tree::IsAncestor(animals, tiger));
  ASSERT_TRUE(Tree::IsAncestor(animals, cub));
  ASSERT_TRUE(Tree::IsAncestor(cats, cub));
  ASSERT_FALSE(Tree::IsAncestor(animals, animals));
  ASSERT_FALSE(Tree::IsAncestor(cub, animals));
  ASSERT_FALSE(Tree::IsAncestor(cats, tree_.FindNodeByPath("Animals\\Dogs")));
  ASSERT_FALSE(Tree::IsAncestor(animals, apple));
  ASSERT_FALSE(Tree::IsAncestor(animals, nullptr));

  const std::string before = WriteTreeText(tree_);
  EXPECT_FALSE(tree_.MoveNodeByPath("Animals", "Animals\\Cats\\Tiger\\Cub"));
  EXPECT_FALSE(tree_.MoveAboveBrother("Animals", "Animals\\Cats\\Tiger\\Cub"));
  // Index 1 is Cats, and Cub lies two levels below it.
  EXPECT_FALSE(tree_.MoveNodeByIndex(1, tree_.AbsoluteIndex(cub)));
  // The copy itself refuses such a place, however it was asked for.
  EXPECT_EQ(tree_.CopySubtree(animals, animals), nullptr);
  EXPECT_EQ(tree_.CopySubtree(cub, animals), nullptr);
  EXPECT_EQ(tree_.CopySubtree(tiger, animals, cub), nullptr);
  EXPECT_EQ(WriteTreeText(tree_), before);
  EXPECT_EQ(mirror_.Outline(), Outline());
}

// The first flag chooses the call: above inserts before the destination as its sibling, otherwise
// the node becomes the destination's last child. With an empty destination both put it at the end
// of the top level, after the empty-text node.
TEST_F(TreeMoves, EachMoveLandsWhereItsRuleSays) {
  const struct {
    bool above;
    const char* source;
    const char* dest;
    const char* outline;
  } cases[] = {
      {false, "Animals\\Cats", "Fruit", "Animals(Dogs),Fruit(Apple,Cats(Tiger,Lion)),"},
      // An empty destination is the top level, even with an empty-text node there.
      {false, "Animals\\Cats", "", "Animals(Dogs),Fruit(Apple),,Cats(Tiger,Lion)"},
      {true, "Fruit\\Apple", "Animals\\Cats", "Animals(Apple,Cats(Tiger,Lion),Dogs),Fruit,"},
      {true, "Animals\\Dogs", "Animals", "Dogs,Animals(Cats(Tiger,Lion)),Fruit(Apple),"},
      {true, "Animals\\Cats", "", "Animals(Dogs),Fruit(Apple),,Cats(Tiger,Lion)"},
      // Up into an ancestor's place and next to itself.
      {false, "Animals\\Cats\\Tiger", "Animals", "Animals(Cats(Lion),Dogs,Tiger),Fruit(Apple),"},
      {true, "Animals\\Cats", "Animals\\Dogs", "Animals(Cats(Tiger,Lion),Dogs),Fruit(Apple),"},
  };
  for (const auto& c : cases) {
    // A new tree for each case, as the expected outlines all start from the same shape.
    Tree tree;
    TreeMirror mirror(tree);
    BuildOutline(tree, "Animals(Cats(Tiger,Lion),Dogs),Fruit(Apple)");
    tree.AddChild(nullptr, "");
    const int32_t count = tree.Count();
    EXPECT_TRUE(c.above ? tree.MoveAboveBrother(c.source, c.dest) : tree.MoveNodeByPath(c.source, c.dest))
        << c.source << " " << c.dest;
    EXPECT_EQ(TreeMirror::Outline(tree), c.outline) << c.source << " " << c.dest;
    EXPECT_EQ(mirror.Outline(), c.outline);
    EXPECT_EQ(tree.Count(), count);
  }
}

TEST_F(TreeMoves, MoveByIndexTakesDisplayPositions) {
  // 0 Animals, 1 Cats, 2 Tiger, 3 Lion, 4 Dogs, 5 Fruit, 6 Apple, 7 ""
  EXPECT_TRUE(tree_.MoveNodeByIndex(6, 2));
  EXPECT_EQ(Outline(), "Animals(Cats(Tiger(Apple),Lion),Dogs),Fruit,");
  // Apple now follows Animals, Cats and Tiger in display order, so its position went from 6 to 3.
  EXPECT_EQ(tree_.AbsoluteIndex(tree_.FindNodeByPath("Animals\\Cats\\Tiger\\Apple")), 3);
}

TEST_F(TreeMoves, MovedNodesKeepTheirDataAndComeBackCollapsedAndUnselected) {
  tree_.SetCheckBoxMode(true);
  Node* cats = tree_.FindNodeByPath("Animals\\Cats");
  Node* tiger = tree_.FindNodeByPath("Animals\\Cats\\Tiger");
  tree_.SetImageIndex(cats, 3);
  tree_.SetSelectedIndex(cats, 4);
  tree_.SetState(cats, kChecked);
  tree_.SetState(tiger, kChecked);
  cats->Record()->name = "feline";
  cats->Record()->tag = "t";
  cats->Record()->font.style = kFontBold;
  // Record pointers are taken before the move and compared afterwards, which proves that the same
  // records are handed on rather than equal ones made.
  NodeRecord* const catsRecord = cats->Record();
  NodeRecord* const lionRecord = tree_.FindNodeByPath("Animals\\Cats\\Lion")->Record();
  tree_.Expand(cats, true, true);
  tree_.Select(cats);
  const size_t records = tree_.RecordCount();

  ASSERT_TRUE(tree_.MoveNodeByPath("Animals\\Cats", "Fruit"));
  // The move builds new nodes, so the moved ones must be found again by path; the earlier cats and
  // tiger pointers are not used after it.
  Node* moved = tree_.FindNodeByPath("Fruit\\Cats");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->Record(), catsRecord);
  EXPECT_EQ(moved->ImageIndex(), 3);
  EXPECT_EQ(moved->SelectedIndex(), 4);
  EXPECT_TRUE(moved->Checked());
  EXPECT_TRUE(tree_.FindNodeByPath("Fruit\\Cats\\Tiger")->Checked());
  Node* lion = tree_.FindNodeByPath("Fruit\\Cats\\Lion");
  EXPECT_EQ(lion->State(), kUnchecked);  // a fresh box, as a new node in check-box mode gets
  EXPECT_EQ(lion->Record(), lionRecord);
  EXPECT_FALSE(moved->Expanded());
  EXPECT_FALSE(moved->Selected());
  EXPECT_EQ(tree_.Selected(), nullptr);
  EXPECT_EQ(tree_.RecordCount(), records);  // records are handed on, not copied
  // Animals, Dogs, Fruit and Apple come first, so the moved Cats is at 4.
  EXPECT_EQ(tree_.AbsoluteIndex(moved), 4);
}

// A destination of "" appends to the top level, so the moved Dogs is the last top-level node.
// Check-box mode was never turned on here.
TEST_F(TreeMoves, WithoutCheckBoxesMovedNodesGetNoBox) {
  ASSERT_TRUE(tree_.MoveNodeByPath("Animals\\Dogs", ""));
  EXPECT_EQ(tree_.LastTop()->State(), kNoCheckBox);
}

TEST_F(TreeMoves, AMoveTheViewCannotFinishLeavesNoPartialCopy) {
  const std::string before = WriteTreeText(tree_);
  // Lets the copy fail at its first, second and third node. The first move uses up the allowance,
  // so the second one fails at its first node.
  for (int allowed = 0; allowed < 3; ++allowed) {
    mirror_.failAfter = allowed;  // the copy of Cats has three nodes
    EXPECT_FALSE(tree_.MoveNodeByPath("Animals\\Cats", "Fruit"));
    EXPECT_FALSE(tree_.MoveAboveBrother("Animals\\Cats", "Fruit"));
    // The source must still be whole, which means it may be removed only after the copy has been
    // shown completely.
    EXPECT_EQ(WriteTreeText(tree_), before);
    EXPECT_EQ(mirror_.Outline(), Outline());
  }
  mirror_.failAfter = -1;
  EXPECT_TRUE(tree_.MoveNodeByPath("Animals\\Cats", "Fruit"));
}

// One BeginUpdate for each operation, however many nodes it touches, and a depth back at 0 shows
// that each was closed. The count is not reset between the two, so the read brings it to 2.
TEST_F(TreeMoves, MovesAndBuildsAreBracketedOnce) {
  mirror_.brackets = 0;
  ASSERT_TRUE(tree_.MoveNodeByPath("Animals\\Cats", "Fruit"));
  EXPECT_EQ(mirror_.brackets, 1);
  EXPECT_EQ(mirror_.depth, 0);
  ReadTreeText(tree_, "{\nText = a\n{\nText = b\n}\n}\n");
  EXPECT_EQ(mirror_.brackets, 2);
  EXPECT_EQ(mirror_.depth, 0);
}

TEST_F(TreeMoves, SortedModeKeepsEverySiblingListInOrder) {
  // Turning the mode on sorts the lists already there: the empty text comes first and Lion goes
  // before Tiger.
  tree_.SetSortedMode(true);
  EXPECT_EQ(Outline(), ",Animals(Cats(Lion,Tiger),Dogs),Fruit(Apple)");
  tree_.AddChild(tree_.FindNodeByPath("Animals"), "Bats");
  // A rename can move a node too. Berries still sorts after Animals, so here it keeps its place.
  tree_.SetText(tree_.FindNodeByPath("Fruit"), "Berries");
  ASSERT_TRUE(tree_.MoveNodeByPath("Animals\\Cats\\Tiger", "Animals"));
  // Nodes read from text are sorted in one by one among the existing children: Ant goes to the
  // front and Zebra to the end, against their order in the text.
  ReadTreeText(tree_, "{\nText = Zebra\n}\n{\nText = Ant\n}\n", tree_.FindNodeByPath("Animals"));
  // An insert goes in text order, not before the sibling it was given.
  tree_.InsertBefore(tree_.FindNodeByPath("Animals\\Bats"), "Emu");
  // The sibling given is the empty-text node at the front, yet Cow lands at the end, after
  // Berries.
  tree_.InsertBefore(tree_.First(), "Cow");
  EXPECT_EQ(Outline(), ",Animals(Ant,Bats,Cats(Lion),Dogs,Emu,Tiger,Zebra),Berries(Apple),Cow");
  EXPECT_EQ(mirror_.Outline(), Outline());
}

}  // namespace
}  // namespace tavix
