/*
 * Records what two tree views report during a drag as lines of text, and plays the mouse that
 * drives it. Both views sit side by side in one window shared by the suite, and their recorders
 * are given the same record, so lines from the two sides stand in the order they happened. A drag
 * is played as PressAndPull, then MoveTo, then Release; the last two send to whichever window
 * holds the mouse capture, and Release uses the point MoveTo left in last_.
 */
#include "TreeDragFixture.h"

#include <cstring>

#include "TreeControlFixture.h"
#include "TreeFixture.h"

namespace tree_testing {

// The first recorder gives lines such as "1 StartDrag(Cats)"; several arguments are parted by a
// comma and a space.
void DragRecorder::Add(const std::string& event, const std::vector<std::string>& args) {
  std::string line = name_ + " " + event + "(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
  record_.push_back(line + ")");
}

// Has to run before a drag starts, as StartDrag uses the view kept here. The handlers point back
// to this recorder, so it must outlive the view's events.
void DragRecorder::Connect(tavix::TBTreeView& view) {
  view_ = &view;
  view.events.selected = [this](tavix::Node* node) { Add("NodeSelected", {node->Text()}); };
  view.events.expanding = [this](tavix::Node* node, bool expand) {
    Add(expand ? "NodeExpanding" : "NodeCollapsing", {node->Text()});
    return refuseExpanding;
  };
  view.events.expanded = [this](tavix::Node* node, bool expanded) {
    Add(expanded ? "NodeExpanded" : "NodeCollapsed", {node->Text()});
  };
}

dx::ComPtr<dx::IDXValue> DragRecorder::Raise(tavix::TreeDragEvent event, dx::IDXArgList* args) {
  std::vector<std::string> texts;
  for (int32_t i = 0; i < args->Count(); ++i) texts.push_back(args->Item(i)->GetString());
  Add(tavix::TreeDragEventName(event), texts);
  // The hook runs after the line is recorded, so whatever it causes is listed after the drag-over
  // itself.
  if (event == tavix::TreeDragEvent::kDragOver && onDragOver) onDragOver();
  return nullptr;
}

void DragRecorder::StartDrag() {
  view_->dragging = true;
  const tavix::Node* selected = view_->Nodes().Selected();
  Add("StartDrag", {selected ? selected->Text() : ""});
}

void DragRecorder::EndDrag() { Add("EndDrag", {}); }

HWND TreeDragTest::window_ = nullptr;

void TreeDragTest::SetUpTestSuite() {
  // Topmost, so that the point under the cursor is ours whatever else the session shows.
  window_ = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "drag test", WS_POPUP | WS_VISIBLE, 200, 100, 720, 460, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
  // Real keys and clicks go to the foreground window.
  SetForegroundWindow(window_);
}

void TreeDragTest::TearDownTestSuite() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
  Pump();
}

void TreeDragTest::SetUp() {
  ASSERT_TRUE(window_);
  for (int n = 0; n < 2; ++n) {
    Side& side = sides_[n];
    // The views are 340 wide with a gap of 20: the first spans 0 to 340, the second 360 to 700.
    side.view = std::make_unique<tavix::TBTreeView>(window_, RECT{n * 360, 0, n * 360 + 340, 440});
    ASSERT_TRUE(side.view->Ok());
    side.recorder = std::make_unique<DragRecorder>(std::to_string(n + 1), record_);
    side.recorder->Connect(*side.view);
    side.site = std::make_unique<tavix::TreeDragSite>(*side.view, *side.recorder);
  }
  Pump();
}

void TreeDragTest::TearDown() {
  EXPECT_FALSE(tavix::tree_drag::Active());
  // Ends a drag the test left running while the views and sites still exist, so the next test
  // starts without one.
  if (tavix::tree_drag::Active()) tavix::tree_drag::Cancel();
  for (Side& side : sides_) {
    // The site was built on the view and the recorder, and the view's handlers point to the
    // recorder, so they go in that order.
    side.site.reset();
    side.view.reset();
    side.recorder.reset();
  }
  Pump();
}

void TreeDragTest::Pump() { PumpWaiting(); }

void TreeDragTest::Fill(int n, const std::string& outline, uint8_t typeDragDrop) {
  tavix::BuildOutline(View(n).Nodes(), outline);
  View(n).SetTypeDragDrop(typeDragDrop);
  View(n).Nodes().ExpandAll(true);
  Pump();
}

std::string TreeDragTest::Outline(int n) { return sides_[n].view ? ModelOutline(View(n).Nodes()) : "(gone)"; }

POINT TreeDragTest::PointOf(int n, const std::string& path) {
  Pump();  // the control lays its items out again once redraw is back on
  const tavix::Node* node = View(n).FindNodeByPath(path);
  EXPECT_TRUE(node) << path;
  // After the failed check the caller gets the point (0, 0).
  if (!node) return {};
  RECT rect = {};
  const HTREEITEM item = View(n).ItemOf(node);
  std::memcpy(&rect, &item, sizeof item);  // the message takes the item in the rectangle
  SendMessageA(View(n).Window(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
  return {rect.left + 4, (rect.top + rect.bottom) / 2};
}

POINT TreeDragTest::EmptyPoint(int n) {
  RECT client = {};
  GetClientRect(View(n).Window(), &client);
  return {40, client.bottom - 40};
}

void TreeDragTest::PressAndPull(int n, const std::string& path) {
  const POINT at = PointOf(n, path);
  HWND tree = View(n).Window();
  // The control's drag detection reads the moves queued for it while the button is down.
  PostMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x + 20, at.y + 3));
  // Sent, not posted: the call works through the queued move before it returns.
  SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  Pump();
}

void TreeDragTest::MoveTo(int n, POINT at) {
  ClientToScreen(View(n).Window(), &at);
  last_ = at;
  // The capture may belong to the other side's window, so the point is converted to its
  // coordinates by way of the screen.
  HWND capture = GetCapture();
  ASSERT_TRUE(capture);
  POINT local = at;
  ScreenToClient(capture, &local);
  PostMessageA(capture, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(local.x, local.y));
  Pump();
}

void TreeDragTest::Release() {
  HWND capture = GetCapture();
  ASSERT_TRUE(capture);
  // Kept in screen coordinates by MoveTo, which therefore has to come first.
  POINT local = last_;
  ScreenToClient(capture, &local);
  PostMessageA(capture, WM_LBUTTONUP, 0, MAKELPARAM(local.x, local.y));
  Pump();
}

}  // namespace tree_testing
