/*
 * Passes a drag's events on to a sprite, opening a call scope on it for each one and dropping the
 * event when the scope does not open.
 */
#include "TreeDragSprite.h"

#include <utility>

#include "TreeSymbols.h"

namespace tavix {

TreeSpriteDrag::TreeSpriteDrag(dx::TDXSprite& sprite, TBTreeView& tree, std::function<void()> startDrag,
                               std::function<void()> endDrag)
    : sprite_(sprite), startDrag_(std::move(startDrag)), endDrag_(std::move(endDrag)), site_(tree, *this) {}

dx::ComPtr<dx::IDXValue> TreeSpriteDrag::Raise(TreeDragEvent event, dx::IDXArgList* args) {
  const dx::DXCallScope held(&sprite_);
  if (!held.Open()) return nullptr;
  return sprite_.CallSpriteHandler(TreeSymbolValue(event == TreeDragEvent::kDragOver ? tsDragOver : tsDragDrop), args);
}

void TreeSpriteDrag::StartDrag() {
  const dx::DXCallScope held(&sprite_);
  // Calling an empty std::function throws, so a callback that was not given is skipped.
  if (held.Open() && startDrag_) startDrag_();
}

void TreeSpriteDrag::EndDrag() {
  const dx::DXCallScope held(&sprite_);
  if (held.Open() && endDrag_) endDrag_();
}

}  // namespace tavix
