// What shows the tree: the system control in the plug-in, a mirror in the tests. The tree model
// is the truth and tells its backend every change; the backend never changes the model itself
// except through the Note* operations of Tree, for what the user did in the control.
#pragma once

#include <vector>

#include "TreeNode.h"

namespace tavix {

class TreeBackend {
 public:
  enum Change : unsigned { kText = 1, kImages = 2, kState = 4, kExpansion = 8, kSelection = 16, kFont = 32 };

  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  // Roots and their descendants are linked into the tree and not shown yet; siblings in the list
  // come in display order. False when they could not all be shown, and then none of them is.
  virtual bool Show(const std::vector<Node*>& roots) = 0;
  // Root and its descendants are about to leave the tree.
  virtual void Hide(Node* root) = 0;
  // Every node is about to leave the tree.
  virtual void HideAll() = 0;
  virtual void Changed(Node* node, unsigned what) = 0;
  // The children of Parent (null: the top level) were put in a new order.
  virtual void Reordered(Node* parent) = 0;
  // Node with its subtree took another place among its siblings; the others kept their order.
  virtual void Moved(Node* node) = 0;
  virtual void CheckBoxModeChanged(bool on) = 0;

 protected:
  ~TreeBackend() = default;
};

}  // namespace tavix
