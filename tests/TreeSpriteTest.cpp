// The tree-view sprite on the stand-in host's stage (a display is needed): its window made hidden,
// moved into the stage, kept over the sprite and hidden with it; the member's notifications; the
// sprite's properties with their couplings; clicks while edited and at playback; a capture of a
// small tree, kept beside the test programs.
#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RealInput.h"
#include "SpriteFixture.h"

using namespace testing_support;

namespace {

// The three nested windows of one sprite, outermost first. Each is looked up inside the one before
// it, so a null handle means the later ones are null too.
struct Windows {
  HWND container = nullptr;
  HWND frame = nullptr;
  HWND tree = nullptr;
};

// The sprite's windows: its container is the stage container among parent's children.
Windows WindowsUnder(HWND parent) {
  // FindWindowExA and GW_CHILD both take the first match in z-order. With several sprites under
  // one parent this finds the windows of just one of them, so the tests that use it keep a single
  // sprite there.
  Windows w;
  w.container = FindWindowExA(parent, nullptr, "DXStageContainer", nullptr);
  if (w.container) w.frame = GetWindow(w.container, GW_CHILD);
  if (w.frame) w.tree = FindWindowExA(w.frame, nullptr, WC_TREEVIEWA, nullptr);
  return w;
}

// A window's rectangle in parent's client coordinates. MapWindowPoints treats the RECT as two
// points, hence the count of 2; a container whose sprite has left 100 and top 50 gives those same
// numbers relative to the stage.
RECT RectIn(HWND window, HWND parent) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// True when at least one bit of the mask is set, so pass a single style for an exact answer.
bool Styled(HWND window, DWORD bit) { return (static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & bit) != 0; }

class TreeSpriteTest : public SpriteTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixTreeView.x32"); }
  void SetUp() override {
    SpriteTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function. Without this check the
    // code would go on to use a session that may not have been set up.
    if (HasFatalFailure()) return;
    std::string error;
    ASSERT_TRUE(session_->NewMember("tree", "TavixTreeView", &error)) << error;
  }
  // The member's sprite in channel at (left 100, top 50, 160 x 120), past its begin event.
  void PutSprite(int32_t channel, dx::HostRect rect = dx::HostRect{50, 100, 170, 260}) {
    std::string error;
    // HostRect is written top, left, bottom, right, so {50, 100, 170, 260} is 160 wide and 120
    // high. A failure here leaves only this helper, before the begin event; the calling test
    // carries on.
    ASSERT_TRUE(session_->PutSprite(channel, "tree", rect, &error)) << error;
    session_->Event(channel, dx::seBeginSprite);
  }
  // Values come back as Lingo text: strings keep their quotes, so an empty one reads as two quote
  // characters. A status other than OK becomes a fixed text that no expected value can be mistaken
  // for.
  std::string Get(const std::string& prop, int32_t channel = 1) {
    const auto r = session_->Get(channel, prop);
    return r.status == dx::dxrOK ? r.value : "(not handled)";
  }
  // Only the status is returned. It can be OK although the value was not taken, so tests that care
  // about the value read it back with Get.
  HRESULT Set(const std::string& prop, const std::string& value, int32_t channel = 1) {
    return session_->Set(channel, prop, value).status;
  }
  // Sets the property on the cast member instead of on one sprite; what reaches the sprites
  // already on the stage is up to the plug-in.
  HRESULT MemberSet(const std::string& prop, const std::string& value) {
    return session_->Member("tree")->SetProp(prop, value);
  }
  // Finds the windows once a Frame has moved them into the stage. Before the first Frame they are
  // under the host's main window and this gives null handles.
  Windows OnStage() { return WindowsUnder(session_->Stage().Window()); }
};

