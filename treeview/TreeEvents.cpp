/*
 * Turns the tree control's callbacks into calls of the sprite's script handlers, which all go
 * through Raise. The constructor fills view_.events, and a method reads its node into an argument
 * list before it raises the event, since the node may be gone afterwards. Code that goes on after
 * a handler keeps its own copy of state_, tests alive before it touches this object, and then asks
 * a HeldNode for the node again. Button messages enter at Mouse, which hands them to DblClick,
 * MouseDown or MouseUp.
 */
#include "TreeEvents.h"

#include "DXArgList.h"

namespace tavix {
namespace {

// Indexed by the value of TreeEvent, so both lists must keep the same order: kDblClick is 7 and
// picks the eighth name.
const char* const kEventNames[] = {"NodeSelected", "NodeExpanded", "NodeCollapsed", "MouseDown",
                                   "MouseUp",      "StartDrag",    "EndDrag",       "DblClick",
                                   "CheckChange",  "NodeEdited",   "NodeExpanding", "NodeCollapsing"};

// A node held across a handler, by its item too: the node is still there when the control's
// item still maps to it.
class HeldNode {
 public:
  // The item is asked for while the node is surely there. Get only compares pointers and never
  // reads the node, but it does use the view, so callers test state->alive first.
  HeldNode(TBTreeView& view, Node* node) : view_(view), node_(node), item_(node ? view.ItemOf(node) : nullptr) {}
  Node* Get() const { return node_ && view_.NodeFromItem(item_) == node_ ? node_ : nullptr; }

 private:
  TBTreeView& view_;
  Node* node_;
  HTREEITEM item_;
};

// Lingo's button numbers: 0 left, 1 right, 2 middle.
struct ButtonMessage {
  UINT message;
  int32_t button;
  enum { kDown, kUp, kDouble } what;
};
const ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, 0, ButtonMessage::kDown},   {WM_RBUTTONDOWN, 1, ButtonMessage::kDown},
    {WM_MBUTTONDOWN, 2, ButtonMessage::kDown},   {WM_LBUTTONUP, 0, ButtonMessage::kUp},
    {WM_RBUTTONUP, 1, ButtonMessage::kUp},       {WM_MBUTTONUP, 2, ButtonMessage::kUp},
    {WM_LBUTTONDBLCLK, 0, ButtonMessage::kDouble}, {WM_RBUTTONDBLCLK, 1, ButtonMessage::kDouble},
    {WM_MBUTTONDBLCLK, 2, ButtonMessage::kDouble},
};

}  // namespace

const char* TreeEventName(TreeEvent event) { return kEventNames[static_cast<int>(event)]; }

TreeSpriteEvents::TreeSpriteEvents(TBTreeView& view, TreeEventSink& sink) : view_(view), sink_(sink) {
  TreeEvents& events = view_.events;
  events.selected = [this](Node* node) { Selected(node); };
  events.expanding = [this](Node* node, bool expand) { return Expanding(node, expand); };
  events.expanded = [this](Node* node, bool expanded) { Expanded(node, expanded); };
  events.checkChange = [this](Node* node) { CheckChange(node); };
  // True means that the tree is not read-only; in expanding, by contrast, true refuses.
  events.editing = [this](Node*) { return !sink_.ReadOnly(); };
  events.edited = [this](Node* node, std::string& text) { Edited(node, text); };
  events.mouse = [this](UINT message, int x, int y) { Mouse(message, x, y); };
}

TreeSpriteEvents::~TreeSpriteEvents() {
  state_->alive = false;
  view_.events = TreeEvents();
}

dx::ComPtr<dx::IDXValue> TreeSpriteEvents::Raise(TreeEvent event, dx::IDXArgList* args) {
  // The local copy keeps the counter in memory when the handler ends this object, so the decrement
  // still has somewhere to go. Events nest: one raised from within a handler takes depth from 1 to
  // 2 and back.
  const std::shared_ptr<State> state = state_;
  ++state->depth;
  dx::ComPtr<dx::IDXValue> answer = sink_.Raise(event, args);
  --state->depth;
  return answer;
}

