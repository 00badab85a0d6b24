// Sibling lists in text order: Sort, and sorted mode that keeps them so.
#include <algorithm>

#include "Tree.h"

namespace tavix {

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
  std::vector<Node*> children;
  for (Node* n = parent->first_; n; n = n->next_) children.push_back(n);
  std::stable_sort(children.begin(), children.end(),
                   [this](const Node* a, const Node* b) { return compare_(a->text_, b->text_) < 0; });
  Node* prev = nullptr;
  for (Node* n : children) {
    n->prev_ = prev;
    (prev ? prev->next_ : parent->first_) = n;
    prev = n;
  }
  prev->next_ = nullptr;
  parent->last_ = prev;
  Structural();
}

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

void Tree::KeepSorted(Node* parent) {
  if (!sorted_) return;
  SortOne(parent);
  if (backend_) backend_->Reordered(parent == &root_ ? nullptr : parent);
}

void Tree::SetSortedMode(bool on) {
  if (on == sorted_) return;
  sorted_ = on;
  if (on) SortChildren(nullptr, true);
}

Node* Tree::SortedBefore(Node* parent, const std::string& text) const {
  if (!sorted_) return nullptr;
  for (Node* n = parent->first_; n; n = n->next_)
    if (compare_(n->text_, text) > 0) return n;
  return nullptr;
}

}  // namespace tavix
