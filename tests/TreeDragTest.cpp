// Dragging nodes on real tree controls: within a tree, between two trees, refused, cancelled;
// what the trees hold afterwards and what the movie's handlers heard.
#include <gtest/gtest.h>

#include "TreeDragFixture.h"

namespace tree_testing {
namespace {

using Record = std::vector<std::string>;

// A DragOver handler that takes the drop, as a movie sets AcceptDrop.
void AcceptOn(tavix::TBTreeView& view, DragRecorder& recorder) {
  recorder.onDragOver = [&view] { view.acceptDrop = true; };
}

TEST_F(TreeDragTest, DropWithinATreeGoesWhereTypeDragDropSays) {
  const struct {
    const char* what;
    const char* outline;
    uint8_t type;
    const char* dragged;
    const char* target;  // null: the empty space below the nodes
    const char* after;
    Record record;
  } cases[] = {
      {"before the target", "Red,Green,Blue", 1, "Blue", "Red", "Blue,Red,Green",
       {"1 NodeSelected(Blue)", "1 StartDrag(Blue)", "1 DragOver(Blue, Blue, Red, Red)",
        "1 DragDrop(Blue, Blue, Red, Red)", "1 EndDrag()"}},
      {"under the target", "Red,Green,Blue", 2, "Blue", "Red", "Red(Blue),Green",
       {"1 NodeSelected(Blue)", "1 StartDrag(Blue)", "1 DragOver(Blue, Blue, Red, Red)",
        "1 DragDrop(Blue, Blue, Red, Red)", "1 EndDrag()"}},
      {"below the last node", "Red(Pink),Green,Blue", 2, "Red", nullptr, "Green,Blue,Red(Pink)",
       {"1 NodeSelected(Red)", "1 StartDrag(Red)", "1 DragDrop(Red, Red, , )", "1 EndDrag()"}},
      {"a sibling whose text begins the same", "Item1,Item10", 2, "Item1", "Item10", "Item10(Item1)",
       {"1 NodeSelected(Item1)", "1 StartDrag(Item1)", "1 DragOver(Item1, Item1, Item10, Item10)",
        "1 DragDrop(Item1, Item1, Item10, Item10)", "1 EndDrag()"}},
      {"into its own subtree", "Red(Pink),Green", 2, "Red", "Red\\Pink", "Red(Pink),Green",
       {"1 NodeSelected(Red)", "1 StartDrag(Red)", "1 DragOver(Red, Red, Pink, Red\\Pink)", "1 EndDrag()"}},
      {"with TypeDragDrop 0 nothing is taken", "Red,Green,Blue", 0, "Blue", "Red", "Red,Green,Blue",
       {"1 NodeSelected(Blue)", "1 StartDrag(Blue)", "1 DragOver(Blue, Blue, Red, Red)", "1 EndDrag()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    record_.clear();
    SetUp();
    Fill(0, c.outline, c.type);
    View(0).dragAutomatic = true;
    View(0).acceptDrop = true;  // the source's own consent
    AcceptOn(View(0), Recorder(0));
    PressAndPull(0, c.dragged);
    ASSERT_TRUE(tavix::tree_drag::Active());
    EXPECT_TRUE(View(0).dragging);
    MoveTo(0, c.target ? PointOf(0, c.target) : EmptyPoint(0));
    Release();
    EXPECT_FALSE(tavix::tree_drag::Active());
    EXPECT_EQ(Outline(0), c.after);
    EXPECT_EQ(record_, c.record);
    EXPECT_FALSE(View(0).dragging);
    const bool moved = std::string(c.after) != c.outline;
    EXPECT_EQ(View(0).acceptDrop, !moved);  // a completed move takes the consent back
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

}  // namespace
}  // namespace tree_testing
