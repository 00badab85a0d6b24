// The tree-view sprite's Lingo on the stand-in stage: its methods called through the host, its
// events in the host's handler record with the answers vetoing, and handlers that end the sprite
// or clear its tree while their event is under way.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "SpriteFixture.h"

using namespace testing_support;

namespace {

class TreeSpriteLingoTest : public SpriteTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixTreeView.x32"); }
  void SetUp() override {
    SpriteTest::SetUp();
    if (HasFatalFailure()) return;
    Put(false);
  }
  // A fresh stage with the sprite, past its begin and its first image; playing unless authoring.
  void Put(bool authoring) {
    // The environment is the plug-in's from its first instance on: loaded again for a new one.
    if (authoring) Restart(true);
    else Start(false);
    std::string error;
    ASSERT_TRUE(session_->NewMember("tree", "TavixTreeView", &error)) << error;
    ASSERT_TRUE(session_->PutSprite(1, "tree", dx::HostRect{10, 10, 210, 210}, &error)) << error;
    if (!authoring) session_->Play();
    session_->Frame(2);
    session_->Event(1, dx::seBeginSprite);
    session_->Frame();
    Call("AddNode", {"-1", "\"Animals\""});
    Call("AddNode", {"\"Animals\"", "\"Cats\""});
  }
  std::string Call(const std::string& function, const std::vector<std::string>& args = {}) {
    const auto result = session_->Call(1, function, args);
    return result.status == dx::dxrOK ? result.value : "(not handled)";
  }
  std::string Handlers() {
    std::string out;
    for (const auto& call : session_->Handlers().Calls()) out += host::HandlerRecorder::Line(call) + "\n";
    session_->Handlers().Clear();
    return out;
  }
  HWND Tree() {
    HWND container = FindWindowExA(session_->Stage().Window(), nullptr, "DXStageContainer", nullptr);
    HWND frame = container ? GetWindow(container, GW_CHILD) : nullptr;
    return frame ? FindWindowExA(frame, nullptr, WC_TREEVIEWA, nullptr) : nullptr;
  }
  void Key(WORD key) {
    SendMessageA(Tree(), WM_KEYDOWN, key, 0);
    SendMessageA(Tree(), WM_KEYUP, key, 0);
  }
};

const char kAnimals[] = "(sprite 1), \"Animals\", \"Animals\", \"\", \"\", 0)\n";

TEST_F(TreeSpriteLingoTest, TheMethodsAnswerThroughTheHost) {
  EXPECT_EQ(Call("CountNode"), "2");
  EXPECT_EQ(Call("AddNode", {"\"Animals\"", "\"Dogs\"", "1", "2", "\"rex\""}), "<Void>");
  EXPECT_EQ(Call("GetNodeTextAt", {"2"}), "\"Dogs\"");
  EXPECT_EQ(Call("GetNodeTextAt", {"3"}), "(not handled)");
  EXPECT_EQ(Call("GetNodeLevel", {"\"Animals\\Dogs\""}), "1");
  EXPECT_EQ(Call("MoveNode", {"\"Animals\\Dogs\"", "\"\""}), "1");
  EXPECT_EQ(Call("GetChildrenList", {"\"\""}), R"("["Animals","Dogs"]")");
  EXPECT_EQ(Call("InsertNode", {"\"Nowhere\"", "\"X\""}), "(not handled)");
  EXPECT_EQ(Call("SetImages", {"\"nobody\"", "1"}), "(not handled)");
  EXPECT_EQ(Call("ReadOnly"), "(not handled)");
  EXPECT_EQ(Call("ClearTree"), "<Void>");
  EXPECT_EQ(Call("CountNode"), "0");
}

// The node index as GetNodeTextAt reads it through the host: an integer, a float cut toward
// zero, anything else 0; an index that names no node, or none at all, is not handled.
TEST_F(TreeSpriteLingoTest, GetNodeTextAtReadsItsIndexAsTheOtherMethodsDo) {
  const struct {
    std::vector<std::string> args;
    const char* answer;
  } cases[] = {
      {{"1"}, "\"Cats\""},
      {{"1.9"}, "\"Cats\""},
      {{"-0.5"}, "\"Animals\""},
      {{"\"Cats\""}, "\"Animals\""},  // a path is not an index here: it reads as 0
      {{"[1]"}, "\"Animals\""},
      {{"1", "\"extra\""}, "\"Cats\""},
      {{"2"}, "(not handled)"},
      {{"-1"}, "(not handled)"},
      {{}, "(not handled)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Call("GetNodeTextAt", c.args), c.answer) << (c.args.empty() ? "no argument" : c.args[0]);
}

TEST_F(TreeSpriteLingoTest, EventsReachTheHandlersAndTheirAnswersVeto) {
  EXPECT_EQ(Call("SetSelectionList", {"\"[Animals]\""}), "1");
  EXPECT_EQ(Handlers(), std::string("NodeSelected") + "(" + kAnimals);
  session_->Handlers().SetResult("NodeExpanding", "1");
  Key(VK_RIGHT);
  EXPECT_EQ(Handlers(), std::string("NodeExpanding(") + kAnimals);
  session_->Handlers().SetResult("NodeExpanding", "");
  Key(VK_RIGHT);
  EXPECT_EQ(Handlers(), std::string("NodeExpanding(") + kAnimals + "NodeExpanded(" + kAnimals);
}

TEST_F(TreeSpriteLingoTest, WhileEditedOnlyTheEditingAndExpandingEventsGoOut) {
  Put(true);
  Call("SetSelectionList", {"\"[Animals]\""});
  Key(VK_RIGHT);
  // Through the authoring callback: no sprite reference, no answer.
  EXPECT_EQ(Handlers(), "NodeExpanding(\"Animals\", \"Animals\", \"\", \"\", 0)\n");
}

TEST_F(TreeSpriteLingoTest, AHandlerThatEndsTheSpriteOrClearsTheTreeEndsTheEventSafely) {
  Call("SetSelectionList", {"\"[Animals]\""});
  session_->Handlers().SetAction("NodeExpanding", [&] { Call("ClearTree"); });
  Key(VK_RIGHT);
  EXPECT_EQ(Call("CountNode"), "0");
  Call("AddNode", {"-1", "\"A\""});
  Call("AddNode", {"\"A\"", "\"B\""});
  Call("SetSelectionList", {"\"[A]\""});
  HWND tree = Tree();
  session_->Handlers().SetAction("NodeExpanding", [&] { session_->RemoveSprite(1); });
  SendMessageA(tree, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_FALSE(IsWindow(tree));
  EXPECT_EQ(Call("CountNode"), "(not handled)");
}

}  // namespace
