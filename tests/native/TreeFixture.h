// Trees for the tests, written as outlines: "Fruit(Apple,Pear),Veg" is two top-level nodes, the
// first with two children. Empty texts are made through the tree's own calls.
#pragma once

#include <string>

#include "Tree.h"

namespace tavix {

inline void BuildOutline(Tree& tree, const std::string& outline, Node* under = nullptr) {
  Node* parent = under;
  std::string text;
  auto add = [&] {
    Node* made = text.empty() ? nullptr : tree.AddChild(parent, text);
    text.clear();
    return made;
  };
  for (char c : outline) {
    if (c == '(') {
      parent = add();
    } else if (c == ',') {
      add();
    } else if (c == ')') {
      add();
      parent = parent->Parent();
    } else {
      text += c;
    }
  }
  add();
}

}  // namespace tavix
