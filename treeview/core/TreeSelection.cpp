// The selection: one focused node and the selected nodes in selection order, changed the way
// plain, Control and Shift clicks change them.
#include <algorithm>

#include "Tree.h"

namespace tavix {

void Tree::SetMultiSelect(bool on) {
  multiSelect_ = on;
  if (on || selections_.size() < 2) return;
  // Back to one selected node: the focused one.
  Node* keep = caret_;
  SelectModel(nullptr, SelectHow::kPlain);
  if (keep) SelectModel(keep, SelectHow::kPlain);
}

void Tree::SetSelected(Node* n, bool on) {
  if (n->selected_ == on) return;
  n->selected_ = on;
  if (on) selections_.push_back(n);
  else selections_.erase(std::find(selections_.begin(), selections_.end(), n));
  if (backend_) backend_->Changed(n, TreeBackend::kSelection);
}

void Tree::SelectShownRange(Node* from, Node* to) {
  if (AbsoluteIndex(to) < AbsoluteIndex(from)) std::swap(from, to);
  const int32_t last = AbsoluteIndex(to);
  std::vector<Node*> range;
  // Shown nodes only: the children of a collapsed node are passed over.
  for (Node* n = from; n && AbsoluteIndex(n) <= last;) {
    range.push_back(n);
    if (n->expanded_ && n->first_) {
      n = n->first_;
      continue;
    }
    while (n && n->parent_ && !n->next_) n = n->parent_;
    n = n && n->parent_ ? n->next_ : nullptr;
  }
  for (Node* n : std::vector<Node*>(selections_)) SetSelected(n, false);
  for (Node* n : range) SetSelected(n, true);
}

void Tree::SelectModel(Node* node, SelectHow how) {
  if (!multiSelect_ || !node) how = SelectHow::kPlain;
  if (how == SelectHow::kShift && !anchor_) how = SelectHow::kPlain;
  switch (how) {
    case SelectHow::kControl:
      SetSelected(node, !node->selected_);
      anchor_ = node;
      break;
    case SelectHow::kShift:
      SelectShownRange(anchor_, node);
      break;
    case SelectHow::kPlain:
      anchor_ = node;
      if (multiSelect_ && node && node->selected_) {
        // A plain click on a selected node brings it to the front; the others stay.
        selections_.erase(std::find(selections_.begin(), selections_.end(), node));
        selections_.insert(selections_.begin(), node);
        break;
      }
      while (!selections_.empty()) SetSelected(selections_.back(), false);
      if (node) SetSelected(node, true);
      break;
  }
  caret_ = node;
}

}  // namespace tavix
