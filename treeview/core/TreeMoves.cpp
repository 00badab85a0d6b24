// Copying and moving a node with its subtree inside one tree.
#include "Tree.h"

namespace tavix {

Node* Tree::CopySubtree(Node* parent, Node* source, Node* before) {
  Node* place = Place(parent);
  const bool placed = !before;
  if (!before) before = SortedBefore(place, source->text_);
  Node* copy = nullptr;
  bool failed = false;
  try {
    // Source's ancestors chain paired with the copies, kept on the heap.
    std::vector<std::pair<const Node*, Node*>> chain;
    for (const Node* n = source; n; n = n->NextBelow(source)) {
      // A place inside Source itself: the walk has come to the copy, which would grow for ever.
      if (n == copy) {
        failed = true;
        break;
      }
      while (!chain.empty() && chain.back().first != n->parent_) chain.pop_back();
      Node* made = chain.empty() ? Link(place, before) : Link(chain.back().second, nullptr);
      // Set before the text copy or the chain can throw, so that the cleanup below finds the
      // partial copy.
      if (!copy) copy = made;
      made->text_ = n->text_;
      made->record_ = n->record_;
      made->image_ = n->image_;
      made->selectedImage_ = n->selectedImage_;
      // Only a tick is carried over; otherwise the copy keeps the state it was linked with.
      if (n->state_ == kChecked) made->state_ = kChecked;
      chain.emplace_back(n, made);
    }
  } catch (...) {
    failed = true;
  }
  if (failed || !Show(copy)) {
    if (copy) {
      Unlink(copy);
      Destroy(copy);
    }
    return nullptr;
  }
  // A Before given by the caller may be out of text order, so the copy is moved to its sorted
  // place; without one, SortedBefore has already chosen it.
  if (sorted_ && !placed) PlaceSorted(copy, nullptr);
  return copy;
}

bool Tree::MoveTo(Node* source, Node* parent, Node* before) {
  TreeUpdate update(*this);
  // Copying comes first, so a failure leaves Source where it was. After a move the node is a new
  // one and pointers to Source are dead, but its record lives on, because the copy shares it and
  // Delete keeps records.
  if (!CopySubtree(parent, source, before)) return false;
  Delete(source);
  return true;
}

bool Tree::MoveNodeByPath(const std::string& sourcePath, const std::string& destPath) {
  Node* source = FindNodeByPath(sourcePath);
  Node* dest = destPath.empty() ? nullptr : FindNodeByPath(destPath);
  if (!source || (!dest && !destPath.empty()) || dest == source || IsAncestor(source, dest)) return false;
  return MoveTo(source, dest, nullptr);
}

bool Tree::MoveNodeByIndex(int32_t sourceIndex, int32_t destIndex) {
  // Both indexes are resolved before the tree changes, since linking the copy shifts the positions
  // after it.
  Node* source = NodeByIndex(sourceIndex);
  Node* dest = NodeByIndex(destIndex);
  if (!source || !dest || dest == source || IsAncestor(source, dest)) return false;
  return MoveTo(source, dest, nullptr);
}

bool Tree::MoveAboveBrother(const std::string& sourcePath, const std::string& destPath) {
  Node* source = FindNodeByPath(sourcePath);
  Node* dest = destPath.empty() ? nullptr : FindNodeByPath(destPath);
  if (!source || (!dest && !destPath.empty()) || dest == source || IsAncestor(source, dest)) return false;
  // Dest becomes the next sibling, not the parent; in sorted mode text order then decides the
  // final place.
  return MoveTo(source, dest ? dest->Parent() : nullptr, dest);
}

}  // namespace tavix
