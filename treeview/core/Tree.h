// The tree model: nodes in sibling chains under a hidden root, their records, the display order
// (an index valid up to the first position a change touched, extended on demand), node paths,
// moves, selection and expansion. Every walk is iterative, so a tree as deep as memory allows is
// handled.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "NodePool.h"
#include "TreeBackend.h"
#include "TreeNode.h"

namespace tavix {

// Text order of Sort and sorted mode: negative, 0 or positive like strcmp.
using TextCompare = int (*)(const std::string& a, const std::string& b);
// ASCII letters folded, bytes compared unsigned: the order without the system's collation.
int CompareTextAscii(const std::string& a, const std::string& b);

// How a node is selected, as the mouse does it: a plain click; with Control, which adds or
// removes the node; with Shift, which selects the shown nodes from the last plain or Control
// click to it. Control and Shift act only in multi-select.
enum class SelectHow { kPlain, kControl, kShift };

class Tree {
 public:
  Tree();
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // The backend (null: none) is told of every change from here on; the tree is not shown to it.
  void SetBackend(TreeBackend* backend) { backend_ = backend; }
  TreeBackend* Backend() const { return backend_; }

  // One update bracket for the backend; brackets nest.
  void BeginUpdate();
  void EndUpdate();

  int32_t Count() const { return count_; }
  Node* LastTop() const { return root_.last_; }
  // The first node in display order, and the next after N (null after the last).
  Node* First() const { return root_.first_; }
  static Node* Next(const Node* node) { return node->NextBelow(nullptr); }

  // Display order, counting collapsed children too.
  Node* NodeByIndex(int32_t index);
  int32_t AbsoluteIndex(const Node* node);
  int32_t Level(const Node* node);

  // Node texts from the top down joined by a backslash, compared byte for byte; among equal
  // siblings the first wins.
  Node* FindNodeByPath(const std::string& path) const;
  static std::string NodePath(const Node* node);
  static bool IsAncestor(const Node* ancestor, const Node* node);

  // The font new records get: the control's own at that moment.
  const NodeFont& ControlFont() const { return controlFont_; }
  void SetControlFont(const NodeFont& font) { controlFont_ = font; }
  // A new record (font: the control's) that the tree owns until Clear.
  NodeRecord* NewRecord();
  size_t RecordCount() const { return records_.size(); }

  // A new node with a new record: the last child of Parent (null: the top level), or just before
  // Sibling among its siblings (null: the end of the top level). Shown at once.
  Node* AddChild(Node* parent, const std::string& text, int32_t image = -1, int32_t selectedImage = -1);
  Node* InsertBefore(Node* sibling, const std::string& text, int32_t image = -1, int32_t selectedImage = -1);
  // The record for a node that has none (null when it has one already).
  NodeRecord* GiveRecord(Node* node);
  // Deletes Node with its subtree; its records stay until Clear.
  void Delete(Node* node);
  // Every node goes, then every record.
  void Clear();

  void SetText(Node* node, const std::string& text);
  void SetImageIndex(Node* node, int32_t image);
  void SetSelectedIndex(Node* node, int32_t image);
  void SetState(Node* node, NodeState state);
  void FontChanged(Node* node);

  // A copy of Source and its subtree (same records, images and ticks; collapsed, unselected) as
  // the last child of Parent (null: the top level), or before Before when it is given.
  // Null when it could not be made or shown, or when its place lies inside Source; then nothing
  // of it stays.
  Node* CopySubtree(Node* parent, Node* source, Node* before = nullptr);
  // Source with its subtree to the end of Dest's children; an empty DestPath means the top level.
  bool MoveNodeByPath(const std::string& sourcePath, const std::string& destPath);
  bool MoveNodeByIndex(int32_t sourceIndex, int32_t destIndex);
  // Source with its subtree to just before Dest; an empty DestPath: the end of the top level.
  bool MoveAboveBrother(const std::string& sourcePath, const std::string& destPath);

  void Expand(Node* node, bool expand, bool recurse);
  void ExpandAll(bool expand);

  // Selection: Selected is the focused node; Selections the selected nodes in selection order.
  Node* Selected() const { return caret_; }
  const std::vector<Node*>& Selections() const { return selections_; }
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool on);
  // Node null: nothing selected.
  void Select(Node* node, SelectHow how = SelectHow::kPlain) { SelectModel(node, how); }

  bool CheckBoxMode() const { return checkBoxMode_; }
  // On: every node without a box gets an empty one. Off: the boxes go from view; ticks stay.
  void SetCheckBoxMode(bool on);

  void SetCompare(TextCompare compare);
  // The children of Parent (null: the top level) by text; all levels below too with Recurse.
  void SortChildren(Node* parent, bool recurse);
  bool SortedMode() const { return sorted_; }
  // On: sorts the whole tree, and later additions and renames keep their siblings sorted.
  void SetSortedMode(bool on);

  // What the user did in the control, told by the backend: the model follows, the backend is not
  // told back.
  void NoteExpanded(Node* node, bool expanded) { node->expanded_ = expanded && node->HasChildren(); }
  void NoteState(Node* node, NodeState state) { node->state_ = state; }
  void NoteSelected(Node* node, SelectHow how = SelectHow::kPlain) { SelectModel(node, how); }

  // For the text reader: a node made without showing it, and showing a batch of such subtrees at
  // once (in sorted mode sorted first). When the backend cannot show them they are deleted.
  Node* CreateHidden(Node* parent, Node* before, const std::string& text);
  bool ShowBatch(const std::vector<Node*>& roots);