void TreeSpriteEvents::AddNodeArgs(dx::IDXArgList* args, Node* node, bool withRecord) {
  args->AddString(node->Text());
  args->AddString(Tree::NodePath(node));
  if (withRecord) {
    view_.Nodes().GiveRecord(node);
    args->AddString(node->Record()->name);
    args->AddString(node->Record()->tag);
  }
  args->AddInteger(view_.Nodes().AbsoluteIndex(node));
}

void TreeSpriteEvents::AddPlaceArgs(dx::IDXArgList* args, Node* node) {
  if (node) {
    AddNodeArgs(args, node, false);
    return;
  }
  args->AddString("");
  args->AddString("");
  args->AddInteger(-1);
}

void TreeSpriteEvents::Selected(Node* node) {
  if (sink_.EditMode()) return;
  const auto args = dx::TDXArgList::New();
  AddNodeArgs(args.Get(), node, true);
  Raise(TreeEvent::kNodeSelected, args.Get());
}

void TreeSpriteEvents::Expanded(Node* node, bool expanded) {
  if (sink_.EditMode()) return;
  const auto args = dx::TDXArgList::New();
  AddNodeArgs(args.Get(), node, true);
  Raise(expanded ? TreeEvent::kNodeExpanded : TreeEvent::kNodeCollapsed, args.Get());
}

bool TreeSpriteEvents::Expanding(Node* node, bool expand) {
  const auto args = dx::TDXArgList::New();
  AddNodeArgs(args.Get(), node, true);
  const std::shared_ptr<State> state = state_;
  const HeldNode held(view_, node);
  const dx::ComPtr<dx::IDXValue> answer = Raise(expand ? TreeEvent::kNodeExpanding : TreeEvent::kNodeCollapsing, args.Get());
  // Refused as well when the node, the tree or the sprite went meanwhile.
  if (!state->alive || !held.Get()) return true;
  // No answer lets the node open or close; only an answer that reads as true refuses.
  return answer && answer->GetBoolean();
}

void TreeSpriteEvents::CheckChange(Node* node) {
  if (sink_.EditMode()) return;
  const auto args = dx::TDXArgList::New();
  // The check state sits between path and name, so AddNodeArgs cannot build this list. Any state
  // other than 1 goes out as 0.
  args->AddString(node->Text());
  args->AddString(Tree::NodePath(node));
  args->AddInteger(view_.GetNodeCheckState(node) == 1 ? 1 : 0);
  view_.Nodes().GiveRecord(node);
  args->AddString(node->Record()->name);
  args->AddString(node->Record()->tag);
  args->AddInteger(view_.Nodes().AbsoluteIndex(node));
  Raise(TreeEvent::kCheckChange, args.Get());
}

void TreeSpriteEvents::Edited(Node* node, std::string& text) {
  // A text that one of the node's own siblings has (or the node itself) goes back to the old one.
  const Node* parent = node->Parent();
  // A top-level node has no parent, so its siblings start at the tree's first node. With siblings
  // "a" and "b", renaming "b" to "a" gives "b" again.
  for (Node* sibling = parent ? parent->FirstChild() : view_.Nodes().First(); sibling; sibling = sibling->NextSibling())
    if (sibling->Text() == text) {
      text = node->Text();
      break;
    }
  const auto args = dx::TDXArgList::New();
  // The text about to be taken comes first; AddNodeArgs then adds the one the node still has.
  args->AddString(text);
  AddNodeArgs(args.Get(), node, true);
  const std::shared_ptr<State> state = state_;
  const dx::ComPtr<dx::IDXValue> answer = Raise(TreeEvent::kNodeEdited, args.Get());
  if (!state->alive || !answer) return;
  const std::string given = answer->GetString();
  // An empty answer keeps the text as it stands.
  if (!given.empty()) text = given;
}

