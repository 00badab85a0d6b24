// What ties a tree-view sprite to its Lingo: its function calls go to the method dispatcher by
// symbol, the control's events go to the sprite's handlers through CallSpriteHandler, and the
// images of SetImages come from the movie's members. The sprite makes one after its control and
// ends it before the control; a sprite that a handler ends must wait for the control's message
// under way (a call scope on the sprite for each message of its tree window).
#pragma once

#include "DXSprite.h"
#include "DXSymbolIndex.h"
#include "TreeEvents.h"
#include "TreeMethods.h"

namespace tavix {

// The images of the members of the movie that an object of the framework is in.
class MovieMemberImages : public TreeImageSource {
 public:
  explicit MovieMemberImages(dx::TDXClass& owner) : owner_(owner) {}
  Found WithMemberImage(dx::IDXValue* member, dx::IDXValue* castLib,
                        const std::function<bool(HDC dc, int width, int height)>& use, bool& used) override;

 private:
  dx::TDXClass& owner_;
};

class TreeSpriteScripting : private TreeEventSink {
 public:
  // RightClickSelect: the sprite's setting (a right-button release over a node selects it).
  TreeSpriteScripting(dx::TDXSprite& sprite, TBTreeView& view, const bool& rightClickSelect);
  TreeSpriteScripting(const TreeSpriteScripting&) = delete;
  TreeSpriteScripting& operator=(const TreeSpriteScripting&) = delete;

  // The sprite's CallFunction: false when the symbol is none of the 48 methods or the method
  // did not handle the call.
  // Inline: every Lingo call of the sprite passes here.
  bool CallFunction(int32_t symbol, dx::IDXArgList* args, dx::IDXValue* result) {
    const int method = methods_.Find(symbol, -1);
    return method >= 0 && CallTreeMethod(context_, method, args, result);
  }
  TreeSpriteEvents& Events() { return events_; }

 private:
  bool EditMode() override { return sprite_.EditMode; }
  // The tree is read-only while its labels cannot be edited.
  bool ReadOnly() override { return !view_.HasStyle(TreeStyle::kEditLabels); }
  bool RightClickSelect() override { return rightClickSelect_; }
  dx::ComPtr<dx::IDXValue> Raise(TreeEvent event, dx::IDXArgList* args) override;

  // The method of each host symbol, made with the sprite (the host's symbols are made before).
  dx::DXSymbolIndex methods_;
  dx::TDXSprite& sprite_;
  TBTreeView& view_;
  const bool& rightClickSelect_;
  MovieMemberImages images_;
  TreeMethodContext context_;
  TreeSpriteEvents events_;
};

}  // namespace tavix
