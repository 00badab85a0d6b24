// What a drop does to the trees, without the control: where the dragged node goes in the tree
// that takes it, whether a drop inside one tree is refused, and the copy into another tree.
#pragma once

#include <cstdint>
#include <functional>

#include "Tree.h"

namespace tavix {

// Where a dropped node lands: the last child of Parent (null: the top level), or just before
// Before when it is given.
struct DropPlace {
  Node* parent = nullptr;
  Node* before = nullptr;
};

// TypeDragDrop 1 puts the node before the target, any other non-zero value under it; with no
// target the node goes to the end of the top level.
DropPlace DropPlaceFor(uint8_t typeDragDrop, Node* target);

// Inside one tree a node cannot be dropped onto itself or into its own subtree.
inline bool DropRefusedInside(const Node* dragged, const Node* target) {
  return target == dragged || Tree::IsAncestor(dragged, target);
}

// A copy of Source (a node of another tree) and its subtree at Place in Target, with text,
// images and ticks; Checked says which source nodes are ticked. Each copy gets a record of
// Target's own with the source record's name, tag and font, so it lives as long as Target's nodes,
// whatever becomes of the other tree. Null when it could not be made or shown; then nothing of it stays.
Node* CopySubtreeAcross(Tree& target, DropPlace place, const Node* source,
                        const std::function<bool(const Node*)>& checked);

}  // namespace tavix
