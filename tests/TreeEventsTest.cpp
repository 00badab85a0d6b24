// The sprite's events on the real control: real mouse and keyboard input under the X server,
// label edits and the control's notifications, each checked in a recording of the handlers the
// sprite would call, with the answers the handlers give.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "DXValue.h"
#include "TreeEvents.h"
#include "TreeMethodsFixture.h"

namespace tree_testing {
namespace {

using tavix::Node;
using tavix::TreeEvent;

// The sprite as the events see it: its mode and settings, and a record of every handler called.
class RecordingSprite : public tavix::TreeEventSink {
 public:
  bool editMode = false, readOnly = false, rightClickSelect = false;
  std::vector<std::string> calls;
  // What a handler answers; none: no answer at all.
  std::function<dx::ComPtr<dx::IDXValue>(TreeEvent)> answer;

  bool EditMode() override { return editMode; }
  bool ReadOnly() override { return readOnly; }
  bool RightClickSelect() override { return rightClickSelect; }
  dx::ComPtr<dx::IDXValue> Raise(TreeEvent event, dx::IDXArgList* args) override {
    std::string call = tavix::TreeEventName(event);
    for (int32_t i = 0; args && i < args->Count(); ++i) call += (i ? ", " : " ") + LingoText(args->Item(i).Get());
    calls.push_back(call);
    return answer ? answer(event) : dx::ComPtr<dx::IDXValue>();
  }
  // The calls so far, one a line; cleared.
  std::string Take() {
    std::string out;
    for (const std::string& c : calls) out += c + "\n";
    calls.clear();
    return out;
  }
};

dx::ComPtr<dx::IDXValue> Integer(int32_t n) {
  auto v = dx::TDXValue::New();
  v->SetInteger(n);
  return v;
}
dx::ComPtr<dx::IDXValue> String(const std::string& s) {
  auto v = dx::TDXValue::New();
  v->SetString(s);
  return v;
}

class TreeEventsTest : public TreeMethodsTest {
 protected:
  void SetUp() override {
    TreeMethodsTest::SetUp();
    events_ = std::make_unique<tavix::TreeSpriteEvents>(*view_, sprite_);
    // Above every other window, so that the input reaches this one.
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
    view_->SetStyle(tavix::TreeStyle::kEditLabels, true);
    LoadZoo();
  }
  void TearDown() override {
    events_.reset();
    TreeMethodsTest::TearDown();
  }

