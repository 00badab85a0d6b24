/*
 * Matches names to numbers once and fetches member images for the tree. The constructor pairs the
 * symbol names with the method numbers and gives the table to methods_, so a later call needs one
 * lookup. Events go the other way: Raise turns an event into its host symbol and calls the
 * sprite's handler. Both need the host symbols made beforehand, as TreeSymbolValue gives 0 until
 * then.
 */
#include "TreeSpriteScripting.h"

#include "DXCastLookup.h"
#include "DXGraphics.h"
#include "TreeSymbols.h"

namespace tavix {
namespace {

// Raise indexes this by the TreeEvent value, so the order must follow that enum.
const TreeSymbol kEventSymbols[] = {tsNodeSelected, tsNodeExpanded, tsNodeCollapsed, tsMouseDown,
                                    tsMouseUp,      tsStartDrag,    tsEndDrag,       tsDblClick,
                                    tsCheckChange,  tsNodeEdited,   tsNodeExpanding, tsNodeCollapsing};

// The host symbol of each method, by the method's number (0 for none).
struct MethodSymbols {
  int32_t symbol[kTreeMethodCount] = {};
  MethodSymbols() {
    for (int i = 0; i < tsCount; ++i) {
      // Names of properties and events are no methods: they give a negative number and are
      // skipped.
      const int method = FindTreeMethod(kTreeSymbolNames[i]);
      if (method >= 0) symbol[method] = TreeSymbolValue(static_cast<TreeSymbol>(i));
    }
  }
};

}  // namespace

TreeImageSource::Found MovieMemberImages::WithMemberImage(dx::IDXValue* member, dx::IDXValue* castLib,
                                                          const std::function<bool(HDC, int, int)>& use, bool& used) {
  const dx::ComPtr<dx::IDXMovie> movie = owner_.GetMovie();
  const dx::ComPtr<dx::IDXCast> cast = movie ? dx::FindCast(*movie, castLib) : dx::ComPtr<dx::IDXCast>();
  const dx::ComPtr<dx::IDXCastMember> found = cast ? dx::FindMember(*cast, member) : dx::ComPtr<dx::IDXCastMember>();
  // A missing movie, cast or member all end here, and used is not written.
  if (!found) return Found::kNoMember;
  const dx::ComPtr<dx::IDXCastMemberMedia> media = found->GetMedia();
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  int32_t width = 0, height = 0;
  if (!media || !media->GetImage(bitmap, dc, width, height)) return Found::kNoImage;
  // The bitmap and its DC are freed right after, so use must be done with them when it returns.
  used = use(dc, width, height);
  dx::DXFreeDIB(bitmap, dc);
  return Found::kImage;
}

TreeSpriteScripting::TreeSpriteScripting(dx::TDXSprite& sprite, TBTreeView& view, const bool& rightClickSelect)
    : sprite_(sprite), view_(view), rightClickSelect_(rightClickSelect), images_(sprite), context_{view, &images_},
      events_(view, *this) {
  const MethodSymbols methods;
  methods_.Assign(methods.symbol, kTreeMethodCount);
}

dx::ComPtr<dx::IDXValue> TreeSpriteScripting::Raise(TreeEvent event, dx::IDXArgList* args) {
  return sprite_.CallSpriteHandler(TreeSymbolValue(kEventSymbols[static_cast<int>(event)]), args);
}

}  // namespace tavix
