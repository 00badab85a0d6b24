/*
 * Keeps the nodes in order below a root_ of its own and tells an optional backend_ what changed. A
 * new node is linked, filled in, marked shown and offered to the backend; if that refuses, the
 * node is unlinked and destroyed again. Deleting runs from the view inwards: hide, forget
 * selections, unlink, destroy. Positions and levels are numbered on demand: the first indexed_
 * entries of order_ are valid, edits pull that limit back or repair the entries, and the next
 * question extends it.
 */
#include "Tree.h"

#include <algorithm>

namespace tavix {

// Gives the next node in display order within root's subtree: the first child, else the next
// sibling of the nearest node on the way up that has one. The climb stops at root, so its siblings
// are not entered; a null root lets the walk run to the end of the tree.
Node* Node::NextBelow(const Node* root) const {
  if (first_) return first_;
  for (const Node* n = this; n != root && n->parent_; n = n->parent_)
    if (n->next_) return n->next_;
  return nullptr;
}

Tree::Tree() = default;

Tree::~Tree() {
  // The nodes go before the records they point to.
  Destroy(&root_);
}

// Updates nest: the backend hears only of the outermost pair, so each BeginUpdate needs its
// EndUpdate.
void Tree::BeginUpdate() {
  if (updates_++ == 0 && backend_) backend_->BeginUpdate();
}

void Tree::EndUpdate() {
  if (--updates_ == 0 && backend_) backend_->EndUpdate();
}

void Tree::Linked(const Node* node) {
  // Nothing before the node moved: the index stays good up to the node before it.
  const Node* parent = node->parent_;
  if (indexed_ == 0 || (parent != &root_ && !Indexed(parent))) return;
  const Node* before = node->prev_;
  if (!before) {
    // A first child comes right after its parent: with the parent at 4, positions up to 4 stay
    // valid and indexed_ becomes 5.
    indexed_ = parent == &root_ ? 0 : parent->index_ + 1;
    return;
  }
  if (!Indexed(before)) return;
  while (before->last_) before = before->last_;  // the last of its subtree, just before the node
  // If the previous sibling is at 4 and its last descendant at 7, the new node belongs at 8 and
  // indexed_ is at most 8.
  if (Indexed(before)) indexed_ = std::min(indexed_, before->index_ + 1);
}

// Numbers nodes from the first unnumbered one on, until index is covered, until is reached or the
// tree ends. Display order puts a parent before its children, so the parent's level is ready when
// a child needs it.
void Tree::ExtendOrder(int32_t index, const Node* until) {
  if (order_.size() < static_cast<size_t>(count_)) order_.resize(static_cast<size_t>(count_));
  Node* n = indexed_ == 0 ? root_.first_ : Next(order_[static_cast<size_t>(indexed_ - 1)]);
  for (; n && indexed_ <= index; n = Next(n)) {
    n->index_ = indexed_;
    n->level_ = n->parent_ == &root_ ? 0 : n->parent_->level_ + 1;
    order_[static_cast<size_t>(indexed_++)] = n;
    if (n == until) break;
  }
}

Node* Tree::NodeByIndex(int32_t index) {
  if (index < 0 || index >= count_) return nullptr;
  if (index >= indexed_) ExtendOrder(index, nullptr);
  return order_[static_cast<size_t>(index)];
}

int32_t Tree::AbsoluteIndex(const Node* node) {
  // count_ lies past the last position, so the walk stops at node itself.
  if (!Indexed(node)) ExtendOrder(count_, node);
  return node->index_;
}

int32_t Tree::Level(const Node* node) {
  if (!Indexed(node)) ExtendOrder(count_, node);
  return node->level_;
}

// Small families are scanned. A parent with more than 64 children is scanned while its count of
// searches is below three; after that a text index answers, so a few lookups do not pay for
// building one.
Node* Tree::FindChild(const Node* parent, std::string_view text) const {
  constexpr int32_t kIndexedLength = 64, kSearchesBeforeIndex = 3;
  if (parent->children_ > kIndexedLength) {
    ChildIndex& index = childIndexes_[parent];
    if (index.searches >= kSearchesBeforeIndex) {
      // emplace keeps an entry that is already there, so among equal texts the first child wins,
      // as in the scan.
      if (index.first.empty())
        for (Node* n = parent->first_; n; n = n->next_) index.first.emplace(n->text_, n);
      const auto it = index.first.find(text);
      return it == index.first.end() ? nullptr : it->second;
    }
    ++index.searches;
  }
  Node* found = parent->first_;
  while (found && std::string_view(found->text_) != text) found = found->next_;
  return found;
}

// Follows the path one level at a time: a\b looks for a under the root, then for b under a. Among
// siblings with equal texts only the first is entered, without going back to try the others. A
// path that goes on below a leaf gives null, as does an empty tree.
Node* Tree::FindNodeByPath(const std::string& path) const {
  const Node* parent = &root_;
  size_t start = 0;
  while (parent->first_) {
    const size_t end = std::min(path.find('\\', start), path.size());
    Node* found = FindChild(parent, std::string_view(path).substr(start, end - start));
    if (!found || end == path.size()) return found;
    parent = found;
    start = end + 1;
  }
  return nullptr;
}

// Climbs to collect the nodes, then joins them in reverse. The root has no parent, which ends the
// climb and keeps it out of the path.
std::string Tree::NodePath(const Node* node) {
  std::vector<const Node*> chain;
  size_t size = 0;
  for (const Node* n = node; n && n->parent_; n = n->parent_) {
    chain.push_back(n);
    size += n->text_.size() + 1;
  }
  std::string path;
  path.reserve(size);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '\\';
    path += (*it)->text_;
  }
  return path;
}

