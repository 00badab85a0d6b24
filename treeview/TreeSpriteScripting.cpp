#include "TreeSpriteScripting.h"

#include "DXCastLookup.h"
#include "DXGraphics.h"
#include "TreeSymbols.h"

namespace tavix {
namespace {

const TreeSymbol kEventSymbols[] = {tsNodeSelected, tsNodeExpanded, tsNodeCollapsed, tsMouseDown,
                                    tsMouseUp,      tsStartDrag,    tsEndDrag,       tsDblClick,
                                    tsCheckChange,  tsNodeEdited,   tsNodeExpanding, tsNodeCollapsing};

// The method of each symbol of the vocabulary; -1 for its properties and events.
struct MethodOfSymbol {
  int method[tsCount];
  MethodOfSymbol() {
    for (int i = 0; i < tsCount; ++i) method[i] = FindTreeMethod(kTreeSymbolNames[i]);
  }
};

}  // namespace

TreeImageSource::Found MovieMemberImages::WithMemberImage(dx::IDXValue* member, dx::IDXValue* castLib,
                                                          const std::function<bool(HDC, int, int)>& use, bool& used) {
  const dx::ComPtr<dx::IDXMovie> movie = owner_.GetMovie();
  const dx::ComPtr<dx::IDXCast> cast = movie ? dx::FindCast(*movie, castLib) : dx::ComPtr<dx::IDXCast>();
  const dx::ComPtr<dx::IDXCastMember> found = cast ? dx::FindMember(*cast, member) : dx::ComPtr<dx::IDXCastMember>();
  if (!found) return Found::kNoMember;
  const dx::ComPtr<dx::IDXCastMemberMedia> media = found->GetMedia();
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  int32_t width = 0, height = 0;
  if (!media || !media->GetImage(bitmap, dc, width, height)) return Found::kNoImage;
  used = use(dc, width, height);
  dx::DXFreeDIB(bitmap, dc);
  return Found::kImage;
}

TreeSpriteScripting::TreeSpriteScripting(dx::TDXSprite& sprite, TBTreeView& view, const bool& rightClickSelect)
    : sprite_(sprite), view_(view), rightClickSelect_(rightClickSelect), images_(sprite), context_{view, &images_}, events_(view, *this) {}

bool TreeSpriteScripting::CallFunction(int32_t symbol, dx::IDXArgList* args, dx::IDXValue* result) {
  static const MethodOfSymbol methods;
  const TreeSymbol name = TreeSymbolOf(symbol);
  if (name == tsCount || methods.method[name] < 0) return false;
  return CallTreeMethod(context_, methods.method[name], args, result);
}

dx::ComPtr<dx::IDXValue> TreeSpriteScripting::Raise(TreeEvent event, dx::IDXArgList* args) {
  return sprite_.CallSpriteHandler(TreeSymbolValue(kEventSymbols[static_cast<int>(event)]), args);
}

}  // namespace tavix
