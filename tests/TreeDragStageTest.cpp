// Dragging between tree-view sprites on the stand-in host's stage, by real mouse input: the
// movie's handlers as the host records them, the sprites' properties and trees afterwards.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RealInput.h"
#include "SpriteFixture.h"
#include "TreeItems.h"

using namespace testing_support;

namespace {

class TreeDragStageTest : public SpriteTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixTreeView.x32"); }
  void SetUp() override {
    SpriteTest::SetUp();
    if (HasFatalFailure()) return;
    Start(false);
    std::string error;
    ASSERT_TRUE(session_->NewMember("tree", "TavixTreeView", &error)) << error;
    // Sprite 1 at the left, sprite 2 at the right of the stage.
    ASSERT_TRUE(session_->PutSprite(1, "tree", dx::HostRect{20, 20, 220, 150}, &error)) << error;
    ASSERT_TRUE(session_->PutSprite(2, "tree", dx::HostRect{20, 170, 220, 300}, &error)) << error;
    // At playback the sprites begin from the second frame on.
    session_->Play();
    session_->Frame(2);
    for (int32_t channel : {1, 2}) session_->Event(channel, dx::seBeginSprite);
    session_->Frame();
    SetForegroundWindow(session_->Stage().MainWindow());
    PumpUntil([this] { return TreeOf(1) && TreeOf(2); });  // the trees laid out in their frames
  }
  // The sprite's tree from a tree file of top-level nodes; it drags on its own.
  void Fill(int32_t channel, const std::vector<std::string>& texts, const std::string& typeDragDrop) {
    const std::string file = folder_.File("tree" + std::to_string(channel) + ".txt");
    std::ofstream out(file, std::ios::binary);
    for (const std::string& text : texts) out << "Node\r\n{\r\n  Text = " << text << "\r\n}\r\n";
    out.close();
    ASSERT_EQ(session_->Call(channel, "LoadFromFile", {"\"" + file + "\""}).status, dx::dxrOK);
    session_->Set(channel, "TypeDragDrop", typeDragDrop);
    session_->Set(channel, "AllowDrag", "1");
  }
  std::string Get(int32_t channel, const std::string& prop) { return session_->Get(channel, prop).value; }
  // The items the sprite's tree control shows, as "a(b,c),d".
  std::string Outline(int32_t channel) { return tree_testing::ControlOutline(TreeOf(channel)); }
  // The tree window of the sprite in channel: the window on the stage inside its rectangle.
  HWND TreeOf(int32_t channel) {
    PumpUntil([] { return false; }, 100);  // a tree whose redraw was put off is hidden until then
    POINT inside = {channel == 1 ? 40 : 190, 40};
    ClientToScreen(session_->Stage().Window(), &inside);
    HWND found = WindowFromPoint(inside);
    char name[32] = {};
    GetClassNameA(found, name, sizeof name);
    return std::string(name) == WC_TREEVIEWA ? found : nullptr;
  }
  // The screen point on the label of the index-th node of the sprite's tree.
  POINT NodePoint(int32_t channel, int index) {
    HWND tree = TreeOf(channel);
    HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (int i = 0; i < index && item; ++i)
      item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)));
    RECT rect = {};
    std::memcpy(&rect, &item, sizeof item);
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    POINT at = {rect.left + 4, (rect.top + rect.bottom) / 2};
    ClientToScreen(tree, &at);
    return at;
  }
  bool Heard(const std::string& line) {
    for (const auto& call : session_->Handlers().Calls())
      if (host::HandlerRecorder::Line(call) == line) return true;
    return false;
  }
  std::vector<std::string> DragLines() {
    std::vector<std::string> lines;
    for (const auto& call : session_->Handlers().Calls())
      if (call.handler.find("Drag") != std::string::npos) lines.push_back(host::HandlerRecorder::Line(call));
    return lines;
  }
  // Presses on one node, pulls a little, moves onto another and releases there.
  void DragBy(POINT from, POINT to, const std::function<void()>& meanwhile = nullptr) {
    MoveCursor(from);
    SendMouse(MOUSEEVENTF_LEFTDOWN, from);
    SendMouse(0, {from.x + 12, from.y + 4});
    PumpUntil([this] { return Get(1, "Dragging") == "1" || Get(2, "Dragging") == "1"; });
    if (meanwhile) meanwhile();

    for (int step = 1; step <= 4; ++step)
      SendMouse(0, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    PumpUntil([&] {
      const std::vector<std::string> lines = DragLines();
      return !lines.empty() && lines.back().rfind("DragOver", 0) == 0 && lines.back().find(target_) != std::string::npos;
    });
    SendMouse(MOUSEEVENTF_LEFTUP, to);
    PumpUntil([this] { return !DragLines().empty() && DragLines().back().rfind("EndDrag", 0) == 0; });
  }
  std::string target_;  // the last DragOver names it before the release
  TempFolder folder_;
};

