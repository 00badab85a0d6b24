// The tree view's scripting glue in a sprite on the stand-in stage: Lingo calls reach the method
// dispatcher by their symbols, and the control's events reach the sprite's handlers through the
// host, whose answers veto.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "StageSession.h"
#include "TestSupport.h"
#include "TreeScriptingProbe.h"

namespace testing_support {
namespace {

// Starts a session with one sprite in channel 1 for each test and reaches the tree by Lingo calls,
// handler records and window messages.
class TreeScriptingTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("TreeScriptingPlugin.x32"); }
  void SetUp() override {
    HostTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be looked
    // for here before host_ is used.
    if (HasFatalFailure()) return;
    host::StageSession::Options options;
    options.width = 320;
    options.height = 240;
    session_ = std::make_unique<host::StageSession>(*host_, options);
    ASSERT_TRUE(session_->Ready()) << "the stage needs a display";
    std::string error;
    ASSERT_TRUE(session_->NewMember("tree", host::GuidText(treescripting::CLSID_Member), &error)) << error;
    ASSERT_TRUE(session_->PutSprite(1, "tree", dx::HostRect{10, 10, 210, 210}, &error)) << error;
    session_->Play();
    session_->Frame(2);
    session_->Event(1, dx::seBeginSprite);
    session_->Frame();
  }
  void TearDown() override {
    // The session was built on the host, so it goes before the base class takes the host down.
    session_.reset();
    HostTest::TearDown();
  }
  std::string Call(const std::string& function, const std::vector<std::string>& args = {}) {
    const auto result = session_->Call(1, function, args);
    // The cast makes a failure's status print as a positive number, such as the 2147747807
    // expected below.
    return result.status == 0 ? result.value : "status " + std::to_string(static_cast<unsigned long>(result.status));
  }
  std::string Handlers() {
    std::string out;
    for (const auto& call : session_->Handlers().Calls()) out += host::HandlerRecorder::Line(call) + "\n";
    // Cleared after reading, so each call gives only the events since the last one.
    session_->Handlers().Clear();
    return out;
  }
  HWND TreeWindow() {
    // FindWindowExA looks at direct children only, so the frame is found first and the tree inside
    // it.
    HWND frame = FindWindowExA(session_->Stage().Window(), nullptr, "TavixTreeFrame", nullptr);
    return frame ? FindWindowExA(frame, nullptr, "SysTreeView32", nullptr) : nullptr;
  }
  void Key(WORD key) {
    SendMessageA(TreeWindow(), WM_KEYDOWN, key, 0);
    SendMessageA(TreeWindow(), WM_KEYUP, key, 0);
  }

  std::unique_ptr<host::StageSession> session_;
};

TEST_F(TreeScriptingTest, LingoCallsReachTheMethodsByTheirSymbols) {
  // Arguments are Lingo source, so a string carries its own quotes.
  EXPECT_EQ(Call("AddNode", {"-1", "\"Animals\""}), "<Void>");
  EXPECT_EQ(Call("AddNode", {"\"Animals\"", "\"Cats\"", "3"}), "<Void>");
  EXPECT_EQ(Call("CountNode"), "2");
  EXPECT_EQ(Call("countnode"), "2");
  EXPECT_EQ(Call("GetNodeTextAt", {"1"}), "\"Cats\"");
  EXPECT_EQ(Call("GetImageIndex", {"\"Animals\\Cats\""}), "3");
  EXPECT_EQ(Call("GetNodeTextAt", {"9"}), "status 2147747807");  // not handled
  EXPECT_EQ(Call("ReadOnly"), "status 2147747807");               // a property, not a method
  EXPECT_EQ(Call("NoSuchMethod"), "status 2147747807");
  EXPECT_EQ(Call("SetImages", {"\"nobody\"", "1"}), "status 2147747807");  // no such member in the movie
  EXPECT_EQ(Call("SetImages", {"-1", "1"}), "1");
}

TEST_F(TreeScriptingTest, EventsReachTheSpritesHandlersAndTheirAnswersVeto) {
  ASSERT_TRUE(TreeWindow());
  Call("AddNode", {"-1", "\"Animals\""});
  Call("AddNode", {"\"Animals\"", "\"Cats\""});
  // Drops whatever was recorded so far, so the next read starts with the selection.
  Handlers();
  EXPECT_EQ(Call("SetSelectionList", {"\"[Animals]\""}), "1");
  const std::string selected = Handlers();
  EXPECT_EQ(selected, "NodeSelected((sprite 1), \"Animals\", \"Animals\", \"\", \"\", 0)\n");

  // An answer of 1 to NodeExpanding forbids the expansion, so NodeExpanded must not follow; the
  // empty answer set later lets the same key open the node, and both events come in that order.
  session_->Handlers().SetResult("NodeExpanding", "1");
  Key(VK_RIGHT);
  EXPECT_EQ(Call("GetNodeAtPos", {"5", "30"}), "\"\"");  // Cats is not shown
  const std::string node = "(sprite 1), \"Animals\", \"Animals\", \"\", \"\", 0)\n";
  EXPECT_EQ(Handlers(), "NodeExpanding(" + node);
  session_->Handlers().SetResult("NodeExpanding", "");
  Key(VK_RIGHT);
  EXPECT_EQ(Handlers(), "NodeExpanding(" + node + "NodeExpanded(" + node);
}

}  // namespace
}  // namespace testing_support
