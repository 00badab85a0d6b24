// Sibling lists in text order: Sort, and sorted mode that keeps them so.
#include <algorithm>

#include "Tree.h"

namespace tavix {

// Folds only A to Z, by adding 32, and compares the bytes as unsigned values, so letters outside
// ASCII keep their raw byte order. When one text begins the other, the shorter comes first: "ab"
// stands before "ABC".
int CompareTextAscii(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto fold = [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 'A' && u <= 'Z' ? u + 32 : u;
    };
    const int d = fold(a[i]) - fold(b[i]);
    if (d) return d;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

void Tree::SortOne(Node* parent) {
  if (!parent->first_ || parent->first_ == parent->last_) return;
  Touch(parent);
  Moving(parent->first_);
  std::vector<Node*> children;
  for (Node* n = parent->first_; n; n = n->next_) children.push_back(n);
  // A stable sort, so children with equal texts keep their present order.
  std::stable_sort(children.begin(), children.end(),
                   [this](const Node* a, const Node* b) { return compare_(a->text_, b->text_) < 0; });
  Node* prev = nullptr;
  for (Node* n : children) {
    n->prev_ = prev;
    (prev ? prev->next_ : parent->first_) = n;
    prev = n;
  }
  // The new last node still points at its old next sibling; left so, the list could run in a
  // circle.
  prev->next_ = nullptr;
  parent->last_ = prev;
}

// The parents are gathered before the first list is sorted, because the walk follows the same
// links that SortOne rewrites.
void Tree::SortChildren(Node* parent, bool recurse) {
  Node* top = Place(parent);
  TreeUpdate update(*this);
  std::vector<Node*> parents{top};
  if (recurse)
    for (Node* n = top == &root_ ? root_.first_ : top->first_; n; n = n->NextBelow(top == &root_ ? nullptr : top))
      if (n->first_ && n->first_ != n->last_) parents.push_back(n);
  for (Node* p : parents) {
    SortOne(p);
    if (backend_) backend_->Reordered(p == &root_ ? nullptr : p);
  }
}

void Tree::SetSortedMode(bool on) {
  if (on == sorted_) return;
  sorted_ = on;
  sortIndexes_.clear();
  if (on) SortChildren(nullptr, true);
}

void Tree::SetCompare(TextCompare compare) {
  compare_ = compare;
  // An index is ordered by the comparison in force when it was built, so it cannot serve another
  // one.
  sortIndexes_.clear();
}

// Short lists are searched one by one; a long one gets its index at the first search.
Tree::SortIndex* Tree::SortIndexOf(const Node* parent) {
  constexpr int32_t kIndexedLength = 16;
  // A parent with 16 children is scanned; with 17 it gets an index.
  if (!sorted_ || parent->children_ <= kIndexedLength) return nullptr;
  auto [it, made] = sortIndexes_.try_emplace(parent, TextLess{this});
  if (made)
    for (Node* n = parent->first_; n; n = n->next_) it->second.insert(it->second.end(), n);
  return &it->second;
}

// Null means "at the end". Nodes with an equal text are passed over. Only the scan looks at skip,
// so a caller with an index must have erased that node from it first.
Node* Tree::FirstAfter(const Node* parent, const std::string& text, const SortIndex* index, const Node* skip) const {
  if (index) {
    const auto it = index->upper_bound(text);
    return it == index->end() ? nullptr : *it;
  }
  for (Node* n = parent->first_; n; n = n->next_)
    if (n != skip && compare_(n->text_, text) > 0) return n;
  return nullptr;
}

void Tree::EraseFrom(SortIndex& index, Node* node) {
  // Several nodes may share a text; the pointer picks the right one.
  auto [it, end] = index.equal_range(node);
  while (it != end && *it != node) ++it;
  if (it != end) index.erase(it);
}

Node* Tree::SortedBefore(Node* parent, const std::string& text) {
  return sorted_ ? FirstAfter(parent, text, SortIndexOf(parent), nullptr) : nullptr;
}

Node* Tree::AddSorted(Node* place, const std::string& text, int32_t image, int32_t selectedImage) {
  Node* before = SortedBefore(place, text);
  SortIndexKeeper keep(*this, place);
  Node* made = MakeShown(place, before, text, image, selectedImage);
  // Among equal texts the new node is the last, where the index puts it too.
  if (made && keep.Index()) keep.Index()->insert(made);
  return made;
}

void Tree::PlaceSorted(Node* node, const SortIndex* index) {
  Node* before = FirstAfter(node->parent_, node->text_, index, node);
  if (before == node->next_) return;
  Relink(node, before);
  if (backend_) backend_->Moved(node);
}

void Tree::RenameSorted(Node* node, const std::string& text) {
  Node* parent = node->parent_;
  // Called for its effect: a missing index is built while the list is still in order and the node
  // has its old text.
  SortIndexOf(parent);
  SortIndexKeeper keep(*this, parent);
  SortIndex* index = keep.Index();
  if (index) EraseFrom(*index, node);  // under its old text
  Touch(parent);
  node->text_ = text;
  if (backend_) backend_->Changed(node, TreeBackend::kText);
  PlaceSorted(node, index);
  if (index) index->insert(node);
}

}  // namespace tavix
