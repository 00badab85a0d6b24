// A tree-view sprite's part in dragging: its tree as a drag site whose DragOver and DragDrop go to
// the sprite's scripts through the sprite's handler call; the start and the end of a drag from it
// go to the sprite's other events (StartDrag turns Dragging on).
#pragma once

#include <functional>
#include <memory>

#include "DXSprite.h"
#include "TreeDrag.h"

namespace tavix {

class TreeSpriteDrag : private TreeDragSink {
 public:
  // The sprite and its tree outlive this object.
  TreeSpriteDrag(dx::TDXSprite& sprite, TBTreeView& tree, std::function<void()> startDrag,
                 std::function<void()> endDrag);
  TreeSpriteDrag(const TreeSpriteDrag&) = delete;
  TreeSpriteDrag& operator=(const TreeSpriteDrag&) = delete;

  TreeDragSite& Site() { return site_; }
  // How many of its events are being raised now: a sprite asked to end meanwhile waits until 0.
  int Depth() const { return *depth_; }

 private:
  bool EditMode() override { return sprite_.EditMode; }
  dx::ComPtr<dx::IDXValue> Raise(TreeDragEvent event, dx::IDXArgList* args) override;
  void StartDrag() override;
  void EndDrag() override;

  dx::TDXSprite& sprite_;
  std::function<void()> startDrag_, endDrag_;
  // Shared with the calls under way, which may outlive this object.
  std::shared_ptr<int> depth_ = std::make_shared<int>(0);
  TreeDragSite site_;  // last: it goes first, before anything it may call
};

}  // namespace tavix