void TreeSpriteEvents::Mouse(UINT message, int x, int y) {
  for (const ButtonMessage& entry : kButtonMessages) {
    if (entry.message != message) continue;
    const std::shared_ptr<State> state = state_;
    // Windows sends a double-click message in place of the second button-down. The left button
    // therefore raises DblClick and then MouseDown, while the other two raise MouseDown alone, so
    // the second press is reported too.
    if (entry.what == ButtonMessage::kDouble && entry.button == 0) {
      DblClick();
      if (!state->alive) return;
    }
    if (entry.what == ButtonMessage::kUp) MouseUp(entry.button, x, y);
    else MouseDown(entry.button, x, y);
    return;
  }
}

Node* TreeSpriteEvents::NodeAtCursor(POINT& at) {
  GetCursorPos(&at);
  ScreenToClient(view_.Window(), &at);
  return view_.NodeAt(at.x, at.y);
}

void TreeSpriteEvents::MouseDown(int32_t button, int x, int y) {
  if (sink_.EditMode()) return;
  Node* node = view_.NodeAt(x, y);
  const auto args = dx::TDXArgList::New();
  args->AddInteger(button);
  args->AddInteger(x);
  args->AddInteger(y);
  AddPlaceArgs(args.Get(), node);
  Raise(TreeEvent::kMouseDown, args.Get());
}

void TreeSpriteEvents::MouseUp(int32_t button, int x, int y) {
  const std::shared_ptr<State> state = state_;
  Node* node = nullptr;
  if (!sink_.EditMode()) {
    const auto args = dx::TDXArgList::New();
    args->AddInteger(button);
    POINT at;
    // The event reports where the cursor is now, unlike MouseDown, which reports the message's own
    // point.
    node = NodeAtCursor(at);
    args->AddInteger(at.x);
    args->AddInteger(at.y);
    if (node && button == 1 && sink_.RightClickSelect()) {
      // If the NodeSelected handler deletes the node, Get gives null and MouseUp goes out as for a
      // point with no node.
      const HeldNode held(view_, node);
      view_.Select(node);  // NodeSelected, whose handler may change the tree
      if (!state->alive) return;
      node = held.Get();
    }
    AddPlaceArgs(args.Get(), node);
    const HeldNode held(view_, node);
    Raise(TreeEvent::kMouseUp, args.Get());
    if (!state->alive) return;
    node = held.Get();
  } else {
    node = view_.NodeAt(x, y);
  }
  view_.dragging = false;
  if (!node) return;
  // The check box is looked for where the button went up, not where the cursor is now.
  UINT flags = 0;
  // Reached in edit mode as well, but not when the node was deleted by a handler. The click is
  // posted, so it is dealt with after this button message and not inside it.
  if (Node* hit = view_.NodeAt(x, y, &flags); hit && (flags & TVHT_ONITEMSTATEICON))
    PostMessageA(view_.Window(), WM_TREE_CHECKCLICK, 0, reinterpret_cast<LPARAM>(view_.ItemOf(hit)));
}

void TreeSpriteEvents::DblClick() {
  POINT at;
  Node* node = NodeAtCursor(at);
  const auto args = dx::TDXArgList::New();
  args->AddString(node ? Tree::NodePath(node) : std::string());
  args->AddInteger(node ? view_.Nodes().AbsoluteIndex(node) : -1);
  Raise(TreeEvent::kDblClick, args.Get());
}

void TreeSpriteEvents::StartDrag() {
  // Set before the event, so that the StartDrag handler already finds dragging on.
  view_.dragging = true;
  const auto args = dx::TDXArgList::New();
  Node* selected = view_.Nodes().Selected();
  args->AddString(selected ? selected->Text() : std::string());
  Raise(TreeEvent::kStartDrag, args.Get());
}

void TreeSpriteEvents::EndDrag() {
  const auto args = dx::TDXArgList::New();
  Raise(TreeEvent::kEndDrag, args.Get());
}

}  // namespace tavix
