/*
 * Turns a drop target into a parent and sibling, and rebuilds a subtree there hidden, node by
 * node, showing it in one batch only when the copy is complete.
 */
#include "TreeDrop.h"

#include <utility>
#include <vector>

namespace tavix {

DropPlace DropPlaceFor(uint8_t typeDragDrop, Node* target) {
  if (!target) return {};
  if (typeDragDrop == 1) return {target->Parent(), target};
  return {target, nullptr};
}

Node* CopySubtreeAcross(Tree& target, DropPlace place, const Node* source,
                        const std::function<bool(const Node*)>& checked) {
  Node* copy = nullptr;
  try {
    // Source's ancestors paired with their copies, kept on the heap for deep trees.
    std::vector<std::pair<const Node*, Node*>> chain;
    for (const Node* n = source; n; n = n->NextBelow(source)) {
      while (!chain.empty() && chain.back().first != n->Parent()) chain.pop_back();
      // The chain is empty only for Source itself, so that node alone uses Place; the others are
      // appended to their parent's copy, and the top-down walk keeps sibling order.
      Node* made = chain.empty() ? target.CreateHidden(place.parent, place.before, n->Text())
                                 : target.CreateHidden(chain.back().second, nullptr, n->Text());
      if (!copy) copy = made;
      target.SetImageIndex(made, n->ImageIndex());
      target.SetSelectedIndex(made, n->SelectedIndex());
      if (checked(n)) target.SetState(made, kChecked);
      if (const NodeRecord* record = n->Record()) *target.GiveRecord(made) = *record;
      chain.emplace_back(n, made);
    }
  } catch (...) {
    if (copy) target.Delete(copy);
    return nullptr;
  }
  // ShowBatch deletes the copy itself when it cannot be shown, so no Delete follows here.
  return target.ShowBatch({copy}) ? copy : nullptr;
}

}  // namespace tavix
