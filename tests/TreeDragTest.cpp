// Dragging nodes on real tree controls: within a tree, between two trees, refused, cancelled;
// what the trees hold afterwards and what the movie's handlers heard.
#include <gtest/gtest.h>

#include "RealInput.h"
#include "TreeDragFixture.h"

namespace tree_testing {
namespace {

using Record = std::vector<std::string>;

// A DragOver handler that takes the drop, as a movie sets AcceptDrop.
void AcceptOn(tavix::TBTreeView& view, DragRecorder& recorder) {
  // The handler keeps a reference to the view, not a copy, so the view must still exist whenever a
  // drag raises DragOver on this recorder.
  recorder.onDragOver = [&view] { view.acceptDrop = true; };
}

// The expected trees fix what the types mean for Blue dropped on Red in "Red,Green,Blue": type 1
// puts it before Red, giving "Blue,Red,Green"; type 2 makes it Red's child, giving
// "Red(Blue),Green"; type 0 leaves the tree as it was. A drop below the last node goes to the end
// of the top level even with type 2, and the node's children go with it.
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
    // gtest has already run SetUp before the body, so the pass takes that fixture down first and
    // builds a fresh one. The last one built is left for gtest's own TearDown.
    TearDown();
    record_.clear();
    SetUp();
    Fill(0, c.outline, c.type);
    View(0).dragAutomatic = true;
    View(0).acceptDrop = true;  // the source's own consent
    // Source and target are the same tree here, so one acceptDrop property carries both the
    // source's consent and the target's answer.
    AcceptOn(View(0), Recorder(0));
    PressAndPull(0, c.dragged);
    ASSERT_TRUE(tavix::tree_drag::Active());
    EXPECT_TRUE(View(0).dragging);
    // Over the empty space no node is entered, so that case expects no DragOver, and its DragDrop
    // carries empty target arguments.
    MoveTo(0, c.target ? PointOf(0, c.target) : EmptyPoint(0));
    Release();
    EXPECT_FALSE(tavix::tree_drag::Active());
    EXPECT_EQ(Outline(0), c.after);
    EXPECT_EQ(record_, c.record);
    EXPECT_FALSE(View(0).dragging);
    // A move shows as a changed outline. Red dropped on its own child Pink leaves
    // "Red(Pink),Green" on both sides, so moved is false and acceptDrop must still be true.
    // "Red,Green,Blue" becoming "Blue,Red,Green" makes moved true and acceptDrop must be false.
    const bool moved = std::string(c.after) != c.outline;
    EXPECT_EQ(View(0).acceptDrop, !moved);  // a completed move takes the consent back
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

TEST_F(TreeDragTest, DropIntoAnotherTreeCopiesWithRecordsThatOutliveTheSource) {
  Fill(0, "Fruit(Apple(Seed)),Veg", 1);
  Fill(1, "Red,Blue", 2);
  tavix::Tree& source = View(0).Nodes();
  // Apple gets a name, a tag and a font style of its own, so that a copied record can be told from
  // a newly made one after the drop.
  source.FindNodeByPath("Fruit\\Apple")->Record()->name = "apple";
  source.FindNodeByPath("Fruit\\Apple")->Record()->tag = "red";
  source.FindNodeByPath("Fruit\\Apple")->Record()->font.style = tavix::kFontBold;
  View(0).SetCheckBoxMode(true);
  // Fruit and Apple are checked and Seed is left unchecked, so the check at the end sees both
  // states carried over node by node.
  source.SetState(source.FindNodeByPath("Fruit"), tavix::kChecked);
  source.SetState(source.FindNodeByPath("Fruit\\Apple"), tavix::kChecked);
  View(1).SetCheckBoxMode(true);
  View(0).acceptDrop = true;
  AcceptOn(View(1), Recorder(1));
  // The count before the drag is the base for the later comparison: Fruit, Apple and Seed arrive
  // as three nodes, and the target must then hold three records more.
  const size_t records = View(1).Nodes().RecordCount();

  PressAndPull(0, "Fruit");
  // The way leads over a node of the source tree first, so that the record also shows the DragOver
  // without a target that tree 1 hears when the cursor passes on to tree 2.
  MoveTo(0, PointOf(0, "Veg"));
  MoveTo(1, PointOf(1, "Blue"));
  MoveTo(1, PointOf(1, "Red"));
  Release();
  EXPECT_EQ(record_, (Record{"1 NodeSelected(Fruit)", "1 StartDrag(Fruit)", "1 DragOver(Fruit, Fruit, Veg, Veg)",
                             "1 DragOver(Fruit, Fruit, , )",  // leaving tree 1
                             "2 DragOver(Fruit, Fruit, Blue, Blue)", "2 DragOver(Fruit, Fruit, Red, Red)",
                             "2 DragDrop(Fruit, Fruit, Red, Red)", "1 EndDrag()"}));
  EXPECT_EQ(Outline(0), "Veg");
  // The type of the tree that receives the drop decides. Tree 2 has type 2, so Fruit lands under
  // Red, although the source tree was filled with type 1.
  EXPECT_EQ(Outline(1), "Red(Fruit(Apple(Seed))),Blue");
  // A completed drop resets the target's acceptDrop and leaves the source's alone. The two can be
  // told apart here because the trees are different.
  EXPECT_FALSE(View(1).acceptDrop);
  EXPECT_TRUE(View(0).acceptDrop);
  EXPECT_FALSE(View(0).dragging);
  EXPECT_EQ(View(1).Nodes().RecordCount(), records + 3);

  // The first tree goes; the second still draws its copies from records of its own.
  sides_[0].site.reset();
  // The site goes before the view, the same order in which the members of Side would be destroyed.
  sides_[0].view.reset();
  View(1).Nodes().ExpandAll(true);
  // RDW_UPDATENOW has the control paint before the call returns. With all nodes expanded, the
  // copies are drawn now, while the source tree no longer exists.
  RedrawWindow(View(1).Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Pump();
  const tavix::Node* apple = View(1).FindNodeByPath("Red\\Fruit\\Apple");
  ASSERT_TRUE(apple);
  EXPECT_EQ(apple->Record()->name, "apple");
  EXPECT_EQ(apple->Record()->tag, "red");
  EXPECT_EQ(apple->Record()->font.style, tavix::kFontBold);
  EXPECT_EQ(View(1).GetNodeCheckState(apple), 1);
  EXPECT_EQ(View(1).GetNodeCheckState(View(1).FindNodeByPath("Red\\Fruit")), 1);
  EXPECT_EQ(View(1).GetNodeCheckState(View(1).FindNodeByPath("Red\\Fruit\\Apple\\Seed")), 0);
}

// A drop needs two consents: the target's acceptDrop as its DragOver handler leaves it, and the
// source's own acceptDrop. Each case withholds one of them and expects EndDrag without a DragDrop
// before it.
TEST_F(TreeDragTest, RefusedDropsMoveNothingAndEndTheDrag) {
  const struct {
    const char* what;
    bool targetAccepts;
    bool sourceConsents;
    Record tail;  // after the DragOver on tree 2
  } cases[] = {
      {"refused by the target's handler", false, true, {"1 EndDrag()"}},
      {"refused by the source's settings", true, false, {"1 EndDrag()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    record_.clear();
    SetUp();
    Fill(0, "Fruit,Veg", 1);
    Fill(1, "Red,Blue", 2);
    View(0).acceptDrop = c.sourceConsents;
    if (c.targetAccepts) AcceptOn(View(1), Recorder(1));
    else Recorder(1).onDragOver = [this] { View(1).acceptDrop = false; };
    // The target starts out accepting, so in the first case it is the handler's false that refuses
    // the drop, not a value left from the start.
    View(1).acceptDrop = true;
    PressAndPull(0, "Fruit");
    MoveTo(1, PointOf(1, "Red"));
    const HCURSOR refused = LoadCursor(nullptr, IDC_NO);
    // The cursor shows the target's answer alone. When the source withholds its consent the cursor
    // does not become the no-drop one, though the release will move nothing. The handles can be
    // compared because LoadCursor returns the shared system cursor.
    EXPECT_EQ(GetCursor() == refused, !c.targetAccepts);
    Release();
    Record expected = {"1 NodeSelected(Fruit)", "1 StartDrag(Fruit)", "2 DragOver(Fruit, Fruit, Red, Red)"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(record_, expected);
    EXPECT_EQ(Outline(0), "Fruit,Veg");
    EXPECT_EQ(Outline(1), "Red,Blue");
    EXPECT_FALSE(View(0).dragging);  // the property says no drag once EndDrag has been raised
    EXPECT_FALSE(tavix::tree_drag::Active());
  }
}

TEST_F(TreeDragTest, EscapeCancelsWithoutADrop) {
  Fill(0, "Red,Green,Blue", 1);
  View(0).acceptDrop = true;
  AcceptOn(View(0), Recorder(0));
  PressAndPull(0, "Blue");
  MoveTo(0, PointOf(0, "Red"));
  ASSERT_TRUE(GetCapture());
  // A real key: it goes to whichever window has the focus, and the drag hears it there.
  testing_support::SendKey(VK_ESCAPE);
  // The key arrives through the input queue, not inside the call that sends it, so messages have
  // to be served until the drag has seen it.
  testing_support::PumpUntil([] { return !tavix::tree_drag::Active(); });
  EXPECT_FALSE(tavix::tree_drag::Active());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(record_, (Record{"1 NodeSelected(Blue)", "1 StartDrag(Blue)", "1 DragOver(Blue, Blue, Red, Red)",
                             "1 EndDrag()"}));
  EXPECT_EQ(Outline(0), "Red,Green,Blue");
  EXPECT_FALSE(View(0).dragging);
  // Unlike a completed move, a cancelled drag leaves acceptDrop as the handler set it.
  EXPECT_TRUE(View(0).acceptDrop);
}

TEST_F(TreeDragTest, DragOverIsRaisedOncePerNodeEnteredAndOpensACollapsedOne) {
  for (const bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "opening refused" : "opening allowed");
    TearDown();
    record_.clear();
    SetUp();
    Fill(0, "Fruit,Animals(Cats,Dogs)", 1);
    // Animals has to start collapsed, or entering it would have nothing to open.
    View(0).Nodes().Expand(View(0).FindNodeByPath("Animals"), false, false);
    Recorder(0).refuseExpanding = refuse;
    PressAndPull(0, "Fruit");
    MoveTo(0, PointOf(0, "Animals"));
    POINT further = PointOf(0, "Animals");
    further.x += 6;
    MoveTo(0, further);  // the same node: no event
    // Opening comes before DragOver. If the handler refuses, NodeExpanding is followed directly by
    // DragOver; otherwise NodeExpanded stands between them. In both cases the second move, 6
    // pixels further on the same label, adds nothing.
    Record expected = {"1 NodeSelected(Fruit)", "1 StartDrag(Fruit)", "1 NodeExpanding(Animals)"};
    if (!refuse) expected.push_back("1 NodeExpanded(Animals)");
    expected.push_back("1 DragOver(Fruit, Fruit, Animals, Animals)");
    EXPECT_EQ(record_, expected);
    EXPECT_EQ(View(0).FindNodeByPath("Animals")->Expanded(), !refuse);
    // The button was never released, so the drag is still under way. Cancelling it here raises
    // EndDrag at once and leaves no drag active for the next pass.
    tavix::tree_drag::Cancel();
    EXPECT_EQ(record_.back(), "1 EndDrag()");
  }
}

TEST_F(TreeDragTest, AReleaseWhileDragOverIsDeliveredDropsRightAfterIt) {
  Fill(0, "Red,Green,Blue", 2);
  View(0).acceptDrop = true;
  // The handler serves messages (as a script that updates the stage does): the release comes then.
  Recorder(0).onDragOver = [this] {
    View(0).acceptDrop = true;
    // The release is posted for the DragOver on Red alone; for another node the handler would just
    // accept and return.
    if (record_.back() != "1 DragOver(Blue, Blue, Red, Red)") return;
    HWND capture = GetCapture();
    // A posted release waits in the queue until Pump serves it, which puts it inside the running
    // handler. The record must then show "handler returns" before DragDrop: the drop is held back
    // until the handler is done.
    PostMessageA(capture, WM_LBUTTONUP, 0, 0);
    Pump();
    record_.push_back("handler returns");
  };
  PressAndPull(0, "Blue");
  MoveTo(0, PointOf(0, "Red"));
  EXPECT_EQ(record_, (Record{"1 NodeSelected(Blue)", "1 StartDrag(Blue)", "1 DragOver(Blue, Blue, Red, Red)",
                             "handler returns", "1 DragDrop(Blue, Blue, Red, Red)", "1 EndDrag()"}));
  EXPECT_EQ(Outline(0), "Red(Blue),Green");
  EXPECT_FALSE(tavix::tree_drag::Active());
  EXPECT_TRUE(Site(0).DragOverIdle());
}

TEST_F(TreeDragTest, ADropCalledDuringDragOverIsQueuedAndADragWithoutANodeLeavesTheTreeIdle) {
  Fill(0, "Fruit,Veg", 1);
  Fill(1, "Red,Blue", 2);
  View(0).acceptDrop = true;
  // The sites are called directly here, without tree_drag::Begin, so no StartDrag or EndDrag is
  // expected. The dragged node is whatever the source tree has selected.
  View(0).Select(View(0).FindNodeByPath("Fruit"));
  // Selecting a node raises NodeSelected as well; clearing the record keeps it out of the
  // comparisons below.
  record_.clear();
  const POINT red = PointOf(1, "Red");
  Recorder(1).onDragOver = [&] {
    View(1).acceptDrop = true;
    // This call comes while the same site is still inside its DragOver. The drop must wait for the
    // handler to return, yet be finished before the outer DragOver call returns.
    Site(1).DragDrop(Site(0), red.x, red.y);
    record_.push_back("handler returns");
  };
  EXPECT_TRUE(Site(1).DragOver(Site(0), red.x, red.y));
  EXPECT_EQ(record_, (Record{"2 DragOver(Fruit, Fruit, Red, Red)", "handler returns",
                             "2 DragDrop(Fruit, Fruit, Red, Red)"}));
  EXPECT_EQ(Outline(1), "Red(Fruit),Blue");

  // No selected node in the source: DragOver names none, and the tree takes the next one.
  record_.clear();
  Recorder(1).onDragOver = nullptr;
  const POINT blue = PointOf(1, "Blue");
  Site(1).DragOver(Site(0), blue.x, blue.y);
  EXPECT_TRUE(Site(1).DragOverIdle());
  // No drag is running that would have set this flag, so it is set by hand to show that a drop
  // without a node still resets it on the source, though it raises no DragDrop.
  View(0).dragging = true;
  Site(1).DragDrop(Site(0), blue.x, blue.y);
  EXPECT_FALSE(View(0).dragging);
  // Red now has the child Fruit from the first drop and is collapsed, so entering it raises the
  // two expanding events before DragOver.
  Site(1).DragOver(Site(0), red.x, red.y);
  EXPECT_EQ(record_, (Record{"2 DragOver(, , Blue, Blue)", "2 NodeExpanding(Red)", "2 NodeExpanded(Red)",
                             "2 DragOver(, , Red, Red)"}));
  EXPECT_EQ(Outline(1), "Red(Fruit),Blue");
}

TEST_F(TreeDragTest, TheLastTargetIsForgottenWhenItGoesAndWhenTheDragComesBack) {
  Fill(0, "Red,Green", 1);
  View(0).Select(View(0).FindNodeByPath("Green"));
  record_.clear();
  POINT red = PointOf(0, "Red");
  Site(0).DragOver(Site(0), red.x, red.y);
  // The second call over the same node raises nothing, because the site remembers its last target.
  Site(0).DragOver(Site(0), red.x, red.y);
  EXPECT_EQ(Site(0).LastDragOverTarget(), View(0).FindNodeByPath("Red"));
  // A node in its place, perhaps with the same handle, is a new target.
  View(0).Nodes().Delete(View(0).FindNodeByPath("Red"));
  EXPECT_EQ(Site(0).LastDragOverTarget(), nullptr);
  View(0).Nodes().InsertBefore(View(0).FindNodeByPath("Green"), "Rose");
  red = PointOf(0, "Rose");
  Site(0).DragOver(Site(0), red.x, red.y);
  // Entered makes the site forget its last target, so the next call over Rose is reported again.
  // Of the four DragOver calls in this test, three raise an event.
  Site(0).Entered();
  Site(0).DragOver(Site(0), red.x, red.y);
  View(0).Nodes().Clear();
  EXPECT_EQ(Site(0).LastDragOverTarget(), nullptr);
  EXPECT_EQ(record_, (Record{"1 DragOver(Green, Green, Red, Red)", "1 DragOver(Green, Green, Rose, Rose)",
                             "1 DragOver(Green, Green, Rose, Rose)"}));
}

TEST_F(TreeDragTest, InEditModeNoDropIsTakenAndNothingIsRaised) {
  Fill(0, "Red,Green", 1);
  View(0).acceptDrop = true;
  View(0).Select(View(0).FindNodeByPath("Green"));
  record_.clear();
  Recorder(0).editMode = true;
  const POINT red = PointOf(0, "Red");
  // The answer is false although acceptDrop is set: edit mode outweighs the property, and the
  // handler is not asked.
  EXPECT_FALSE(Site(0).DragOver(Site(0), red.x, red.y));
  EXPECT_TRUE(record_.empty());
}

TEST_F(TreeDragTest, EnteringANodeNearTheBottomEdgeScrollsOneLineDown) {
  std::string outline;
  // Builds "N0,N1,...,N79", with the comma put before every name but the first, to have more rows
  // than the control can show at once.
  for (int i = 0; i < 80; ++i) outline += (i ? ",N" : "N") + std::to_string(i);
  Fill(0, outline, 1);
  View(0).Select(View(0).FindNodeByPath("N0"));
  HWND tree = View(0).Window();
  const auto firstVisible = [tree] { return SendMessageA(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0); };
  const LRESULT top = firstVisible();
  RECT bounds = {};
  GetWindowRect(tree, &bounds);
  RECT client = {};
  GetClientRect(tree, &client);
  const int y = bounds.bottom - bounds.top - 5;  // 5 pixels above the bottom edge
  // The point was worked out from the whole window's height, borders included, so it is checked to
  // lie within the client area before it is used as a client coordinate.
  ASSERT_LT(y, client.bottom);
  ASSERT_TRUE(View(0).NodeAt(30, y));
  Site(0).DragOver(Site(0), 30, y);
  EXPECT_NE(firstVisible(), top);
  // All nodes are top-level siblings, so the next sibling of the old first row is the row below
  // it. Equality means the tree scrolled by exactly one line.
  EXPECT_EQ(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, top), firstVisible());
}

TEST_F(TreeDragTest, ATreeThatDoesNotDragByItselfDragsWhenTheProgramStartsIt) {
  Fill(0, "Red,Green,Blue", 2);
  View(0).dragAutomatic = false;
  View(0).acceptDrop = true;
  AcceptOn(View(0), Recorder(0));
  PressAndPull(0, "Blue");
  EXPECT_FALSE(tavix::tree_drag::Active());
  // The press selected Blue even though no drag came of it; that event is dropped here.
  record_.clear();
  // Begin drags the selected node, so Green is moved and not Blue, on which the button was
  // pressed.
  View(0).Select(View(0).FindNodeByPath("Green"));
  ASSERT_TRUE(tavix::tree_drag::Begin(Site(0)));
  EXPECT_FALSE(tavix::tree_drag::Begin(Site(1)));  // one drag at a time
  MoveTo(0, PointOf(0, "Red"));
  Release();
  EXPECT_EQ(Outline(0), "Red(Green),Blue");
  EXPECT_EQ(record_, (Record{"1 NodeSelected(Green)", "1 StartDrag(Green)", "1 DragOver(Green, Green, Red, Red)",
                             "1 DragDrop(Green, Green, Red, Red)", "1 EndDrag()"}));
}

TEST_F(TreeDragTest, HandlersThatDeleteTheNodesOrEndATreeLeaveTheDragSound) {
  // The DragOver handler clears the tree it is over, the dragged node with it.
  Fill(0, "Red,Green,Blue", 2);
  View(0).acceptDrop = true;
  Recorder(0).onDragOver = [this] {
    View(0).acceptDrop = true;
    View(0).Nodes().Clear();
  };
  PressAndPull(0, "Blue");
  MoveTo(0, PointOf(0, "Red"));
  // The site must have come out of its DragOver state and hold no target, since both the target
  // and the dragged node were deleted inside the handler.
  EXPECT_TRUE(Site(0).DragOverIdle());
  EXPECT_EQ(Site(0).LastDragOverTarget(), nullptr);
  Release();
  EXPECT_EQ(record_, (Record{"1 NodeSelected(Blue)", "1 StartDrag(Blue)", "1 DragOver(Blue, Blue, Red, Red)",
                             "1 EndDrag()"}));
  EXPECT_FALSE(View(0).dragging);

  // The tree under the cursor ends in its handler: the drag goes on and ends without a drop.
  TearDown();
  record_.clear();
  SetUp();
  Fill(0, "Fruit,Veg", 1);
  Fill(1, "Red,Blue", 1);
  View(0).acceptDrop = true;
  Recorder(1).onDragOver = [this] {
    // The site and the view go, but the recorder stays: the function now running is a member of it
    // and must not be destroyed during its own call.
    sides_[1].site.reset();
    sides_[1].view.reset();
  };
  PressAndPull(0, "Fruit");
  const POINT red = PointOf(1, "Red");
  MoveTo(1, red);
  // The drag belongs to the source tree, which still exists, so losing the tree under the cursor
  // does not end it.
  EXPECT_TRUE(tavix::tree_drag::Active());
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_NO));
  MoveTo(0, PointOf(0, "Veg"));
  Release();
  EXPECT_EQ(Outline(0), "Fruit,Veg");
  EXPECT_EQ(record_.back(), "1 EndDrag()");

  // The source tree ends while the other tree's handler runs: nobody is left to hear of the end.
  TearDown();
  record_.clear();
  SetUp();
  Fill(0, "Fruit,Veg", 1);
  Fill(1, "Red,Blue", 1);
  Recorder(1).onDragOver = [this] {
    sides_[0].site.reset();
    sides_[0].view.reset();
  };
  PressAndPull(0, "Fruit");
  MoveTo(1, PointOf(1, "Red"));
  EXPECT_FALSE(tavix::tree_drag::Active());
  EXPECT_EQ(GetCapture(), nullptr);
  // Recorder 1 is still there and would have noted an EndDrag, so its absence shows that none was
  // raised for the source that went.
  EXPECT_EQ(record_, (Record{"1 NodeSelected(Fruit)", "1 StartDrag(Fruit)", "2 DragOver(Fruit, Fruit, Red, Red)"}));
  EXPECT_EQ(Outline(1), "Red,Blue");
}

// The user's own hand: press, pull, move onto the other tree, release.
TEST_F(TreeDragTest, ARealDragFromOneTreeToTheOther) {
  Fill(0, "Fruit,Veg", 1);
  Fill(1, "Red,Blue", 1);
  View(0).acceptDrop = true;
  AcceptOn(View(1), Recorder(1));
  // The point is taken by value, so the conversion to screen coordinates leaves the caller's own
  // point unchanged.
  const auto screen = [this](int n, POINT at) {
    ClientToScreen(View(n).Window(), &at);
    return at;
  };
  const POINT fruit = screen(0, PointOf(0, "Fruit"));
  testing_support::MoveCursor(fruit);
  testing_support::SendMouse(MOUSEEVENTF_LEFTDOWN, fruit);
  testing_support::SendMouse(0, {fruit.x + 12, fruit.y + 4});
  // The control detects the drag from queued mouse input, so messages are served until it has
  // started one.
  testing_support::PumpUntil([] { return tavix::tree_drag::Active(); });
  ASSERT_TRUE(tavix::tree_drag::Active());
  EXPECT_TRUE(View(0).dragging);
  const POINT blue = screen(1, PointOf(1, "Blue"));
  // The way is covered in quarters. Multiplying before dividing makes the last step land exactly
  // on Blue: over a distance of 202 the steps are 50, 101, 151 and 202.
  for (int step = 1; step <= 4; ++step)
    testing_support::SendMouse(0, {fruit.x + (blue.x - fruit.x) * step / 4, fruit.y + (blue.y - fruit.y) * step / 4});
  // The release is sent only after DragOver on Blue has been heard, so the target's handler has
  // had its say by then.
  testing_support::PumpUntil([this] { return !record_.empty() && record_.back() == "2 DragOver(Fruit, Fruit, Blue, Blue)"; });
  EXPECT_EQ(GetCursor() == LoadCursor(nullptr, IDC_NO), false);
  testing_support::SendMouse(MOUSEEVENTF_LEFTUP, blue);
  testing_support::PumpUntil([] { return !tavix::tree_drag::Active(); });
  EXPECT_EQ(Outline(0), "Veg");
  EXPECT_EQ(Outline(1), "Red,Fruit,Blue");
  // The nodes crossed on the way may add events in the middle, so the record is checked from both
  // ends. The size is asserted first because size() - 3 is unsigned and would wrap on a shorter
  // record.
  ASSERT_GE(record_.size(), 4u);
  EXPECT_EQ(record_[0], "1 NodeSelected(Fruit)");
  EXPECT_EQ(record_[1], "1 StartDrag(Fruit)");
  EXPECT_EQ(record_[record_.size() - 3], "2 DragOver(Fruit, Fruit, Blue, Blue)");
  EXPECT_EQ(record_[record_.size() - 2], "2 DragDrop(Fruit, Fruit, Blue, Blue)");
  EXPECT_EQ(record_.back(), "1 EndDrag()");
  EXPECT_FALSE(View(0).dragging);
}

}  // namespace
}  // namespace tree_testing
