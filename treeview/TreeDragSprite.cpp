#include "TreeDragSprite.h"

#include <utility>

#include "DXArgList.h"
#include "TreeSymbols.h"

namespace tavix {

TreeSpriteDrag::TreeSpriteDrag(dx::TDXSprite& sprite, TBTreeView& tree, std::function<void()> startDrag,
                               std::function<void()> endDrag)
    : sprite_(sprite), tree_(tree), startDrag_(std::move(startDrag)), endDrag_(std::move(endDrag)), site_(tree, *this) {}

dx::ComPtr<dx::IDXValue> TreeSpriteDrag::Raise(TreeDragEvent event, dx::IDXArgList* args) {
  const dx::DXCallScope held(&sprite_);
  if (!held.Open()) return nullptr;
  return sprite_.CallSpriteHandler(TreeSymbolValue(event == TreeDragEvent::kDragOver ? tsDragOver : tsDragDrop), args);
}

void TreeSpriteDrag::StartDrag() {
  const dx::DXCallScope held(&sprite_);
  if (!held.Open()) return;
  if (startDrag_) return startDrag_();
  tree_.dragging = true;
  const auto args = dx::TDXArgList::New();
  const Node* selected = tree_.Nodes().Selected();
  args->AddString(selected ? selected->Text() : std::string());
  sprite_.CallSpriteHandler(TreeSymbolValue(tsStartDrag), args.Get());
}

void TreeSpriteDrag::EndDrag() {
  const dx::DXCallScope held(&sprite_);
  if (!held.Open()) return;
  if (endDrag_) return endDrag_();
  sprite_.CallSpriteHandler(TreeSymbolValue(tsEndDrag), dx::TDXArgList::New().Get());
}

}  // namespace tavix
