// Dragging nodes within a tree and between the trees of the process. Each tree view that takes
// part is a TreeDragSite, known to the drag manager while it lives: the stage holds several
// sprites, and a drag goes to whichever tree is under the cursor. The manager starts a drag (the
// user's, when the tree drags on its own, or the program's), follows the mouse with the capture,
// asks the tree under the cursor whether it takes the node (DragOver), shows the answer in the
// cursor, and ends with a drop (DragDrop) on a release over a tree that said yes, or with a
// cancel on Escape, the right button or a lost capture; EndDrag comes last either way.
#pragma once

#include <windows.h>

#include <memory>

#include "DXInterfaces.h"
#include "TreeControl.h"

namespace dx {
class TDXClass;
}

namespace tavix {

class TreeDragManager;

enum class TreeDragEvent { kDragOver, kDragDrop };
// The handler's name as Lingo spells it.
const char* TreeDragEventName(TreeDragEvent event);

// What dragging asks of a tree's sprite.
class TreeDragSink {
 public:
  // While the movie is edited a tree takes no drop.
  virtual bool EditMode() = 0;
  // Calls the event's handler in the sprite's scripts with Args; its answer, or null for none.
  virtual dx::ComPtr<dx::IDXValue> Raise(TreeDragEvent event, dx::IDXArgList* args) = 0;
  // A drag from this tree begins (Dragging goes on and StartDrag is raised), and ends (EndDrag).
  virtual void StartDrag() = 0;
  virtual void EndDrag() = 0;
  // The object the sink's code runs on: the drag's messages come from outside the host's calls,
  // and each that reaches this tree holds it (a handler may end it meanwhile). None by default.
  virtual dx::TDXClass* Owner() { return nullptr; }

 protected:
  ~TreeDragSink() = default;
};

class TreeDragSite {
 public:
  // Takes the control's drag hooks; the control outlives this object.
  TreeDragSite(TBTreeView& view, TreeDragSink& sink);
  ~TreeDragSite();
  TreeDragSite(const TreeDragSite&) = delete;
  TreeDragSite& operator=(const TreeDragSite&) = delete;

  TBTreeView& View() const { return view_; }

  // A drag from Source is over this tree at (X, Y) in the control's client area: DragOver is
  // raised when the node under the cursor changed (a collapsed one opens); the answer is whether
  // a drop here would be taken.
  bool DragOver(TreeDragSite& source, int x, int y);
  // Source's drag is released over this tree at (X, Y): the dragged node moves or is copied
  // here, and DragDrop is raised. One that comes while a DragOver of this tree is delivered runs
  // right after it.
  void DragDrop(TreeDragSite& source, int x, int y);
  // The drag comes into this tree: the node it was last over no longer counts.
  void Entered() { lastTarget_ = nullptr; }

  const Node* LastDragOverTarget() const { return lastTarget_; }
  bool DragOverIdle() const { return idle_; }

 private:
  friend class TreeDragManager;
  // False once this object is gone: kept by whoever calls a handler and goes on afterwards.
  std::shared_ptr<bool> Alive() const { return alive_; }
  bool DragOverHeld(TreeDragSite& source, int x, int y);
  void DragDropHeld(TreeDragSite& source, int x, int y);
  void Drop(TreeDragSite& source, int x, int y);
  // A collapsed target opens as a click on its button would open it: the handlers may refuse.
  void Open(Node* target);
  void ScrollNear(int y);
  void Removing(const Node* root);
  // Runs Body with the sink's owner held for its length.
  template <class F>
  void Held(F&& body);

  TBTreeView& view_;
  TreeDragSink& sink_;
  Node* lastTarget_ = nullptr;
  Node* held_ = nullptr;  // the target of the DragOver under way, null once it is deleted
  bool idle_ = true;
  struct PendingDrop {
    std::weak_ptr<bool> sourceAlive;
    TreeDragSite* source;
    int x, y;
  };
  std::unique_ptr<PendingDrop> pendingDrop_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The drag of the process; there is at most one.
namespace tree_drag {
// Starts dragging Source's selected node, as the program asks (a tree that does not drag on its
// own): false when a drag is under way or no node is selected.
bool Begin(TreeDragSite& source);
bool Active();
// Ends the drag under way without a drop.
void Cancel();
// The registered tree whose control window is Window or holds it; null for none.
TreeDragSite* SiteOf(HWND window);
}  // namespace tree_drag

}  // namespace tavix
