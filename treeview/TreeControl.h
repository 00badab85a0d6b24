// TBTreeView: the system's tree-view control (SysTreeView32, ANSI messages) as the view of our
// own tree model. The model keeps the truth (structure, texts, images, ticks, records); the
// control is fed in bulk, breadth first with redraw off, because under Wine every message that
// names an item searches all items. Item handles from the control are checked against our map
// before use. The control sits in a frame window of ours that routes its notifications.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "Tree.h"
#include "TreeFontCache.h"
#include "TreeImages.h"

namespace tavix {

// Posted to the control when the mouse was released over a node's check box; LParam is the item.
inline constexpr UINT WM_TREE_CHECKCLICK = WM_USER + 100;
// Posted to itself: redraw, put off since the first change outside an update bracket, goes on.
inline constexpr UINT WM_TREE_REDRAW = WM_USER + 101;

// The control's styles that settings switch on the live window.
enum class TreeStyle { kEditLabels, kShowSelectionAlways, kHotTrack, kSingleExpand, kButtons, kLines, kLinesAtRoot, kBorder };

// What the control tells its owner; every handler may be empty. A handler may change the tree.
struct TreeEvents {
  std::function<void(Node*)> selected;               // the selected node changed to Node
  std::function<bool(Node*, bool expand)> expanding;  // true refuses
  std::function<void(Node*, bool expand)> expanded;
  std::function<void(Node*)> checkChange;             // after a click on Node's check box
  std::function<bool(Node*)> editing;                 // false refuses the label edit
  std::function<void(Node*, std::string& text)> edited;  // may change the text that is set
  // The box of a label edit just allowed: its keys and its focus loss end the edit, and with it
  // run the owner's code.
  std::function<void(HWND box)> editBox;
  // Button presses and double clicks before the control acts on them, and releases. The control
  // swallows the releases of the left and right buttons in its click loop: such a release is
  // given (at the press's point) when that loop has returned with the button up.
  std::function<void(UINT message, int x, int y)> mouse;
};

class TBTreeView : public TreeBackend {
 public:
  // A frame window of Bounds inside Parent, the control filling it.
  TBTreeView(HWND parent, const RECT& bounds);
  ~TBTreeView();
  TBTreeView(const TBTreeView&) = delete;
  TBTreeView& operator=(const TBTreeView&) = delete;

  bool Ok() const { return tree_ != nullptr; }
  HWND Window() const { return tree_; }
  HWND Frame() const { return frame_; }
  Tree& Nodes() { return model_; }
  TreeEvents events;

  // Drag-and-drop state that the sprite's properties and events read and write.
  bool allowDrop = false;
  bool acceptDrop = false;
  bool dragging = false;
  uint8_t TypeDragDrop() const { return typeDragDrop_; }
  // What a drop does (0 no move, 1 before the target, else under it); not 0 drags on its own.
  void SetTypeDragDrop(uint8_t value) {
    typeDragDrop_ = value;
    dragAutomatic = value != 0;
  }
  bool dragAutomatic = false;
  // What the drag manager hears of the control: the user began dragging Node with the left
  // button, and Root with its subtree (null: every node) is about to leave the tree.
  struct DragHooks {
    std::function<void(Node*)> begin;
    std::function<void(const Node* root)> removing;
  };
  DragHooks dragHooks;

  Node* FindNodeByPath(const std::string& path) const { return model_.FindNodeByPath(path); }
  Node* NodeByIndex(int32_t index) { return model_.NodeByIndex(index); }
  // The node of an item handle; null for a handle that is not one of this tree's items.
  Node* NodeFromItem(HTREEITEM item) const;
  HTREEITEM ItemOf(const Node* node) const { return static_cast<HTREEITEM>(node->viewItem); }
  // The state image the control shows, minus 1: -1 no box, 0 unchecked, 1 checked.
  int32_t GetNodeCheckState(const Node* node) const;
  // The node at a point of the control's client area, with the hit-test flags.
  Node* NodeAt(int x, int y, UINT* flags = nullptr);

  void SetCheckBoxMode(bool on) { model_.SetCheckBoxMode(on); }
  bool CheckBoxMode() const { return model_.CheckBoxMode(); }
  void SetStyle(TreeStyle style, bool on);
  bool HasStyle(TreeStyle style) const;
  void SetColor(int32_t color);
  // The control's own font: the font of new records, and of nodes without one.
  void SetFont(const NodeFont& font);
  TreeImages& Images() { return images_; }
  void ShowImages(bool on);
  TreeFontCache& Fonts() { return fonts_; }

  // Starts editing the node's text in place (the editing event may refuse); the edit box or null.
  HWND EditLabel(Node* node);

  // Selects as a click does.
  void Select(Node* node, SelectHow how = SelectHow::kPlain);
  void SetMultiSelect(bool on) { model_.SetMultiSelect(on); }

  // TreeBackend: what the model tells the control.
  void BeginUpdate() override;
  void EndUpdate() override;
  bool Show(const std::vector<Node*>& roots) override;
  void Hide(Node* root) override;
  void HideAll() override;
  void Changed(Node* node, unsigned what) override;
  void Reordered(Node* parent) override;
  void Moved(Node* node) override;
  void CheckBoxModeChanged(bool on) override;

 private:
  static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static int CALLBACK CompareByPosition(LPARAM a, LPARAM b, LPARAM self);
  // A message of ours straight to the control's own procedure, past the windows' subclasses:
  // what they do is for the system's messages, and a Lingo loop would pay it on every message.
  LRESULT Control(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT OnNotify(NMHDR* header);
  LRESULT OnCustomDraw(NMTVCUSTOMDRAW* draw);
  LRESULT OnTreeMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void SyncState(Node* node);
  void SetSelectedBit(Node* node, bool on);
  void KeepCaretBits(Node* previousCaret);
  void Forget(Node* root);
  // The control deletes an item's children recursively, some stack a level: below Root (null:
  // the top level) every item at a multiple of a few hundred levels goes first, deepest first,
  // so that no delete takes more than that many levels.
  void DeleteDeepItems(Node* root);
  // Under Wine each insert or delete with redraw on lays out every item again, so that a script
  // adding nodes one by one would take quadratic time: redraw goes off at the first such change
  // and on again when the message queue is next served (or before anything reads the layout or
  // paints it).
  void DeferRedraw();
  void FlushRedraw();
  void RedrawOn();
  void SetHidden(bool on);

  // Declared first, so it goes last: the window and its items go before the nodes and records
  // that a paint or a notification could still read.
  Tree model_;
  HWND frame_ = nullptr;
  HWND tree_ = nullptr;
  WNDPROC treeProc_ = nullptr;
  std::unordered_map<HTREEITEM, Node*> items_;
  std::unordered_map<const Node*, int> sortPositions_;
  TreeFontCache fonts_;
  TreeImages images_;
  HIMAGELIST detachedStates_ = nullptr;
  HTREEITEM refusedItem_ = nullptr;  // the owner refused its expanding or collapsing just now
  HTREEITEM editingItem_ = nullptr;  // its label is being edited
  int endingEdit_ = 0;               // the control is telling the end of an edit
  int updates_ = 0;
  int quiet_ = 0;       // our own changes: the control's notifications about them are not events
  int selecting_ = 0;   // a selection we asked for: the model has it already
  bool destroying_ = false;
  bool registered_ = false;
  bool redrawDeferred_ = false;
  uint8_t typeDragDrop_ = 0;
  bool hidden_ = false;  // its visible bit taken off for an update
};

}  // namespace tavix