bool Tree::IsAncestor(const Node* ancestor, const Node* node) {
  for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

NodeRecord* Tree::NewRecord() {
  records_.emplace_back();
  records_.back().font = controlFont_;
  // The address is kept in a node, so records_ must be a container that does not move its elements
  // when it grows.
  return &records_.back();
}

// Null means that the node had a record already, not a failure.
NodeRecord* Tree::GiveRecord(Node* node) {
  if (node->record_) return nullptr;
  node->record_ = NewRecord();
  return node->record_;
}

// before must be a child of parent, or null to append at the end.
Node* Tree::Link(Node* parent, Node* before) {
  Node* node = pool_.New();
  node->parent_ = parent;
  node->state_ = NewNodeState();
  if (before) {
    node->next_ = before;
    node->prev_ = before->prev_;
    (before->prev_ ? before->prev_->next_ : parent->first_) = node;
    before->prev_ = node;
  } else {
    node->prev_ = parent->last_;
    (parent->last_ ? parent->last_->next_ : parent->first_) = node;
    parent->last_ = node;
  }
  ++parent->children_;
  ++count_;
  Touch(parent);
  Linked(node);
  return node;
}

// Takes the node out of its family but leaves its subtree and its parent_ as they are; count_
// drops only in Destroy.
void Tree::Unlink(Node* node) {
  Moving(node);
  Node* parent = node->parent_;
  (node->prev_ ? node->prev_->next_ : parent->first_) = node->next_;
  (node->next_ ? node->next_->prev_ : parent->last_) = node->prev_;
  node->prev_ = node->next_ = nullptr;
  --parent->children_;
  Touch(parent);
  if (!parent->first_) parent->expanded_ = false;
}

// The node stays under its parent: before must be another child of the same one, or null for the
// end.
void Tree::Relink(Node* node, Node* before) {
  // A leaf that moves inside the valid index takes the nodes between its two places along by
  // one; otherwise every position from the earlier of the two places on changes.
  if (!node->first_ && before && Indexed(node) && Indexed(before)) {
    const int32_t from = node->index_;
    // Taking the node out shifts the later ones down by one: moving 2 in front of 5 puts it at 4,
    // while moving 5 in front of 2 puts it at 2.
    const int32_t to = before->index_ > from ? before->index_ - 1 : before->index_;
    const auto at = [this](int32_t i) { return order_.begin() + i; };
    if (to > from) std::rotate(at(from), at(from + 1), at(to + 1));
    else std::rotate(at(to), at(from), at(from + 1));
    for (int32_t i = std::min(from, to); i <= std::max(from, to); ++i) order_[static_cast<size_t>(i)]->index_ = i;
  } else {
    Moving(node);
    if (before) Moving(before);
  }
  Node* parent = node->parent_;
  (node->prev_ ? node->prev_->next_ : parent->first_) = node->next_;
  (node->next_ ? node->next_->prev_ : parent->last_) = node->prev_;
  node->next_ = before;
  node->prev_ = before ? before->prev_ : parent->last_;
  (node->prev_ ? node->prev_->next_ : parent->first_) = node;
  (before ? before->prev_ : parent->last_) = node;
}

void Tree::Destroy(Node* node) {
  // Collected before anything is freed, because NextBelow reads the links of nodes that would
  // otherwise be gone.
  std::vector<Node*> doomed;
  for (Node* n = node == &root_ ? root_.first_ : node; n; n = n->NextBelow(node == &root_ ? nullptr : node))
    doomed.push_back(n);
  for (Node* n : doomed) {
    Touch(n);
    pool_.Delete(n);
  }
  count_ -= static_cast<int32_t>(doomed.size());
  if (node == &root_) {
    root_.first_ = root_.last_ = nullptr;
    root_.children_ = 0;
    childIndexes_.clear();
    sortIndexes_.clear();
    pool_.Restart();
    indexed_ = 0;
  }
}

// Drops the caret, anchor and selections that point into the subtree, before it is destroyed. A
// node with selected_ set must be in selections_, since what find returns is erased as it is.
void Tree::Forget(Node* node) {
  if (selections_.empty() && !caret_ && !anchor_) return;
  for (Node* n = node; n; n = n->NextBelow(node)) {
    if (n == caret_) caret_ = nullptr;
    if (n == anchor_) anchor_ = nullptr;
    if (n->selected_) selections_.erase(std::find(selections_.begin(), selections_.end(), n));
  }
}

Node* Tree::CreateHidden(Node* parent, Node* before, const std::string& text) {
  Node* node = Link(Place(parent), before);
  node->text_ = text;
  return node;
}

void Tree::MarkShown(Node* root) {
  for (Node* n = root; n; n = n->NextBelow(root)) n->shown_ = true;
}

bool Tree::Show(Node* root) {
  MarkShown(root);
  return !backend_ || backend_->Show({root});
}

// All or nothing: if the backend refuses, each root is destroyed with its subtree and the caller's
// pointers are dead. No root may lie below another, or it would be freed twice.
bool Tree::ShowBatch(const std::vector<Node*>& roots) {
  if (roots.empty()) return true;
  std::vector<Node*> batch = roots;
  std::vector<Node*> parents;
  if (sorted_) {
    // Every parent that got children is sorted once, before anything is shown.
    for (Node* root : roots) {
      parents.push_back(root->parent_);
      for (Node* n = root; n; n = n->NextBelow(root))
        if (n->first_) parents.push_back(n);
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (Node* parent : parents) SortOne(parent);
    // Sorting the families may have moved the roots, so their display order is asked for only now.
    std::sort(batch.begin(), batch.end(),
              [this](Node* a, Node* b) { return AbsoluteIndex(a) < AbsoluteIndex(b); });
  }
  for (Node* root : batch) MarkShown(root);
  if (!backend_) return true;
  TreeUpdate update(*this);
  if (backend_->Show(batch)) return true;
  for (Node* root : batch) {
    Unlink(root);
    Destroy(root);
  }
  return false;
}

Node* Tree::MakeShown(Node* place, Node* before, const std::string& text, int32_t image, int32_t selectedImage) {
  Node* node = Link(place, before);
  node->text_ = text;
  node->image_ = image;
  node->selectedImage_ = selectedImage;
  node->record_ = NewRecord();
  if (!Show(node)) {
    Unlink(node);
    Destroy(node);
    return nullptr;
  }
  return node;
}

Node* Tree::AddChild(Node* parent, const std::string& text, int32_t image, int32_t selectedImage) {
  Node* place = Place(parent);
  if (sorted_) return AddSorted(place, text, image, selectedImage);
  return MakeShown(place, nullptr, text, image, selectedImage);
}

Node* Tree::InsertBefore(Node* sibling, const std::string& text, int32_t image, int32_t selectedImage) {
  // In sorted mode the order decides the place, so sibling only supplies the parent.
  if (sorted_ || !sibling) return AddChild(sibling ? sibling->Parent() : nullptr, text, image, selectedImage);
  return MakeShown(sibling->parent_, sibling, text, image, selectedImage);
}

void Tree::Delete(Node* node) {
  // Comes first, while the node and its links are still there for the backend.
  if (backend_) backend_->Hide(node);
  Forget(node);
  SortIndexKeeper keep(*this, node->parent_);
  if (SortIndex* index = keep.Index()) EraseFrom(*index, node);
  Unlink(node);
  Destroy(node);
}

void Tree::Clear() {
  if (backend_) backend_->HideAll();
  caret_ = anchor_ = nullptr;
  selections_.clear();
  Destroy(&root_);
  records_.clear();
}

void Tree::SetText(Node* node, const std::string& text) {
  if (sorted_ && node->shown_) return RenameSorted(node, text);
  Touch(node->parent_);
  node->text_ = text;
  if (backend_ && node->shown_) backend_->Changed(node, TreeBackend::kText);
}

void Tree::SetImageIndex(Node* node, int32_t image) {
  node->image_ = image;
  if (backend_ && node->shown_) backend_->Changed(node, TreeBackend::kImages);
}

void Tree::SetSelectedIndex(Node* node, int32_t image) {
  node->selectedImage_ = image;
  if (backend_ && node->shown_) backend_->Changed(node, TreeBackend::kImages);
}

void Tree::SetState(Node* node, NodeState state) {
  node->state_ = state;
  if (backend_ && node->shown_) backend_->Changed(node, TreeBackend::kState);
}

void Tree::FontChanged(Node* node) {
  if (backend_ && node->shown_) backend_->Changed(node, TreeBackend::kFont);
}

void Tree::Expand(Node* node, bool expand, bool recurse) {
  TreeUpdate update(*this);
  std::vector<Node*> changed;
  // The nodes still to visit on a stack of our own, in display order: the walk never climbs
  // back up a deep subtree to find its end.
  std::vector<Node*> pending{node};
  while (!pending.empty()) {
    Node* n = pending.back();
    pending.pop_back();
    if (!n->first_) continue;
    if (n->expanded_ != expand) {
      n->expanded_ = expand;
      if (backend_) changed.push_back(n);
    }
    // Children are visited even if n already had the wanted state. Pushed last to first, they come
    // off the stack first to last.
    if (recurse)
      for (Node* c = n->last_; c; c = c->prev_) pending.push_back(c);
  }
  // The view is told deepest first when expanding and top first when collapsing: each node
  // then changes while its ancestors hide it, and the view lays out what shows only once.
  if (expand) std::reverse(changed.begin(), changed.end());
  // For A holding B, both with children, expanding tells B then A, and collapsing A then B.
  // changed stays empty without a backend, so backend_ is not null inside the loop.
  for (Node* n : changed) backend_->Changed(n, TreeBackend::kExpansion);
}

void Tree::ExpandAll(bool expand) {
  TreeUpdate update(*this);
  for (Node* n = root_.first_; n; n = n->next_) Expand(n, expand, true);
}

void Tree::SetCheckBoxMode(bool on) {
  if (on == checkBoxMode_) return;
  checkBoxMode_ = on;
  // Only kNoCheckBox is replaced, so a node that already has another state keeps it. Switching the
  // mode off leaves the states as they are.
  if (on)
    for (Node* n = root_.first_; n; n = Next(n))
      if (n->state_ == kNoCheckBox) n->state_ = kUnchecked;
  if (backend_) backend_->CheckBoxModeChanged(on);
}

}  // namespace tavix
