#include "TreeDragSprite.h"

#include <utility>

#include "TreeSymbols.h"

namespace tavix {
namespace {

// Counts a call under way for as long as it lasts.
class Counted {
 public:
  explicit Counted(std::shared_ptr<int> depth) : depth_(std::move(depth)) { ++*depth_; }
  ~Counted() { --*depth_; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  std::shared_ptr<int> depth_;
};

}  // namespace

TreeSpriteDrag::TreeSpriteDrag(dx::TDXSprite& sprite, TBTreeView& tree, std::function<void()> startDrag,
                               std::function<void()> endDrag)
    : sprite_(sprite), startDrag_(std::move(startDrag)), endDrag_(std::move(endDrag)), site_(tree, *this) {}

dx::ComPtr<dx::IDXValue> TreeSpriteDrag::Raise(TreeDragEvent event, dx::IDXArgList* args) {
  const TreeSymbol name = event == TreeDragEvent::kDragOver ? tsDragOver : tsDragDrop;
  const Counted counted(depth_);
  return sprite_.CallSpriteHandler(TreeSymbolValue(name), args);
}

void TreeSpriteDrag::StartDrag() {
  const Counted counted(depth_);
  const auto start = startDrag_;  // a copy: the sprite may end in the handler
  if (start) start();
}

void TreeSpriteDrag::EndDrag() {
  const Counted counted(depth_);
  const auto end = endDrag_;
  if (end) end();
}

}  // namespace tavix
