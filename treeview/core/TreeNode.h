// A node of the tree and the record (name, tag, font) it carries. The tree (Tree.h) owns both and
// is the only one that links nodes; everyone else reads them through the accessors.
#pragma once

#include <cstdint>
#include <string>

namespace tavix {

// Font style bits, as Lingo and the tree text carry them.
enum FontStyleBit : int32_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeOut = 8 };

// A font by its attributes; a view turns it into a system font only when it draws.
struct NodeFont {
  std::string name = "MS Sans Serif";
  int32_t size = 8;       // points
  int32_t style = 0;      // FontStyleBit set
  int32_t color = 0;      // Windows colour value, system colours (0x80000000 | index) kept raw
  bool operator==(const NodeFont& other) const {
    return name == other.name && size == other.size && style == other.style && color == other.color;
  }
};

struct NodeRecord {
  std::string name;
  std::string tag;
  NodeFont font;
};

// State image of a node: no box, an empty box, a ticked box.
enum NodeState : int32_t { kNoCheckBox = 0, kUnchecked = 1, kChecked = 2 };

class Node {
 public:
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }  // null at the top level
  Node* FirstChild() const { return first_; }
  Node* LastChild() const { return last_; }
  Node* NextSibling() const { return next_; }
  Node* PrevSibling() const { return prev_; }
  bool HasChildren() const { return first_ != nullptr; }

  const std::string& Text() const { return text_; }
  int32_t ImageIndex() const { return image_; }
  int32_t SelectedIndex() const { return selectedImage_; }
  NodeState State() const { return state_; }
  bool Checked() const { return state_ == kChecked; }
  bool Expanded() const { return expanded_; }
  bool Selected() const { return selected_; }
  NodeRecord* Record() const { return record_; }
  // Handed to the backend: false only for nodes the text reader has made and not shown yet.
  bool Shown() const { return shown_; }

  // The next node in display order below Root (null: the whole tree), without recursion.
  Node* NextBelow(const Node* root) const;

  // The view's handle for this node (its item); only the view reads and writes it.
  void* viewItem = nullptr;

 private:
  friend class Tree;
  Node* parent_ = nullptr;
  Node* first_ = nullptr;
  Node* last_ = nullptr;
  Node* next_ = nullptr;
  Node* prev_ = nullptr;
  std::string text_;
  int32_t image_ = -1;
  int32_t selectedImage_ = -1;
  NodeState state_ = kNoCheckBox;
  bool expanded_ = false;
  bool selected_ = false;
  bool shown_ = false;    // handed to the backend
  NodeRecord* record_ = nullptr;
  int32_t children_ = 0;
  int32_t index_ = -1;   // display-order position and level, valid while the tree's order is
  int32_t level_ = 0;
};

}  // namespace tavix
