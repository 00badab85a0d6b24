// One tree's side of dragging: the answer to a drag over it and what a drop onto it does.
#include "TreeDrag.h"

#include <optional>

#include "DXArgList.h"
#include "DXClass.h"
#include "TreeDrop.h"

namespace tavix {
namespace {

void AddNode(dx::IDXArgList* args, const Node* node) {
  args->AddString(node ? node->Text() : std::string());
  args->AddString(node ? Tree::NodePath(node) : std::string());
}

}  // namespace

// Without an owner Body runs with nothing held. With one, it is skipped when the scope does not
// open, and DragOver then answers false.
template <class F>
void TreeDragSite::Held(F&& body) {
  std::optional<dx::DXCallScope> held;
  if (dx::TDXClass* owner = sink_.Owner()) held.emplace(owner);
  if (!held || held->Open()) body();
}

const char* TreeDragEventName(TreeDragEvent event) { return event == TreeDragEvent::kDragOver ? "DragOver" : "DragDrop"; }

bool TreeDragSite::DragOver(TreeDragSite& source, int x, int y) {
  bool answer = false;
  Held([&] { answer = DragOverHeld(source, x, y); });
  return answer;
}

bool TreeDragSite::DragOverHeld(TreeDragSite& source, int x, int y) {
  if (sink_.EditMode()) return false;
  const auto accepted = [this] { return view_.acceptDrop && view_.TypeDragDrop() != 0; };
  Node* target = view_.NodeAt(x, y);
  // One event per change of node: moving about on the same node, or coming in while an event is
  // under way, only repeats the current answer.
  if (target == lastTarget_ || !idle_) return accepted();
  const std::shared_ptr<bool> alive = alive_;
  bool answer = false;
  {
    // Idle again on every way out, so that no later drag over this tree is ignored.
    struct Busy {
      TreeDragSite* site;
      const std::shared_ptr<bool>& alive;
      ~Busy() {
        if (*alive) site->idle_ = true, site->held_ = nullptr;
      }
    } busy{this, alive};
    idle_ = false;
    held_ = target;
    const auto args = dx::TDXArgList::New();
    AddNode(args.Get(), source.view_.Nodes().Selected());
    AddNode(args.Get(), target);
    if (target && target->HasChildren() && !target->Expanded()) Open(target);
    if (!*alive) return false;
    sink_.Raise(TreeDragEvent::kDragOver, args.Get());
    if (!*alive) return false;
    answer = accepted();
    ScrollNear(y);
    // A target the handlers deleted is no target to compare with.
    lastTarget_ = held_;
  }
  // This stands after the block because Busy has made the tree idle again by now. The pending drop
  // is taken out first, so that whatever Drop sets off finds none waiting.
  if (pendingDrop_) {
    const std::unique_ptr<PendingDrop> pending = std::move(pendingDrop_);
    // The raw source pointer is used only when its flag still exists and is true, as that tree may
    // have gone during the handler.
    const std::shared_ptr<bool> sourceAlive = pending->sourceAlive.lock();
    if (sourceAlive && *sourceAlive) Drop(*pending->source, pending->x, pending->y);
  }
  return answer;
}

void TreeDragSite::Open(Node* target) {
  const std::shared_ptr<bool> alive = alive_;
  // Copies: a handler may connect other handlers meanwhile.
  const auto expanding = view_.events.expanding;
  if (expanding && expanding(target, true)) return;
  // Removing clears held_ when the target is deleted, so the comparison also tells that the target
  // still exists; the handler may have opened it by itself.
  if (!*alive || held_ != target || target->Expanded()) return;
  view_.Nodes().Expand(target, true, false);
  const auto expanded = view_.events.expanded;
  if (expanded && target->Expanded()) expanded(target, true);
}

void TreeDragSite::ScrollNear(int y) {
  // Bands of 10 pixels along the bottom and the top edge of the tree.
  RECT bounds = {};
  GetWindowRect(view_.Window(), &bounds);
  // In a window 200 pixels high, y from 191 on scrolls one line down, and y up to 9 scrolls one
  // line up.
  if (y > bounds.bottom - bounds.top - 10) SendMessageA(view_.Window(), WM_VSCROLL, SB_LINEDOWN, 0);
  if (y < 10) SendMessageA(view_.Window(), WM_VSCROLL, SB_LINEUP, 0);
}

void TreeDragSite::DragDrop(TreeDragSite& source, int x, int y) {
  Held([&] { DragDropHeld(source, x, y); });
}

void TreeDragSite::DragDropHeld(TreeDragSite& source, int x, int y) {
  TBTreeView& from = source.view_;
  if (!from.acceptDrop || from.TypeDragDrop() == 0) {
    from.dragging = false;
    return;
  }
  // Moving nodes now would change the tree under the DragOver further up the stack, so
  // DragOverHeld runs the stored drop at its end. A later drop replaces an earlier one.
  if (!idle_) {
    pendingDrop_.reset(new PendingDrop{source.alive_, &source, x, y});
    return;
  }
  Drop(source, x, y);
}

void TreeDragSite::Drop(TreeDragSite& source, int x, int y) {
  TBTreeView& from = source.view_;
  Node* dragged = from.Nodes().Selected();
  if (!dragged) {
    from.dragging = false;
    return;
  }
  Node* target = view_.NodeAt(x, y);
  const auto args = dx::TDXArgList::New();
  // Text and path are taken before the move, which deletes this node.
  AddNode(args.Get(), dragged);
  if (const uint8_t type = view_.TypeDragDrop()) {
    const bool inside = &source == this;
    if (inside && DropRefusedInside(dragged, target)) return;
    const DropPlace place = DropPlaceFor(type, target);
    Tree& tree = view_.Nodes();
    bool moved;
    if (inside) {
      TreeUpdate update(tree);
      // The move is a copy and then a delete, so a copy that fails leaves the dragged node where
      // it was.
      moved = tree.CopySubtree(place.parent, dragged, place.before) != nullptr;
      if (moved) tree.Delete(dragged);
    } else {
      moved = CopySubtreeAcross(tree, place, dragged,
                                [&from](const Node* n) { return from.GetNodeCheckState(n) == 1; }) != nullptr;
      if (moved) from.Nodes().Delete(dragged);
    }
    if (!moved) return;
    // From here on accepted() answers no until acceptDrop is set again.
    view_.acceptDrop = false;
    from.dragging = false;
  }
  AddNode(args.Get(), target);
  sink_.Raise(TreeDragEvent::kDragDrop, args.Get());
}

void TreeDragSite::Removing(const Node* root) {
  // A null root stands for the whole tree. With root A and held_ on its child B, held_ becomes
  // null: Open then stops, and lastTarget_ ends up null too.
  const auto goes = [root](const Node* n) { return n && (!root || n == root || Tree::IsAncestor(root, n)); };
  if (goes(lastTarget_)) lastTarget_ = nullptr;
  if (goes(held_)) held_ = nullptr;
}

}  // namespace tavix