TEST_F(TreeSpriteTest, TheWindowWaitsHiddenThenFollowsTheSpriteOnTheStage) {
  PutSprite(1);
  Windows before = WindowsUnder(session_->Stage().MainWindow());
  ASSERT_NE(before.tree, nullptr) << "under the host's main window until the first image";
  EXPECT_FALSE(IsWindowVisible(before.container));
  EXPECT_FALSE(IsWindowEnabled(before.frame)) << "edited: the author's clicks go to the stage";

  session_->Frame();
  Windows w = OnStage();
  // The same handle as before the first image: the window is given a new parent, not created
  // again, so handles taken early stay valid.
  ASSERT_EQ(w.container, before.container);
  EXPECT_TRUE(IsWindowVisible(w.container));
  RECT r = RectIn(w.container, session_->Stage().Window());
  EXPECT_TRUE(r.left == 100 && r.top == 50 && r.right == 260 && r.bottom == 170);
  EXPECT_TRUE(RectIn(w.tree, w.container).right == 160) << "the tree fills the sprite";

  // Top 10, left 20, bottom 60, right 120: the sprite becomes 100 x 50. The container follows at
  // the next Frame, and the tree inside is resized with it, so its bottom is 50.
  session_->MoveSprite(1, dx::HostRect{10, 20, 60, 120});
  session_->Frame();
  r = RectIn(w.container, session_->Stage().Window());
  EXPECT_TRUE(r.left == 20 && r.top == 10 && r.right == 120 && r.bottom == 60);
  EXPECT_TRUE(RectIn(w.tree, w.container).bottom == 50);

  // Visible acts on the window at once, without waiting for a Frame.
  EXPECT_EQ(Set("Visible", "0"), dx::dxrOK);
  EXPECT_FALSE(IsWindowVisible(w.container));
  EXPECT_EQ(Get("Visible"), "0");
  // Drawing another frame must not bring a hidden window back, since the frame is also what shows
  // a sprite for the first time.
  session_->Frame();
  EXPECT_FALSE(IsWindowVisible(w.container));
  EXPECT_EQ(Set("Visible", "1"), dx::dxrOK);
  EXPECT_TRUE(IsWindowVisible(w.container));

  session_->RemoveSprite(1);
  EXPECT_FALSE(IsWindow(w.container));
}

TEST_F(TreeSpriteTest, ASpriteHiddenBeforeItsFirstImageStaysHiddenOnTheStage) {
  // No Frame has run yet, so the window is still waiting under the main window when Visible is
  // cleared. The first image then has to move it without showing it.
  PutSprite(1);
  ASSERT_EQ(Set("Visible", "0"), dx::dxrOK);
  session_->Frame();
  Windows w = OnStage();
  ASSERT_NE(w.container, nullptr) << "moved into the stage all the same";
  EXPECT_FALSE(IsWindowVisible(w.container));
}