TEST_F(TreeDragStageTest, ADragWithinASpriteMovesTheNodeWhereTheMovieAccepts) {
  Fill(1, {"Red", "Green", "Blue"}, "1");
  session_->Handlers().SetAction("DragOver", [this] { session_->Set(1, "AcceptDrop", "1"); });
  std::string dragging;
  target_ = "\"Red\"";
  DragBy(NodePoint(1, 2), NodePoint(1, 0), [&] { dragging = Get(1, "Dragging"); });
  EXPECT_EQ(dragging, "1");
  // The press selects the node before the drag starts; the release ends the drag, not a click.
  const auto& calls = session_->Handlers().Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].handler, "MouseDown");
  EXPECT_EQ(calls[0].args.back(), "2");
  EXPECT_EQ(host::HandlerRecorder::Line(calls[1]), "NodeSelected((sprite 1), \"Blue\", \"Blue\", \"\", \"\", 2)");
  EXPECT_EQ(host::HandlerRecorder::Line(calls[2]), "StartDrag((sprite 1), \"Blue\")");
  for (const auto& call : calls) EXPECT_NE(call.handler, "MouseUp");
  EXPECT_EQ(Outline(1), "Blue,Red,Green");
  EXPECT_EQ(Get(1, "AcceptDrop"), "0");
  EXPECT_EQ(Get(1, "Dragging"), "0");
  const std::vector<std::string> lines = DragLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "StartDrag((sprite 1), \"Blue\")");
  EXPECT_EQ(lines[lines.size() - 2], "DragDrop((sprite 1), \"Blue\", \"Blue\", \"Red\", \"Red\")");
  EXPECT_EQ(lines.back(), "EndDrag((sprite 1))");
  EXPECT_TRUE(Heard("DragOver((sprite 1), \"Blue\", \"Blue\", \"Red\", \"Red\")"));
}

TEST_F(TreeDragStageTest, ADragIntoAnotherSpriteCopiesItThereWhenBothAgree) {
  Fill(1, {"Fruit", "Veg"}, "1");
  Fill(2, {"Red", "Blue"}, "2");
  session_->Set(1, "AcceptDrop", "1");
  session_->Handlers().SetAction("DragOver", [this] { session_->Set(2, "AcceptDrop", "1"); });
  target_ = "\"Blue\"";
  DragBy(NodePoint(1, 0), NodePoint(2, 1));
  EXPECT_EQ(Outline(1), "Veg");
  EXPECT_EQ(Outline(2), "Red,Blue(Fruit)");
  EXPECT_EQ(Get(2, "AcceptDrop"), "0");
  EXPECT_EQ(Get(1, "Dragging"), "0");
  EXPECT_TRUE(Heard("DragOver((sprite 2), \"Fruit\", \"Fruit\", \"Blue\", \"Blue\")"));
  EXPECT_TRUE(Heard("DragDrop((sprite 2), \"Fruit\", \"Fruit\", \"Blue\", \"Blue\")"));
  ASSERT_FALSE(DragLines().empty());
  EXPECT_EQ(DragLines().back(), "EndDrag((sprite 1))");

  // The first sprite goes; the second still draws its copy, from a record of its own.
  session_->RemoveSprite(1);
  session_->Frame();
  SendMessageA(TreeOf(2), TVM_EXPAND, TVE_EXPAND, SendMessageA(TreeOf(2), TVM_GETNEXTITEM, TVGN_LASTVISIBLE, 0));
  RedrawWindow(TreeOf(2), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(Outline(2), "Red,Blue(Fruit)");
}

TEST_F(TreeDragStageTest, ADragOpeningACollapsedTargetSurvivesANodeExpandingHandlerThatEndsTheTarget) {
  Fill(1, {"Fruit"}, "1");
  Fill(2, {"Red", "Blue"}, "1");
  ASSERT_EQ(session_->Call(2, "AddNode", {"\"Red\"", "\"Cherry\""}).status, dx::dxrOK);
  HWND target = TreeOf(2);
  const POINT from = NodePoint(1, 0), to = NodePoint(2, 0);
  bool heard = false;
  session_->Handlers().SetAction("NodeExpanding", [&] {
    heard = true;
    session_->RemoveSprite(2);
  });
  MoveCursor(from);
  SendMouse(MOUSEEVENTF_LEFTDOWN, from);
  SendMouse(0, {from.x + 12, from.y + 4});
  PumpUntil([this] { return Get(1, "Dragging") == "1"; });
  for (int step = 1; step <= 4; ++step)
    SendMouse(0, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
  PumpUntil([&] { return heard; });
  SendMouse(MOUSEEVENTF_LEFTUP, to);
  PumpUntil([this] { return !DragLines().empty() && DragLines().back().rfind("EndDrag", 0) == 0; });
  EXPECT_TRUE(heard);
  EXPECT_FALSE(IsWindow(target));
  EXPECT_EQ(DragLines().back(), "EndDrag((sprite 1))");
  EXPECT_EQ(Outline(1), "Fruit") << "no drop onto a sprite that went";
}

}  // namespace