 private:
  // Sorted mode's sibling lists by text, for the binary search; equal texts in sibling order.
  struct TextLess {
    using is_transparent = void;
    const Tree* tree;
    bool operator()(const Node* a, const Node* b) const { return tree->compare_(a->text_, b->text_) < 0; }
    bool operator()(const std::string& a, const Node* b) const { return tree->compare_(a, b->text_) < 0; }
    bool operator()(const Node* a, const std::string& b) const { return tree->compare_(a->text_, b) < 0; }
  };
  using SortIndex = std::multiset<Node*, TextLess>;
  Node* FindChild(const Node* parent, std::string_view text) const;
  // A sibling list changed: its text index, if any, is out of date.
  void Touch(const Node* parent) {
    if (!childIndexes_.empty()) childIndexes_.erase(parent);
    if (!sortIndexes_.empty()) sortIndexes_.erase(parent);
  }
  Node* Link(Node* parent, Node* before);
  void Unlink(Node* node);
  void Destroy(Node* node);      // frees the subtree, no backend call
  void Forget(Node* node);       // drops it from the selection before it goes
  // The display-order index: order_[0, indexed_) is exact. A change at a position cuts it back
  // to there; lookups beyond extend it.
  bool Indexed(const Node* node) const {
    return node->index_ >= 0 && node->index_ < indexed_ && order_[static_cast<size_t>(node->index_)] == node;
  }
  void Moving(const Node* node) {  // node's position and every later one are about to change
    if (Indexed(node)) indexed_ = node->index_;
  }
  void Linked(const Node* node);  // node has just taken its place
  void ExtendOrder(int32_t index, const Node* until);
  NodeState NewNodeState() const { return checkBoxMode_ ? kUnchecked : kNoCheckBox; }
  Node* Place(Node* parent) { return parent ? parent : &root_; }
  // Sorted mode: the sibling that a node of Text goes before (null: the end).
  Node* SortedBefore(Node* parent, const std::string& text);
  // Holds a sibling list's sorted index out of the map, so that the changes made meanwhile
  // (which drop it otherwise) leave it to the holder to keep up to date.
  class SortIndexKeeper {
   public:
    SortIndexKeeper(Tree& tree, const Node* parent) : tree_(tree), held_(tree.sortIndexes_.extract(parent)) {}
    ~SortIndexKeeper() {
      if (held_) tree_.sortIndexes_.insert(std::move(held_));
    }
    SortIndexKeeper(const SortIndexKeeper&) = delete;
    SortIndexKeeper& operator=(const SortIndexKeeper&) = delete;
    SortIndex* Index() { return held_ ? &held_.mapped() : nullptr; }

   private:
    Tree& tree_;
    std::unordered_map<const Node*, SortIndex>::node_type held_;
  };
  Node* AddSorted(Node* place, const std::string& text, int32_t image, int32_t selectedImage);
  void RenameSorted(Node* node, const std::string& text);
  SortIndex* SortIndexOf(const Node* parent);
  Node* FirstAfter(const Node* parent, const std::string& text, const SortIndex* index, const Node* skip) const;
  static void EraseFrom(SortIndex& index, Node* node);
  // Sorted mode: Node (out of Index, if any) goes to its place among its siblings.
  void PlaceSorted(Node* node, const SortIndex* index);
  void Relink(Node* node, Node* before);
  void SortOne(Node* parent);
  void SelectModel(Node* node, SelectHow how);
  void SetSelected(Node* node, bool on);
  void SelectShownRange(Node* from, Node* to);
  bool Show(Node* root);
  Node* MakeShown(Node* place, Node* before, const std::string& text, int32_t image, int32_t selectedImage);
  static void MarkShown(Node* root);
  bool MoveTo(Node* source, Node* parent, Node* before);

  NodePool pool_;  // before root_: the nodes go first
  Node root_;
  int32_t count_ = 0;
  std::deque<NodeRecord> records_;  // in chunks; a record never moves
  std::vector<Node*> order_;
  int32_t indexed_ = 0;
  NodeFont controlFont_;
  TreeBackend* backend_ = nullptr;
  Node* caret_ = nullptr;
  Node* anchor_ = nullptr;  // where a Shift range starts
  std::vector<Node*> selections_;
  bool multiSelect_ = false;
  bool checkBoxMode_ = false;
  bool sorted_ = false;
  TextCompare compare_ = CompareTextAscii;
  // Long sibling lists searched again and again get a text index (first sibling of each text);
  // it is made only after a few searches of an unchanged list, so that alternating changes and
  // lookups cost no more than plain searches.
  struct ChildIndex {
    int32_t searches = 0;
    std::unordered_map<std::string_view, Node*> first;
  };
  mutable std::unordered_map<const Node*, ChildIndex> childIndexes_;
  std::unordered_map<const Node*, SortIndex> sortIndexes_;
  int32_t updates_ = 0;
};

// An update bracket for a scope.
class TreeUpdate {
 public:
  explicit TreeUpdate(Tree& tree) : tree_(tree) { tree_.BeginUpdate(); }
  ~TreeUpdate() { tree_.EndUpdate(); }
  TreeUpdate(const TreeUpdate&) = delete;
  TreeUpdate& operator=(const TreeUpdate&) = delete;

 private:
  Tree& tree_;
};

}  // namespace tavix
