// A handler that ends its own tree-view sprite, on each road by which the sprite's code runs: the
// label edit ended by Return, by the focus going elsewhere and by a message; a key press and a
// click served by the tree; a posted check click. The host must survive each, the sprite must be
// gone once the road is done, and nothing of it may answer afterwards.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "RealInput.h"
#include "SpriteFixture.h"

using namespace testing_support;

namespace {

class TreeSpriteEndingTest : public SpriteTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixTreeView.x32"); }
  void SetUp() override {
    SpriteTest::SetUp();
    if (HasFatalFailure()) return;
    Put();
  }
  // A fresh stage at playback with the sprite of a new member, past its begin and first image.
  void Put() {
    Start(false);
    std::string error;
    ASSERT_TRUE(session_->NewMember("tree", "TavixTreeView", &error)) << error;
    ASSERT_TRUE(session_->PutSprite(1, "tree", dx::HostRect{10, 10, 210, 210}, &error)) << error;
    session_->Play();
    session_->Frame(2);
    session_->Event(1, dx::seBeginSprite);
    session_->Frame();
    Call("AddNode", {"-1", "\"Animals\""});
    Call("AddNode", {"\"Animals\"", "\"Cats\""});
    PumpUntil([] { return false; }, 50);  // the put-off redraw served
  }
  std::string Call(const std::string& function, const std::vector<std::string>& args = {}) {
    const auto result = session_->Call(1, function, args);
    return result.status == dx::dxrOK ? result.value : "(not handled)";
  }
  HWND Tree() {
    HWND container = FindWindowExA(session_->Stage().Window(), nullptr, "DXStageContainer", nullptr);
    HWND frame = container ? GetWindow(container, GW_CHILD) : nullptr;
    return frame ? FindWindowExA(frame, nullptr, WC_TREEVIEWA, nullptr) : nullptr;
  }
  // The label of the first node in its edit box, with a new text typed in.
  HWND StartEdit() {
    session_->Set(1, "ReadOnly", "0");
    Call("EditNode", {"\"Animals\""});
    HWND edit = reinterpret_cast<HWND>(SendMessageA(Tree(), TVM_GETEDITCONTROL, 0, 0));
    if (edit) SetWindowTextA(edit, "Beasts");
    return edit;
  }
  // What must hold once the road is done.
  void ExpectGone(HWND tree) {
    EXPECT_FALSE(IsWindow(tree));
    EXPECT_EQ(Call("CountNode"), "(not handled)");
    // A second sprite of the member still works: nothing of the process was left broken.
    std::string error;
    ASSERT_TRUE(session_->PutSprite(2, "tree", dx::HostRect{10, 10, 110, 110}, &error)) << error;
    session_->Event(2, dx::seBeginSprite);
    session_->Frame();
    EXPECT_EQ(session_->Call(2, "AddNode", {"-1", "\"X\""}).status, dx::dxrOK);
    EXPECT_EQ(session_->Call(2, "CountNode", {}).value, "1");
  }
};

// Posted input dispatched by the thread's loop, as the user's would be.
void PostAndServe(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageA(window, message, wParam, lParam);
  PumpUntil([] { return false; }, 100);
}

TEST_F(TreeSpriteEndingTest, ANodeEditedHandlerMayEndTheSpriteHoweverTheEditEnds) {
  struct Road {
    const char* name;
    std::function<void(HWND tree, HWND edit, HWND stage)> end;
  };
  const Road roads[] = {
      {"Return in the edit box",
       [](HWND, HWND edit, HWND) {
         PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
         PostAndServe(edit, WM_KEYUP, VK_RETURN, 0xC0000001);
       }},
      {"the focus moving away", [](HWND, HWND edit, HWND stage) {
         SetFocus(edit);
         SetFocus(stage);
         PumpUntil([] { return false; }, 100);
       }},
      {"a message to the tree", [](HWND tree, HWND, HWND) { SendMessageA(tree, TVM_ENDEDITLABELNOW, FALSE, 0); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Put();
    if (HasFatalFailure()) return;
    HWND tree = Tree();
    HWND edit = StartEdit();
    ASSERT_NE(edit, nullptr);
    bool heard = false;
    session_->Handlers().SetAction("NodeEdited", [&] {
      heard = true;
      session_->RemoveSprite(1);
    });
    road.end(tree, edit, session_->Stage().Window());
    EXPECT_TRUE(heard);
    ExpectGone(tree);
  }
}

TEST_F(TreeSpriteEndingTest, AHandlerMayEndTheSpriteDuringAKeyPressOrAClick) {
  struct Road {
    const char* name;
    const char* handler;
    std::function<void(HWND tree)> act;
  };
  const Road roads[] = {
      {"an arrow key dispatched to the tree", "NodeExpanding",
       [](HWND tree) {
         PostAndServe(tree, WM_KEYDOWN, VK_RIGHT, 0);
       }},
      {"a press whose click loop takes the release", "MouseDown",
       [](HWND tree) {
         PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
         PostAndServe(tree, WM_LBUTTONUP, 0, MAKELPARAM(30, 5));
       }},
      {"the selection a click makes", "NodeSelected",
       [](HWND tree) {
         PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
         PostAndServe(tree, WM_LBUTTONUP, 0, MAKELPARAM(30, 5));
       }},
      {"a double click", "DblClick",
       [](HWND tree) {
         PostAndServe(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, 5));
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Put();
    if (HasFatalFailure()) return;
    HWND tree = Tree();
    Call("SetSelectionList", {"\"[]\""});
    if (std::string(road.handler) == "NodeExpanding") Call("SetSelectionList", {"\"[Animals]\""});
    session_->Handlers().Clear();
    bool heard = false;
    session_->Handlers().SetAction(road.handler, [&] {
      heard = true;
      session_->RemoveSprite(1);
    });
    road.act(tree);
    EXPECT_TRUE(heard);
    ExpectGone(tree);
  }
}

TEST_F(TreeSpriteEndingTest, ACheckChangeHandlerMayEndTheSpriteFromThePostedCheckClick) {
  ASSERT_EQ(session_->Set(1, "CheckBoxMode", "1").status, dx::dxrOK);
  HWND tree = Tree();
  bool heard = false;
  session_->Handlers().SetAction("CheckChange", [&] {
    heard = true;
    session_->RemoveSprite(1);
  });
  // What the tree posts itself when a release lands on a node's box.
  constexpr UINT kCheckClick = WM_USER + 100;
  PostAndServe(tree, kCheckClick, 0, SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  EXPECT_TRUE(heard);
  ExpectGone(tree);
}

}  // namespace