  // The middle of a node's text, in the control's client area.
  POINT Middle(const char* path) {
    RECT rect = {};
    HTREEITEM item = view_->ItemOf(view_->FindNodeByPath(path));
    std::memcpy(&rect, &item, sizeof item);
    EXPECT_TRUE(SendMessageA(view_->Window(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect))) << path;
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // Real input: the cursor moved over the point, the button pressed and released.
  void Click(POINT at, DWORD down, DWORD up, int times = 1) {
    ClientToScreen(view_->Window(), &at);
    SetCursorPos(at.x, at.y);
    Settle();
    for (int i = 0; i < times; ++i) {
      INPUT input[2] = {};
      input[0].type = input[1].type = INPUT_MOUSE;
      input[0].mi.dwFlags = down;
      input[1].mi.dwFlags = up;
      SendInput(2, input, sizeof(INPUT));
    }
    Settle();
  }
  void Key(WORD key) {
    SendMessageA(view_->Window(), WM_KEYDOWN, key, 0);
    SendMessageA(view_->Window(), WM_KEYUP, key, 0);
    Pump();
  }
  // Input travels through the server: the messages are served until none has come for a while.
  static void Settle() {
    for (int quiet = 0; quiet < 5;) {
      Sleep(20);
      MSG message;
      bool any = false;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      quiet = any ? 0 : quiet + 1;
    }
  }
  // Edits the node's label as the user does: the edit box gets Typed, then editing ends.
  bool EditTo(const char* path, const char* typed) { return EditTo(view_->FindNodeByPath(path), typed); }
  bool EditTo(Node* node, const char* typed) {
    HWND edit = node ? view_->EditLabel(node) : nullptr;
    if (!edit) return false;
    SetWindowTextA(edit, typed);
    SendMessageA(view_->Window(), TVM_ENDEDITLABELNOW, FALSE, 0);
    Pump();
    return true;
  }
  std::string Cursor(POINT at) { return std::to_string(at.x) + ", " + std::to_string(at.y); }

  RecordingSprite sprite_;
  std::unique_ptr<tavix::TreeSpriteEvents> events_;
};

TEST_F(TreeEventsTest, AClickRaisesMouseDownNodeSelectedAndMouseUpWithTheNodesArguments) {
  Call("FullExpand");
  sprite_.Take();
  const POINT tiger = Middle("Animals\\Cats\\Tiger");
  Click(tiger, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  const std::string at = Cursor(tiger);
  EXPECT_EQ(sprite_.Take(), "MouseDown 0, " + at + ", \"Tiger\", \"Animals\\Cats\\Tiger\", 2\n"
                            "NodeSelected \"Tiger\", \"Animals\\Cats\\Tiger\", \"\", \"\", 2\n"
                            "MouseUp 0, " + at + ", \"Tiger\", \"Animals\\Cats\\Tiger\", 2\n");
  EXPECT_EQ(view_->Nodes().Selected(), view_->FindNodeByPath("Animals\\Cats\\Tiger"));

  // Below the last node: no node.
  const POINT below{5, 400};
  Click(below, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  EXPECT_EQ(sprite_.Take(), "MouseDown 0, 5, 400, \"\", \"\", -1\nMouseUp 0, 5, 400, \"\", \"\", -1\n");

  // The right button selects only with RightClickSelect, after the release.
  const POINT fruit = Middle("Fruit");
  Click(fruit, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_EQ(sprite_.Take(), "MouseDown 1, " + Cursor(fruit) + ", \"Fruit\", \"Fruit\", 5\n"
                            "MouseUp 1, " + Cursor(fruit) + ", \"Fruit\", \"Fruit\", 5\n");
  sprite_.rightClickSelect = true;
  Click(fruit, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_EQ(sprite_.Take(), "MouseDown 1, " + Cursor(fruit) + ", \"Fruit\", \"Fruit\", 5\n"
                            "NodeSelected \"Fruit\", \"Fruit\", \"\", \"\", 5\n"
                            "MouseUp 1, " + Cursor(fruit) + ", \"Fruit\", \"Fruit\", 5\n");
  EXPECT_EQ(view_->Nodes().Selected(), view_->FindNodeByPath("Fruit"));
}

TEST_F(TreeEventsTest, MouseUpAndDblClickReportWhereTheCursorIsWhenTheyAreRaised) {
  const POINT fruit = Middle("Fruit"), animals = Middle("Animals");
  // The release message comes at Animals' row while the cursor already stands on Fruit's.
  POINT screen = fruit;
  ClientToScreen(view_->Window(), &screen);
  SetCursorPos(screen.x, screen.y);
  Settle();
  sprite_.Take();
  PostMessageA(view_->Window(), WM_LBUTTONUP, 0, MAKELPARAM(animals.x, animals.y));
  SendMessageA(view_->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(animals.x, animals.y));
  Pump();
  EXPECT_EQ(sprite_.Take(), "MouseDown 0, " + Cursor(animals) + ", \"Animals\", \"Animals\", 0\n"
                            "NodeSelected \"Animals\", \"Animals\", \"a1\", \"\", 0\n"
                            "MouseUp 0, " + Cursor(fruit) + ", \"Fruit\", \"Fruit\", 5\n");
  // A double click: DblClick has the path and the index only.
  Click(fruit, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
  const std::string calls = sprite_.Take();
  EXPECT_NE(calls.find("DblClick \"Fruit\", 5\n"), std::string::npos) << calls;
  Click({5, 400}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
  EXPECT_NE(sprite_.Take().find("DblClick \"\", -1\n"), std::string::npos);
}

TEST_F(TreeEventsTest, ExpandingAndCollapsingAskTheHandlerWhichMayRefuse) {
  Node* animals = view_->FindNodeByPath("Animals");
  view_->Select(animals);
  sprite_.Take();
  const std::string args = " \"Animals\", \"Animals\", \"a1\", \"\", 0\n";
  struct {
    const char* what;
    std::function<dx::ComPtr<dx::IDXValue>(TreeEvent)> answer;
    bool refused;
  } answers[] = {
      {"TRUE", [](TreeEvent) { return Integer(1); }, true},
      {"any other integer", [](TreeEvent) { return Integer(7); }, true},
      {"no answer", nullptr, false},
      {"a void value", [](TreeEvent) { return dx::TDXValue::New(); }, false},
      {"FALSE", [](TreeEvent) { return Integer(0); }, false},
      {"a string", [](TreeEvent) { return String("1"); }, false},
  };
  for (const auto& a : answers) {
    sprite_.answer = a.answer;
    Key(VK_RIGHT);  // the user expands
    EXPECT_EQ(animals->Expanded(), !a.refused) << a.what;
    EXPECT_EQ(sprite_.Take(), a.refused ? "NodeExpanding" + args : "NodeExpanding" + args + "NodeExpanded" + args)
        << a.what;
    if (!animals->Expanded()) continue;
    Key(VK_LEFT);  // and collapses
    // Only answers that let the expand go ahead get here: the same answer lets the collapse go.
    EXPECT_FALSE(animals->Expanded()) << a.what;
    EXPECT_EQ(sprite_.Take(), "NodeCollapsing" + args + "NodeCollapsed" + args) << a.what;
  }
  // A collapse refused.
  sprite_.answer = nullptr;
  Key(VK_RIGHT);
  sprite_.answer = [](TreeEvent e) { return Integer(e == TreeEvent::kNodeCollapsing); };
  sprite_.Take();
  Key(VK_LEFT);
  EXPECT_TRUE(animals->Expanded());
  EXPECT_EQ(sprite_.Take(), "NodeCollapsing" + args);
  // The methods expand and collapse without events, as the control does for its own changes.
  EXPECT_EQ(Call("FullCollapse"), "<Void>");
  EXPECT_EQ(Call("ExpandNode", {"Animals", 1}), "1");
  EXPECT_EQ(sprite_.Take(), "");
}

TEST_F(TreeEventsTest, NodeEditedChecksTheNodesRealSiblingsAndTakesTheHandlersText) {
  // Two homonymous parents: only the edited node's own siblings count.
  Call("BuildFromText", {"{\nText = X\n{\nText = B\n}\n}\n{\nText = X\n{\nText = C\n}\n}\n"});
  struct {
    int32_t index;
    const char* typed;
    std::function<dx::ComPtr<dx::IDXValue>(TreeEvent)> answer;
    const char* calls;
    const char* after;  // the node's text afterwards
  } edits[] = {
      {1, "Dogs", nullptr, "NodeEdited \"Cats\", \"Cats\", \"Animals\\Cats\", \"\", \"\", 1\n", "Cats"},
      {1, "Lynx", nullptr, "NodeEdited \"Lynx\", \"Cats\", \"Animals\\Cats\", \"\", \"\", 1\n", "Lynx"},
      {1, "Puma", [](TreeEvent) { return String("Lions"); },
       "NodeEdited \"Puma\", \"Lynx\", \"Animals\\Lynx\", \"\", \"\", 1\n", "Lions"},
      {1, "Dogs", [](TreeEvent) { return String("Dogs"); },  // the handler's text is not checked
       "NodeEdited \"Lions\", \"Lions\", \"Animals\\Lions\", \"\", \"\", 1\n", "Dogs"},
      {5, "Pear", [](TreeEvent) { return String(""); }, "NodeEdited \"Pear\", \"Fruit\", \"Fruit\", \"\", \"\", 5\n",
       "Pear"},
      {5, "Plum", [](TreeEvent) { return Integer(0); }, "NodeEdited \"Plum\", \"Pear\", \"Pear\", \"\", \"\", 5\n",
       "Plum"},
      // The second X's C: the path X\B names the first X's child, which is no sibling of C.
      {9, "B", nullptr, "NodeEdited \"B\", \"C\", \"X\\C\", \"\", \"\", 9\n", "B"},
  };
  // Shown and focused first: the edit box neither expands nor selects anything then.
  Call("FullExpand");
  view_->Select(view_->FindNodeByPath("Animals"));
  SetFocus(view_->Window());
  for (const auto& e : edits) {
    sprite_.answer = e.answer;
    sprite_.Take();
    ASSERT_TRUE(EditTo(view_->NodeByIndex(e.index), e.typed)) << e.index;
    EXPECT_EQ(sprite_.Take(), e.calls) << e.index;
    EXPECT_EQ(Call("GetNodeTextAt", {e.index}), std::string("\"") + e.after + "\"") << e.index;
  }
  // The second X's node B, though the path X\B names the first X's child.
  EXPECT_EQ(ModelOutline(view_->Nodes()), "Animals(Dogs(Tiger,Lion),Dogs),Plum,X(B),X(B)");
  // A read-only tree refuses editing, also through EditNode.
  sprite_.readOnly = true;
  EXPECT_EQ(view_->EditLabel(view_->FindNodeByPath("Plum")), nullptr);
  EXPECT_EQ(Call("EditNode", {"Plum"}), "<Void>");
  EXPECT_EQ(FindWindowExA(view_->Window(), nullptr, "Edit", nullptr), nullptr);
  sprite_.readOnly = false;
  EXPECT_EQ(Call("EditNode", {"Plum"}), "<Void>");
  EXPECT_NE(FindWindowExA(view_->Window(), nullptr, "Edit", nullptr), nullptr);
  SendMessageA(view_->Window(), TVM_ENDEDITLABELNOW, TRUE, 0);
}

TEST_F(TreeEventsTest, ACheckBoxClickRaisesMouseUpThenCheckChangeWithTheNewState) {
  view_->SetCheckBoxMode(true);
  EXPECT_EQ(Call("SetChecked", {5, 1}), "<Void>");
  EXPECT_EQ(Call("SetChecked", {5, 0}), "<Void>");
  sprite_.Take();  // the methods raise no CheckChange
  EXPECT_EQ(sprite_.Take(), "");
  POINT box{-1, -1};
  const POINT middle = Middle("Fruit");
  for (int x = 0; x < middle.x; ++x) {
    UINT flags = 0;
    if (view_->NodeAt(x, middle.y, &flags) && (flags & TVHT_ONITEMSTATEICON)) {
      box = {x + 2, middle.y};
      break;
    }
  }
  ASSERT_GE(box.x, 0);
  view_->Select(view_->FindNodeByPath("Animals"));
  sprite_.Take();
  Click(box, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  const std::string at = Cursor(box);
  // The box's node is selected when the click has been handled, just before CheckChange.
  EXPECT_EQ(sprite_.Take(), "MouseDown 0, " + at + ", \"Fruit\", \"Fruit\", 5\n"
                            "MouseUp 0, " + at + ", \"Fruit\", \"Fruit\", 5\n"
                            "NodeSelected \"Fruit\", \"Fruit\", \"\", \"\", 5\n"
                            "CheckChange \"Fruit\", \"Fruit\", 1, \"\", \"\", 5\n");
  EXPECT_EQ(Call("GetChecked", {5}), "1");
  Click(box, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  EXPECT_NE(sprite_.Take().find("CheckChange \"Fruit\", \"Fruit\", 0,"), std::string::npos);
}

TEST_F(TreeEventsTest, InEditModeOnlyTheEditingExpandingAndDragEventsAreRaised) {
  sprite_.editMode = true;
  view_->SetCheckBoxMode(true);
  Click(Middle("Fruit"), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Click(Middle("Fruit"), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
  view_->Select(view_->FindNodeByPath("Animals"));
  Key(VK_RIGHT);
  Key(VK_LEFT);
  ASSERT_TRUE(EditTo("Animals", "Fauna"));
  events_->StartDrag();
  EXPECT_TRUE(view_->dragging);
  events_->EndDrag();
  const std::string calls = sprite_.Take();
  EXPECT_EQ(calls.find("MouseDown"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("MouseUp"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("NodeSelected"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("NodeExpanded"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("NodeCollapsed"), std::string::npos) << calls;
  for (const char* raised : {"DblClick \"Fruit\", 5\n", "NodeExpanding \"Animals\"", "NodeCollapsing \"Animals\"",
                             "NodeEdited \"Fauna\", \"Animals\"", "StartDrag \"Fauna\"\n", "EndDrag\n"})
    EXPECT_NE(calls.find(raised), std::string::npos) << raised << " in\n" << calls;
  // The release ends the drag state in either mode.
  Click({5, 400}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  EXPECT_FALSE(view_->dragging);
}

TEST_F(TreeEventsTest, OnlyTheUsersSelectionsAreReported) {
  EXPECT_EQ(Call("SetSelectionList", {R"(["Fruit"])"}), "1");
  EXPECT_EQ(sprite_.Take(), "NodeSelected \"Fruit\", \"Fruit\", \"\", \"\", 5\n");
  // Moving or deleting the selected node, and clearing the tree, select nothing else.
  EXPECT_EQ(Call("MoveNode", {"Fruit", "Animals"}), "1");
  EXPECT_EQ(Call("SetSelectionList", {R"(["Animals\Cats"])"}), "1");
  sprite_.Take();
  EXPECT_EQ(Call("MoveAboveBrother", {"Animals\\Cats", "Animals"}), "1");
  EXPECT_EQ(Call("DeleteNode", {"Animals\\Dogs"}), "<Void>");
  EXPECT_EQ(Call("ClearTree"), "<Void>");
  EXPECT_EQ(sprite_.Take(), "");
}

// A handler that deletes the node, clears the tree or ends the sprite while its event is under
// way: what comes after is skipped and the control's action refused.
TEST_F(TreeEventsTest, AHandlerMayDeleteTheNodeClearTheTreeOrEndTheEvents) {
  Node* animals = view_->FindNodeByPath("Animals");
  view_->Select(animals);
  sprite_.Take();
  sprite_.answer = [&](TreeEvent e) {
    if (e == TreeEvent::kNodeExpanding) Call("DeleteNode", {"Animals"});
    return Integer(0);  // "go ahead", for a node that is no more
  };
  // What the control is answered.
  const auto expanding = view_->events.expanding;
  std::vector<bool> refusals;
  view_->events.expanding = [&](Node* node, bool expand) {
    refusals.push_back(expanding(node, expand));
    return refusals.back();
  };
  Key(VK_RIGHT);
  EXPECT_EQ(refusals, std::vector<bool>{true});
  view_->events.expanding = expanding;
  EXPECT_EQ(ControlOutline(), "Fruit");
  EXPECT_EQ(sprite_.Take(), "NodeExpanding \"Animals\", \"Animals\", \"a1\", \"\", 0\n");

  // Editing: the edited node goes.
  sprite_.answer = [&](TreeEvent e) {
    if (e == TreeEvent::kNodeEdited) Call("ClearTree");
    return String("Renamed");
  };
  ASSERT_TRUE(EditTo("Fruit", "Apple"));
  EXPECT_EQ(Call("CountNode"), "0");

  // A click whose handlers clear the tree at every step.
  LoadZoo();
  for (TreeEvent clearing : {TreeEvent::kMouseDown, TreeEvent::kNodeSelected, TreeEvent::kMouseUp}) {
    sprite_.answer = [&, clearing](TreeEvent e) {
      if (e == clearing) Call("ClearTree");
      return dx::ComPtr<dx::IDXValue>();
    };
    view_->Nodes().Clear();
    LoadZoo();
    view_->SetCheckBoxMode(true);
    Sleep(GetDoubleClickTime() + 50);  // a click, not the second of a double click
    Click(Middle("Fruit"), MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(Call("CountNode"), "0") << tavix::TreeEventName(clearing);
  }
  sprite_.rightClickSelect = true;
  sprite_.answer = [&](TreeEvent e) {
    if (e == TreeEvent::kNodeSelected) Call("DeleteNode", {"Fruit"});
    return dx::ComPtr<dx::IDXValue>();
  };
  LoadZoo();
  sprite_.Take();
  Click(Middle("Fruit"), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  EXPECT_NE(sprite_.Take().find("MouseUp 1, " ), std::string::npos);
  EXPECT_EQ(Call("PathExists", {"Fruit"}), "0");

  // The events themselves end inside a handler (the sprite goes): the expansion is refused and
  // nothing of the gone object is used.
  sprite_.rightClickSelect = false;
  sprite_.answer = [&](TreeEvent e) {
    if (e == TreeEvent::kNodeExpanding) events_.reset();
    return Integer(0);
  };
  view_->Select(view_->FindNodeByPath("Animals"));
  Key(VK_RIGHT);
  EXPECT_FALSE(events_);
  EXPECT_FALSE(view_->FindNodeByPath("Animals")->Expanded());
}

}  // namespace
}  // namespace tree_testing