TEST_F(TreeSpriteTest, AtPlaybackTheTreeTakesTheMouse) {
  PutSprite(1);
  session_->Play();
  session_->Frame();
  Windows w = OnStage();
  EXPECT_TRUE(IsWindowEnabled(w.frame));
  // HTTRANSPARENT would pass the mouse on to the window beneath; any other answer keeps it in the
  // container and its tree.
  EXPECT_NE(SendMessageA(w.container, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

// A sprite first shown while the movie is edited: a preview in the authoring environment gives
// its tree the mouse without a new stage window, and Stop takes it back.
TEST_F(TreeSpriteTest, TheTreeTakesTheMouseOnlyWhileTheMoviePlays) {
  PutSprite(1);
  session_->Frame();
  Windows w = OnStage();
  ASSERT_NE(w.frame, nullptr);
  EXPECT_FALSE(IsWindowEnabled(w.frame)) << "edit mode";
  // The check follows Play directly, with no Frame between, so the switch itself must enable the
  // window. The Frame afterwards must leave that state alone; Stop is tested in the same two
  // steps.
  session_->Play();
  EXPECT_TRUE(IsWindowEnabled(w.frame)) << "a preview";
  session_->Frame();
  EXPECT_TRUE(IsWindowEnabled(w.frame));
  session_->Stop();
  EXPECT_FALSE(IsWindowEnabled(w.frame)) << "after Stop";
  session_->Frame();
  EXPECT_FALSE(IsWindowEnabled(w.frame));
}

// With the user's own mouse and keys: a disabled window keeps the focus of its children, and
// the keys would still move the selection while the movie is edited.
TEST_F(TreeSpriteTest, KeysMoveTheSelectionOnlyWhileTheMoviePlays) {
  PutSprite(1);
  session_->Play();
  session_->Frame();
  Windows w = OnStage();
  ASSERT_NE(w.tree, nullptr);
  // Three root nodes, a, b and c, so that one press of the down key has a node to go to, and a
  // second, unwanted one would show as c.
  ASSERT_EQ(session_->Call(1, "BuildFromText", {"\"{\r\nTEXT=a\r\n}\r\n{\r\nTEXT=b\r\n}\r\n{\r\nTEXT=c\r\n}\r\n\""}).status, dx::dxrOK);
  HWND stage = session_->Stage().Window();
  SetForegroundWindow(GetAncestor(stage, GA_ROOT));
  RECT item{};
  // The rectangle is available only when the item is visible in the control, so messages are
  // served until then. TRUE asks for the text's rectangle alone, which makes its middle a point
  // where a click selects the node.
  PumpUntil([&] { return TreeView_GetItemRect(w.tree, TreeView_GetRoot(w.tree), &item, TRUE) != FALSE; });
  // The rectangle starts as zeros, so it is still empty if the wait ended without an item.
  ASSERT_FALSE(IsRectEmpty(&item));
  POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(w.tree, &at);
  MoveCursor(at);
  SendMouse(MOUSEEVENTF_LEFTDOWN, at);
  SendMouse(MOUSEEVENTF_LEFTUP, at);
  // Real input arrives through the queue some time after it is sent, so the test serves messages
  // until the effect shows and asserts separately, to fail with a clear message if it never does.
  PumpUntil([&] { return GetFocus() == w.tree; });
  ASSERT_EQ(GetFocus(), w.tree) << "the tree takes a click while playing";
  // The selected node's text, or an empty string when nothing is selected. The buffer holds 15
  // characters and the terminator, ample for these one-letter nodes.
  const auto selectedText = [&] {
    char text[16] = {};
    TVITEMA it{};
    it.mask = TVIF_TEXT;
    it.hItem = TreeView_GetSelection(w.tree);
    it.pszText = text;
    it.cchTextMax = sizeof text;
    if (it.hItem) SendMessageA(w.tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    return std::string(text);
  };
  PumpUntil([&] { return selectedText() == "a"; }, 1000);
  SendKey(VK_DOWN);
  PumpUntil([&] { return selectedText() == "b"; }, 1000);
  ASSERT_EQ(selectedText(), "b") << "a key moves the selection while playing";

  session_->Stop();
  // Disabling a parent window does not take the focus from its child, so Stop has to move it.
  // Otherwise the next key would still go to the tree.
  EXPECT_EQ(GetFocus(), stage) << "the focus left the disabled tree";
  SendKey(VK_DOWN);
  // The condition is never met, so this serves messages for the full time. Without it the check
  // below would pass merely because the key had not been delivered yet.
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(selectedText(), "b") << "keys while editing move nothing";
}

TEST_F(TreeSpriteTest, WhileEditedTheStageGetsTheClicksInItsCoordinates) {
  PutSprite(1);
  session_->Frame();
  Windows w = OnStage();
  EXPECT_EQ(SendMessageA(w.container, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  EXPECT_EQ(SendMessageA(w.container, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATEANDEAT);
  session_->Stage().ClearReceived();
  // The press is given in the container's coordinates. The sprite's corner is at (100, 50), so (5,
  // 7) has to reach the stage as (105, 57).
  EXPECT_EQ(SendMessageA(w.container, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(5, 7)), 1);
  const auto& got = session_->Stage().Received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  // The forwarded press carries no key or button flags, not even the one for the left button.
  EXPECT_EQ(got[0].wParam, 0u);
  EXPECT_EQ(got[0].lParam, MAKELPARAM(105, 57));
}

// Runs a function when its message comes, from whatever loop dispatches it.
class Later {
 public:
  // The window is message-only, used just as an address for a posted message. It keeps a raw
  // pointer to this object, which must therefore stay at the same address for as long as the
  // window lives. The pointer is stored before the procedure is replaced, so that Proc finds it
  // from its first message on.
  explicit Later(std::function<void()> run) : run_(std::move(run)) {
    window_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
  }
  // Destroying the window also discards a message still waiting for it, so the function cannot run
  // after the object is gone.
  ~Later() { DestroyWindow(window_); }
  // Returns at once; the function runs only when a message loop on this thread dispatches the
  // message.
  void Post() { PostMessageA(window_, WM_APP, 0, 0); }
  bool ran = false;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Later*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_APP && self) {
      // Set before the call, so it records that the function was started even if that function
      // does not finish normally.
      self->ran = true;
      self->run_();
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  HWND window_ = nullptr;
  std::function<void()> run_;
};

TEST_F(TreeSpriteTest, ASpriteEndedWhileItsTreeHandlesAPressGoesOnceThatIsDone) {
  PutSprite(1);
  session_->Play();
  session_->Frame();
  Windows w = OnStage();
  // The removal has to happen inside the control's own loop. It and the release are therefore
  // posted before the press is sent, because SendMessageA returns only when the control has
  // finished with the press.
  Later removal([&] { session_->RemoveSprite(1); });
  session_->Stage().ClearReceived();
  // The control's click loop serves the queue until the release.
  removal.Post();
  PostMessageA(w.tree, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  SendMessageA(w.tree, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  ASSERT_TRUE(removal.ran);
  // By now the press has been fully handled, so the windows of the removed sprite must be gone.
  // The stage still receives the release as its last message, although the sprite ended in
  // between.
  EXPECT_FALSE(IsWindow(w.container));
  ASSERT_FALSE(session_->Stage().Received().empty());
  EXPECT_EQ(session_->Stage().Received().back().message, static_cast<UINT>(WM_RBUTTONUP));
}

TEST_F(TreeSpriteTest, MemberSetsReachTheSpriteButCheckBoxesAndSortingOnlyThroughTheirOwnCodes) {
  PutSprite(1);
  session_->Frame();
  Windows w = OnStage();
  ASSERT_EQ(MemberSet("CheckBoxMode", "1"), dx::dxrOK);
  EXPECT_EQ(Get("CheckBoxMode"), "1");
  EXPECT_TRUE(Styled(w.tree, TVS_CHECKBOXES));
  ASSERT_EQ(MemberSet("ReadOnly", "0"), dx::dxrOK);
  EXPECT_EQ(Get("ReadOnly"), "0");
  EXPECT_TRUE(Styled(w.tree, TVS_EDITLABELS));
  EXPECT_EQ(Get("CheckBoxMode"), "1") << "a set of another property keeps the check boxes";

  // The sprite's own values hold until the member's next set, of any property.
  ASSERT_EQ(Set("ReadOnly", "1"), dx::dxrOK);
  ASSERT_EQ(Set("CheckBoxMode", "0"), dx::dxrOK);
  ASSERT_EQ(Set("Sorted", "1"), dx::dxrOK);
  // HotTrack is the only property set here, yet ReadOnly goes back from the sprite's 1 to the
  // member's 0. CheckBoxMode stays 0 although the member has 1, and Sorted stays 1, since those
  // two are not carried along with other properties.
  ASSERT_EQ(MemberSet("HotTrack", "0"), dx::dxrOK);
  EXPECT_EQ(Get("ReadOnly"), "0");
  EXPECT_EQ(Get("CheckBoxMode"), "0");
  EXPECT_EQ(Get("Sorted"), "1");

  // A set of Sorted itself does reach the sprite: its own value of 1 gives way to the member's
  // final 0.
  ASSERT_EQ(MemberSet("Sorted", "1"), dx::dxrOK);
  ASSERT_EQ(MemberSet("Sorted", "0"), dx::dxrOK);
  EXPECT_EQ(Get("Sorted"), "0");

  // The border is changed once before and once after the check boxes go on; the second change is
  // the one that could drop their style from the window.
  ASSERT_EQ(MemberSet("WithBorder", "0"), dx::dxrOK);
  ASSERT_EQ(MemberSet("CheckBoxMode", "1"), dx::dxrOK);
  ASSERT_EQ(MemberSet("WithBorder", "1"), dx::dxrOK);
  EXPECT_TRUE(Styled(w.tree, TVS_CHECKBOXES)) << "a border change keeps the check boxes";
}

TEST_F(TreeSpriteTest, SpritePropertiesReadBackWhatWasSet) {
  PutSprite(1);
  session_->Frame();
  // The rows run in order on one sprite, so a refused value shows as the one set earlier.
  // ImageListWidth 0 leaves 24 and 257 leaves 256, while a height of 100000 leaves 20. FontStyle
  // 16 does not keep the earlier 5 but reads 0, and TreeCursor 65535 reads -1, its value as a
  // signed 16-bit number.
  const struct {
    const char* prop;
    const char* value;
    const char* expected;
  } rows[] = {
      {"ReadOnly", "0", "0"},        {"HideSelection", "1", "1"}, {"HotTrack", "1", "1"},
      {"WithPictures", "1", "1"},    {"AutoExpand", "1", "1"},    {"ShowButtons", "0", "0"},
      {"ShowLines", "0", "0"},       {"ShowRoot", "0", "0"},      {"FontName", "\"Tahoma\"", "\"Tahoma\""},
      {"FontSize", "12", "12"},      {"FontColor", "rgb(1, 2, 3)", "rgb(1, 2, 3)"},
      {"FontStyle", "5", "5"},       {"FontStyle", "16", "0"},    {"Color", "rgb(10, 20, 30)", "rgb(10, 20, 30)"},
      {"Ctl3D", "0", "0"},           {"WithBorder", "0", "0"},    {"AcceptDrop", "1", "1"},
      {"ImageListWidth", "24", "24"}, {"ImageListHeight", "20", "20"}, {"ImageListWidth", "0", "24"},
      {"ImageListWidth", "256", "256"}, {"ImageListWidth", "257", "256"}, {"ImageListHeight", "100000", "20"},
      {"MultiSelect", "1", "1"},     {"AllowDrag", "1", "1"},     {"TreeCursor", "-21", "-21"},
      {"TreeCursor", "65535", "-1"}, {"Path", "\"no such node\"", "\"\""}, {"TopItem", "\"none\"", "\"\""},
  };
  for (const auto& r : rows) {
    // Even the values that are not taken answer OK; only the read below tells them apart.
    EXPECT_EQ(Set(r.prop, r.value), dx::dxrOK) << r.prop;
    EXPECT_EQ(Get(r.prop), r.expected) << r.prop << " " << r.value;
  }
  EXPECT_EQ(Set("Dragging", "1"), dx::dxrPropNotHandled) << "read only";
  EXPECT_EQ(Get("Dragging"), "0");
  EXPECT_EQ(Get("FullExpand"), "(not handled)");
}

TEST_F(TreeSpriteTest, SettingsShowOnTheTreeWindow) {
  PutSprite(1);
  session_->Frame();
  // One handle serves the whole test, so these settings must change the existing window and not
  // replace it.
  HWND tree = OnStage().tree;
  auto exStyled = [&](DWORD bit) { return (static_cast<DWORD>(GetWindowLongA(tree, GWL_EXSTYLE)) & bit) != 0; };
  EXPECT_TRUE(exStyled(WS_EX_CLIENTEDGE) && !Styled(tree, WS_BORDER)) << "a sunken border by default";
  ASSERT_EQ(Set("Ctl3D", "0"), dx::dxrOK);
  EXPECT_TRUE(!exStyled(WS_EX_CLIENTEDGE) && Styled(tree, WS_BORDER)) << "a flat one";
  ASSERT_EQ(Set("WithBorder", "0"), dx::dxrOK);
  EXPECT_TRUE(!exStyled(WS_EX_CLIENTEDGE) && !Styled(tree, WS_BORDER)) << "none";

  // No image list is attached until WithPictures is set. A later change of size has to leave the
  // tree with a list again, not with none.
  EXPECT_EQ(SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0), 0);
  ASSERT_EQ(Set("WithPictures", "1"), dx::dxrOK);
  ASSERT_EQ(Set("ImageListWidth", "32"), dx::dxrOK);
  EXPECT_NE(SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0), 0) << "the pictures stay on at a new size";

  ASSERT_EQ(Set("TreeCursor", "-21"), dx::dxrOK);
  // The hit code says the mouse is over the client area, where the control chooses the cursor;
  // over a border the system would choose it. LoadCursorA returns the same shared handle each time
  // for a system cursor, so the handles can be compared.
  SendMessageA(tree, WM_SETCURSOR, reinterpret_cast<WPARAM>(tree), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32649))) << "the hand";
}

TEST_F(TreeSpriteTest, DragDropSettingsPullEachOtherAlong) {
  PutSprite(1);
  // Each step starts from the state the one before left. Type 2 turns AllowDrag on and type 0
  // turns it off; 257 reads back as 1, which is 257 modulo 256. AllowDrop 0 then clears both of
  // the others.
  const struct {
    const char* prop;
    const char* value;
    const char* typeDragDrop;
    const char* allowDrag;
  } steps[] = {
      {"TypeDragDrop", "2", "2", "1"},
      {"TypeDragDrop", "0", "0", "0"},
      {"TypeDragDrop", "257", "1", "1"},
      {"AllowDrop", "1", "1", "1"},
      {"AllowDrop", "0", "0", "0"},
  };
  for (const auto& s : steps) {
    ASSERT_EQ(Set(s.prop, s.value), dx::dxrOK);
    EXPECT_EQ(Get("TypeDragDrop"), s.typeDragDrop) << s.prop << " " << s.value;
    EXPECT_EQ(Get("AllowDrag"), s.allowDrag) << s.prop << " " << s.value;
  }
}

TEST_F(TreeSpriteTest, CheckBoxModeAndRightClickSelectAlsoWriteTheMemberSilently) {
  PutSprite(1);
  host::XtraMember* member = session_->Member("tree");
  // Placing the sprite may leave records of its own, so they are cleared here and the empty lists
  // below speak for the three sets alone.
  member->Callback().ClearRecords();
  ASSERT_EQ(Set("CheckBoxMode", "1"), dx::dxrOK);
  ASSERT_EQ(Set("RightClickSelect", "1"), dx::dxrOK);
  ASSERT_EQ(Set("Sorted", "1"), dx::dxrOK);
  std::string value;
  member->GetProp("CheckBoxMode", &value);
  EXPECT_EQ(value, "1");
  member->GetProp("RightClickSelect", &value);
  EXPECT_EQ(value, "1");
  // Sorted is the contrast: set on the sprite in the same way, it stays there and the member keeps
  // 0.
  member->GetProp("Sorted", &value);
  EXPECT_EQ(value, "0");
  EXPECT_TRUE(member->Callback().MemberChanges().empty());
  EXPECT_TRUE(member->Callback().Notifications().empty());

  // A later sprite of the member starts with check boxes.
  PutSprite(2, dx::HostRect{0, 0, 40, 40});
  EXPECT_EQ(Get("CheckBoxMode", 2), "1");
}

TEST_F(TreeSpriteTest, ACaptureOfTheStageShowsTheLoadedTree) {
  TempFolder folder;
  {
    // The inner block closes the file, and so writes it out, before the plug-in reads it. Binary
    // mode keeps each \r\n as written instead of adding a second \r.
    std::ofstream text(folder.File("fruit.txt"), std::ios::binary);
    text << "{\r\nTEXT=Fruit\r\n{\r\nTEXT=Apple\r\n}\r\n{\r\nTEXT=Pear\r\n}\r\n}\r\n{\r\nTEXT=Vegetables\r\n}\r\n";
  }
  PutSprite(1);
  ASSERT_EQ(session_->Call(1, "LoadFromFile", {"\"" + folder.File("fruit.txt") + "\""}).status, dx::dxrOK);
  // A file that cannot be loaded is reported as not handled and leaves the loaded nodes in place,
  // as the TopItem check that follows shows.
  EXPECT_EQ(session_->Call(1, "LoadFromFile", {"\"" + folder.File("missing.txt") + "\""}).status,
            dx::dxrFuncNotHandled);
  EXPECT_EQ(Get("TopItem"), "\"Fruit\"");
  EXPECT_EQ(Get("Path"), "\"\"") << "nothing selected yet";
  ASSERT_EQ(Set("Path", R"("Fruit\Pear")"), dx::dxrOK);
  EXPECT_EQ(Get("Path"), R"("Fruit\Pear")");
  ASSERT_EQ(Set("Color", "rgb(255, 255, 224)"), dx::dxrOK);
  session_->Frame();
  session_->Frame();
  Windows w = OnStage();
  // Paints the tree now if it has anything left to draw, so the capture does not depend on a paint
  // message still waiting.
  UpdateWindow(w.tree);

  // Kept beside the test programs, for a look after the run.
  std::string capture = PluginPath("TavixTreeView.x32");
  // Removes the plug-in's file name and goes up one folder from where it lies.
  capture = capture.substr(0, capture.find_last_of('\\')) + "\\..\\tree-stage.bmp";
  ASSERT_TRUE(session_->Stage().Capture(capture));
  auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, capture.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(bitmap, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // The sprite's left edge is at 100, so x = 99 is the last stage column beside it. The point
  // (250, 160) lies within its right and bottom edges, 260 and 170, and clear of the few short
  // nodes at the top.
  EXPECT_EQ(GetPixel(dc, 99, 60), RGB(255, 255, 255)) << "the stage beside the tree";
  EXPECT_EQ(GetPixel(dc, 250, 160), RGB(255, 255, 224)) << "the tree's background";
  // Counts purely black pixels in the upper left part of the tree, where the nodes are drawn. The
  // threshold asks only that some text is there and does not depend on the exact shape of the
  // letters.
  int text = 0;
  for (int y = 52; y < 110; ++y)
    for (int x = 102; x < 200; ++x) text += GetPixel(dc, x, y) == RGB(0, 0, 0);
  EXPECT_GT(text, 20) << "node texts";
  // A bitmap cannot be deleted properly while it is selected into a device context, so the old
  // object goes back first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// Dark pixels (texts, lines, boxes) inside area of a bitmap file.
int DarkPixelsIn(const std::string& file, const RECT& area) {
  auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  // A negative count marks a file that could not be loaded, as distinct from an image with no dark
  // pixels.
  if (!bitmap) return -1;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  int dark = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // The three channels are added and the sum compared with 200: a grey of 60 gives 180 and
      // counts, one of 128 gives 384 and does not. This takes in softened edges of letters that a
      // test for pure black would miss.
      dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
    }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return dark;
}

// A long handler: calls that change the nodes follow one another with no message served between
// them, while the stage redraws and captures are taken.
TEST_F(TreeSpriteTest, BetweenTheCallsOfALongHandlerTheTreeShowsItsNodes) {
  TempFolder folder;
  const std::string capture = folder.File("stage.bmp");
  PutSprite(1);
  session_->Frame();
  Windows w = OnStage();
  ASSERT_NE(w.tree, nullptr);
  // The queue is emptied once before the steps, so what is found in it later comes from the calls.
  // Inside the loop nothing is dispatched, which is the situation under test.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  const RECT inside{104, 54, 256, 166};  // the sprite's client area, without the border
  const struct {
    const char* function;
    std::vector<std::string> args;
    int atLeast, atMost;  // dark pixels shown after it, against those of the step before (-1: any)
  } kSteps[] = {
      {"BuildFromText", {"\"{\r\nTEXT=Fruit\r\n{\r\nTEXT=Apple\r\n}\r\n}\r\n{\r\nTEXT=Vegetables\r\n}\r\n\""}, 1, -1},
      {"FullExpand", {}, 1, -1},
      {"AddNode", {"-1", "\"Grains and pulses\""}, 1, -1},
      {"DeleteNode", {"\"Vegetables\""}, -1, 0},
      {"ClearTree", {}, -1, 0},
  };
  int before = 0, putOff = 0;
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.function);
    ASSERT_EQ(session_->Call(1, step.function, step.args).status, dx::dxrOK);
    EXPECT_TRUE(IsWindowVisible(w.tree)) << "out of sight until the queue is served";
    // PM_NOREMOVE only looks: the message stays in the queue and the control does not get to act
    // on it. Each step adds 1 if one is waiting, and the test needs at least one such step to
    // prove anything.
    putOff += PeekMessageA(&message, w.tree, WM_USER + 101, WM_USER + 101, PM_NOREMOVE);
    ASSERT_TRUE(session_->Stage().Capture(capture));
    const int shown = DarkPixelsIn(capture, inside);
    if (step.atLeast > 0) {
      // The margin of 10 pixels keeps small drawing differences from passing as a node that came
      // or went. For the first step the count to beat is 0, so more than 10 dark pixels must
      // appear.
      EXPECT_GT(shown, before + 10) << "the new nodes on the stage";
    }
    if (step.atMost == 0) {
      EXPECT_LT(shown, before - 10) << "the removed nodes gone from the stage";
    }
    before = shown;
  }
  EXPECT_LT(before, 5) << "an empty tree";
  EXPECT_GT(putOff, 0) << "the control's layout waited for the queue";
}

// A click of the real mouse at (x, y) of window, and the messages it makes delivered.
void ClickAt(HWND window, int x, int y, DWORD down, DWORD up) {
  // The coordinates are in the window's client area and are turned into screen coordinates for the
  // cursor. The two inputs carry no position of their own, so press and release both happen where
  // the cursor stands.
  POINT p{x, y};
  ClientToScreen(window, &p);
  SetCursorPos(p.x, p.y);
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = down;
  in[1].mi.dwFlags = up;
  SendInput(2, in, sizeof(INPUT));
  // Input is delivered asynchronously, so the queue is served for about 200 ms, 20 rounds of 10
  // ms, instead of once.
  for (int i = 0; i < 20; ++i) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    Sleep(10);
  }
}

// The messages in the order received, without WM_ACTIVATE, which a click can cause on its own. One
// at another position becomes 0, so it spoils the comparison instead of going unnoticed.
std::vector<UINT> MouseMessages(const std::vector<host::HostStage::Message>& received, LPARAM at) {
  std::vector<UINT> out;
  for (const auto& m : received)
    if (m.message != WM_ACTIVATE) out.push_back(m.lParam == at ? m.message : 0);
  return out;
}

TEST_F(TreeSpriteTest, RealClicksReachTheStageWhileEditedAndRightOnesAtPlayback) {
  HWND stage = session_->Stage().Window();
  // Real input goes to whatever window is on top at that point, so the stage's top-level window is
  // brought forward first.
  SetForegroundWindow(GetAncestor(stage, GA_ROOT));
  PutSprite(1);
  session_->Frame();
  session_->Stage().ClearReceived();
  // The point is 20 right of and 10 below the sprite's corner, so it falls on the tree, yet the
  // stage must report it in its own coordinates.
  ClickAt(stage, 120, 60, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  ClickAt(stage, 120, 60, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_EQ(MouseMessages(session_->Stage().Received(), MAKELPARAM(120, 60)),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}))
      << "through the tree as if it were not there";

  // A sprite that first shows at playback: the tree takes the left button, the stage gets the
  // right button's press and release too.
  session_->RemoveSprite(1);
  PutSprite(2);
  session_->Play();
  session_->Frame();
  // Drops what the stage received during the edited part, so that the final list holds the
  // playback clicks alone. The left click must be absent from it.
  session_->Stage().ClearReceived();
  ClickAt(stage, 120, 60, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  ClickAt(stage, 120, 60, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_EQ(MouseMessages(session_->Stage().Received(), MAKELPARAM(120, 60)),
            (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));
}

}  // namespace
