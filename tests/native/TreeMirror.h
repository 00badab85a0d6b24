// A backend that keeps its own copy of what it was shown, the way a control keeps its items,
// so that tests can see the model and what is shown agree; it can be told to fail an insert.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Tree.h"

namespace tavix {

class TreeMirror : public TreeBackend {
 public:
  struct Item {
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::string text;
    int32_t image = -1, selectedImage = -1;
    NodeState state = kNoCheckBox;
  };

  explicit TreeMirror(Tree& tree) : tree_(tree) { tree.SetBackend(this); }
  ~TreeMirror() { tree_.SetBackend(nullptr); }

  void BeginUpdate() override { ++depth; ++brackets; }
  void EndUpdate() override { --depth; }
  bool Show(const std::vector<Node*>& roots) override;
  void Hide(Node* root) override;
  void HideAll() override;
  void Changed(Node* node, unsigned what) override;
  void Reordered(Node* parent) override;
  void Moved(Node* node) override {
    ++moves;
    Reordered(node->Parent());
  }
  void CheckBoxModeChanged(bool on) override { checkBoxes = on; }

  // The mirror's structure as text: "a(b,c),d"; equals Outline(tree) when in step.
  std::string Outline() const;
  static std::string Outline(const Tree& tree);

  int32_t failAfter = -1;  // inserts still allowed; -1: never fail
  int32_t inserts = 0;
  int32_t moves = 0;  // single nodes put elsewhere among their siblings
  int32_t depth = 0;
  int32_t brackets = 0;
  bool checkBoxes = false;
  std::map<Node*, Item> items;
  std::vector<Node*> top;

 private:
  Tree& tree_;
  std::vector<Node*>& ChildrenOf(Node* parent) { return parent ? items[parent].children : top; }
  void Erase(Node* root);
};

}  // namespace tavix
