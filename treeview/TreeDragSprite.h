// A tree-view sprite's part in dragging: its tree as a drag site whose DragOver and DragDrop go to
// the sprite's scripts through the sprite's handler call; the start and the end of a drag from it
// go to the sprite's other events (StartDrag turns Dragging on). The drag's messages come from
// outside the host's calls: each event holds the sprite as a call does, so that a sprite the
// movie ends meanwhile goes once the event has returned.
#pragma once

#include <functional>

#include "DXSprite.h"
#include "TreeDrag.h"

namespace tavix {

class TreeSpriteDrag : private TreeDragSink {
 public:
  // The sprite and its tree outlive this object; StartDrag and EndDrag raise the two events.
  TreeSpriteDrag(dx::TDXSprite& sprite, TBTreeView& tree, std::function<void()> startDrag,
                 std::function<void()> endDrag);
  TreeSpriteDrag(const TreeSpriteDrag&) = delete;
  TreeSpriteDrag& operator=(const TreeSpriteDrag&) = delete;

  TreeDragSite& Site() { return site_; }

 private:
  bool EditMode() override { return sprite_.EditMode; }
  dx::ComPtr<dx::IDXValue> Raise(TreeDragEvent event, dx::IDXArgList* args) override;
  void StartDrag() override;
  void EndDrag() override;
  dx::TDXClass* Owner() override { return &sprite_; }

  dx::TDXSprite& sprite_;
  std::function<void()> startDrag_, endDrag_;
  TreeDragSite site_;  // last: it goes first, before anything it may call
};

}  // namespace tavix
