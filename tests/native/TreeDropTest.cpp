// Where a dropped node lands, and the copy into another tree: it keeps what the node showed and
// carries records of its own, so the other tree may go.
#include <gtest/gtest.h>

#include <memory>

#include "TreeDrop.h"
#include "TreeFixture.h"
#include "TreeMirror.h"

namespace tavix {
namespace {

// Type 1 places the node before the target, under the target's parent. The other types tried here,
// 2 and 255, make it the target's child, with a null before meaning at the end. Without a target
// both fields are null: the end of the top level.
TEST(TreeDrop, PlaceFollowsTheTypeAndTheTarget) {
  Tree tree;
  BuildOutline(tree, "Red(Pink),Green,Blue");
  Node* red = tree.FindNodeByPath("Red");
  Node* pink = tree.FindNodeByPath("Red\\Pink");
  const struct {
    uint8_t type;
    Node* target;
    Node* parent;
    Node* before;
  } cases[] = {
      {1, red, nullptr, red},    {1, pink, red, pink},     {2, red, red, nullptr},
      {255, pink, pink, nullptr}, {1, nullptr, nullptr, nullptr}, {2, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const DropPlace place = DropPlaceFor(c.type, c.target);
    EXPECT_EQ(place.parent, c.parent) << int(c.type);
    EXPECT_EQ(place.before, c.before) << int(c.type);
  }
  // The node itself and its descendants are refused as targets. The other direction is allowed,
  // and so is no target, since the top level is never inside the dragged node.
  EXPECT_TRUE(DropRefusedInside(red, red));
  EXPECT_TRUE(DropRefusedInside(red, pink));
  EXPECT_FALSE(DropRefusedInside(pink, red));
  EXPECT_FALSE(DropRefusedInside(red, nullptr));
}

TEST(TreeDrop, CopyAcrossKeepsTextImagesTicksAndRecordsThatOutliveTheSource) {
  // Held by pointer so that the source can be destroyed halfway through the test.
  auto source = std::make_unique<Tree>();
  BuildOutline(*source, "Fruit(Apple(Seed),Pear),Veg");
  Node* fruit = source->FindNodeByPath("Fruit");
  Node* apple = source->FindNodeByPath("Fruit\\Apple");
  source->SetImageIndex(apple, 3);
  source->SetSelectedIndex(apple, 4);
  fruit->Record()->name = "f";
  apple->Record()->tag = "t";
  apple->Record()->font.style = kFontBold;
  source->SetCheckBoxMode(true);
  source->SetState(fruit, kChecked);
  source->SetState(apple, kChecked);

  Tree target;
  TreeMirror mirror(target);
  BuildOutline(target, "Red,Blue");
  target.SetCheckBoxMode(true);
  // The ticks come from the function passed in. Pear and Seed are not ticked in the source, so
  // their copies get an empty box.
  Node* copy = CopySubtreeAcross(target, DropPlaceFor(1, target.FindNodeByPath("Blue")), fruit,
                                 [](const Node* n) { return n->Checked(); });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TreeMirror::Outline(target), "Red,Fruit(Apple(Seed),Pear),Blue");
  EXPECT_EQ(mirror.Outline(), TreeMirror::Outline(target));
  EXPECT_FALSE(copy->Expanded());
  EXPECT_FALSE(copy->Selected());

  // The source goes with its records; the copies' records are the target's own.
  source.reset();
  // The pointers into the source are dead from here on, so the copies are found again by path in
  // the target.
  Node* fruitCopy = target.FindNodeByPath("Fruit");
  Node* appleCopy = target.FindNodeByPath("Fruit\\Apple");
  EXPECT_EQ(fruitCopy->Record()->name, "f");
  EXPECT_EQ(appleCopy->Record()->tag, "t");
  EXPECT_EQ(appleCopy->Record()->font.style, kFontBold);
  EXPECT_EQ(appleCopy->ImageIndex(), 3);
  EXPECT_EQ(appleCopy->SelectedIndex(), 4);
  EXPECT_TRUE(fruitCopy->Checked());
  EXPECT_TRUE(appleCopy->Checked());
  EXPECT_EQ(target.FindNodeByPath("Fruit\\Pear")->State(), kUnchecked);
  // The tick has to reach what is shown as well as the model.
  EXPECT_EQ(mirror.items[appleCopy].state, kChecked);
  // One record for each node: the target's own two and the four copied ones.
  EXPECT_EQ(target.RecordCount(), 2u + 4u);
}

TEST(TreeDrop, CopyThatCannotBeShownLeavesNothing) {
  Tree source;
  BuildOutline(source, "Fruit(Apple,Pear)");
  Tree target;
  TreeMirror mirror(target);
  BuildOutline(target, "Red");
  // Set only after Red is in, which would otherwise use up one insert. The copy needs three, so it
  // fails at the last node and the two already shown must be taken back from both the model and
  // the mirror.
  mirror.failAfter = 2;
  EXPECT_EQ(CopySubtreeAcross(target, DropPlaceFor(2, target.FindNodeByPath("Red")), source.FindNodeByPath("Fruit"),
                              [](const Node*) { return false; }),
            nullptr);
  EXPECT_EQ(TreeMirror::Outline(target), "Red");
  EXPECT_EQ(mirror.Outline(), "Red");
  EXPECT_EQ(target.Count(), 1);
}

// The place asks for a spot before Apple, but sorted mode decides: Kiwi goes between Apple and
// Melon. Its children are reordered too, from Zest, Core to Core, Zest.
TEST(TreeDrop, CopyIntoASortedTreeLandsSorted) {
  Tree source;
  BuildOutline(source, "Kiwi(Zest,Core)");
  Tree target;
  BuildOutline(target, "Apple,Melon");
  target.SetSortedMode(true);
  ASSERT_NE(CopySubtreeAcross(target, DropPlaceFor(1, target.FindNodeByPath("Apple")), source.First(),
                              [](const Node*) { return false; }),
            nullptr);
  EXPECT_EQ(TreeMirror::Outline(target), "Apple,Kiwi(Core,Zest),Melon");
}

}  // namespace
}  // namespace tavix
