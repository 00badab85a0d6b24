// The tree-view sprite's Lingo events: what the user does in the tree control reaches the
// movie's handlers with the node's text, path, name, tag and absolute index, and the answers of
// NodeExpanding, NodeCollapsing and NodeEdited are used. A handler may delete the node, clear the
// tree or end the sprite: every node held across a handler is looked up again afterwards, and
// when it is gone the rest is skipped and the control's action refused.
#pragma once

#include <cstdint>
#include <memory>

#include "DXInterfaces.h"
#include "TreeControl.h"

namespace tavix {

enum class TreeEvent {
  kNodeSelected,
  kNodeExpanded,
  kNodeCollapsed,
  kMouseDown,
  kMouseUp,
  kStartDrag,
  kEndDrag,
  kDblClick,
  kCheckChange,
  kNodeEdited,
  kNodeExpanding,
  kNodeCollapsing,
};
// The handler's name as Lingo spells it.
const char* TreeEventName(TreeEvent event);

// What the events ask of the sprite.
class TreeEventSink {
 public:
  // While the movie is edited most events are not raised.
  virtual bool EditMode() = 0;
  virtual bool ReadOnly() = 0;
  virtual bool RightClickSelect() = 0;
  // Calls the event's handler in the sprite's scripts with Args; its answer, or null for none.
  virtual dx::ComPtr<dx::IDXValue> Raise(TreeEvent event, dx::IDXArgList* args) = 0;

 protected:
  ~TreeEventSink() = default;
};

class TreeSpriteEvents {
 public:
  // Connects to the control's events; the control outlives this object.
  TreeSpriteEvents(TBTreeView& view, TreeEventSink& sink);
  ~TreeSpriteEvents();
  TreeSpriteEvents(const TreeSpriteEvents&) = delete;
  TreeSpriteEvents& operator=(const TreeSpriteEvents&) = delete;

  // A drag from the tree begins (Dragging goes on) and ends; for the drag manager.
  void StartDrag();
  void EndDrag();
  // How many events are being raised now: a sprite asked to end meanwhile waits until 0.
  int Depth() const { return state_->depth; }

 private:
  void Selected(Node* node);
  void Expanded(Node* node, bool expanded);
  bool Expanding(Node* node, bool expand);
  void CheckChange(Node* node);
  void Edited(Node* node, std::string& text);
  void Mouse(UINT message, int x, int y);
  void MouseDown(int32_t button, int x, int y);
  void MouseUp(int32_t button, int x, int y);
  void DblClick();
  // The node under the cursor now, and the cursor in the control's client area.
  Node* NodeAtCursor(POINT& at);
  // The sprite handler with Args; a node held across it is checked after.
  dx::ComPtr<dx::IDXValue> Raise(TreeEvent event, dx::IDXArgList* args);
  // Text, path, name, tag, index; the node gets a record first when it has none.
  void AddNodeArgs(dx::IDXArgList* args, Node* node, bool withRecord);
  // Text, path and index of the node at a point, or "", "", -1 when there is none.
  void AddPlaceArgs(dx::IDXArgList* args, Node* node);

  TBTreeView& view_;
  TreeEventSink& sink_;
  // Held by every event under way, so that it can tell after a handler whether this object is
  // still there.
  struct State {
    bool alive = true;
    int depth = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace tavix
