#include "TavixTreeView.h"

#include "DXClassTable.h"
#include "TavixTreeViewSprite.h"
#include "TreeSymbols.h"

namespace tavix {

using namespace dx;

namespace {

// How a member property's value is read and written.
enum class PropKind { kFlag, kColor, kTypeDragDrop };

struct MemberProperty {
  TreeSymbol symbol;
  PropKind kind;
  bool TreeViewSettings::*flag;
  int32_t notifyFirst;  // the code sent before the others, or 0
};

constexpr MemberProperty kMemberProperties[] = {
    {tsReadOnly, PropKind::kFlag, &TreeViewSettings::ReadOnly, 0},
    {tsHideSelection, PropKind::kFlag, &TreeViewSettings::HideSelection, 0},
    {tsHotTrack, PropKind::kFlag, &TreeViewSettings::HotTrack, 0},
    {tsWithPictures, PropKind::kFlag, &TreeViewSettings::WithPictures, 0},
    {tsAutoExpand, PropKind::kFlag, &TreeViewSettings::AutoExpand, 0},
    {tsShowButtons, PropKind::kFlag, &TreeViewSettings::ShowButtons, 0},
    {tsShowLines, PropKind::kFlag, &TreeViewSettings::ShowLines, 0},
    {tsShowRoot, PropKind::kFlag, &TreeViewSettings::ShowRoot, 0},
    {tsColor, PropKind::kColor, nullptr, 0},
    {tsCtl3D, PropKind::kFlag, &TreeViewSettings::Ctl3D, 0},
    {tsWithBorder, PropKind::kFlag, &TreeViewSettings::WithBorder, 0},
    {tsAllowDrop, PropKind::kFlag, &TreeViewSettings::AllowDrop, 0},
    {tsTypeDragDrop, PropKind::kTypeDragDrop, nullptr, 0},
    {tsAllowDrag, PropKind::kFlag, &TreeViewSettings::AllowDrag, 0},
    {tsMultiSelect, PropKind::kFlag, &TreeViewSettings::MultiSelect, 0},
    {tsCheckBoxMode, PropKind::kFlag, &TreeViewSettings::CheckBoxMode, NotifyCheckBoxModeChanged},
    {tsSorted, PropKind::kFlag, &TreeViewSettings::Sorted, NotifySortedChanged},
    {tsRightClickSelect, PropKind::kFlag, &TreeViewSettings::RightClickSelect, 0},
};

const MemberProperty* FindMemberProperty(int32_t symbol) {
  const TreeSymbol name = TreeSymbolOf(symbol);
  for (const MemberProperty& p : kMemberProperties)
    if (p.symbol == name) return &p;
  return nullptr;
}

}  // namespace

void TavixTreeView::GetAssetInfo(TDXAssetInfo& info) {
  info.Symbol = "TavixTreeView";
  info.DisplayName = "TavixTreeView";
  info.DisplayCategory = "Tavix";
  info.SpriteClass = DXClassOf<TavixTreeViewSprite>();
  info.Options = aoOption0 | aoOption3;
}

void TavixTreeView::InitializeClass(TDXInitializeClassInfo& info) {
  TTavixAssetWithFont::InitializeClass(info);
  if (!info.SymbolManager) return;
  IDXSymbolManager* symbols = info.SymbolManager.Get();
  MakeTreeSymbols([symbols](const char* name) { return symbols->StringToSymbol(name); });
}

bool TavixTreeView::Invoke(bool, bool) {
  if (ComPtr<IDXCastMember> member = GetCastMember()) member->SetName("TavixTreeView");
  return true;
}

bool TavixTreeView::StreamInMedia(IDXReadStream*) { return true; }
bool TavixTreeView::StreamOutMedia(IDXWriteStream*) { return true; }

bool TavixTreeView::StreamInProps(IDXReadStream* stream) {
  // Each field is taken as it is read; a failure midway puts everything back.
  const TDXFont font = Font;
  const TreeViewSettings settings = Settings;
  try {
    if (!TTavixAssetWithFont::StreamInProps(stream)) {
      Font = font;
      return false;
    }
    ReadSettingsBlock(*stream, Settings);
  } catch (...) {
    Font = font;
    Settings = settings;
    throw;
  }
  return true;
}

bool TavixTreeView::StreamOutProps(IDXWriteStream* stream) {
  if (!TTavixAssetWithFont::StreamOutProps(stream)) return false;
  WriteSettingsBlock(*stream, Settings);
  return true;
}

void TavixTreeView::GetProp(int32_t symbol, IDXValue* value, bool& handled) {
  TTavixAssetWithFont::GetProp(symbol, value, handled);
  if (handled) return;
  const MemberProperty* p = FindMemberProperty(symbol);
  handled = p != nullptr;
  if (!p) return;
  switch (p->kind) {
    case PropKind::kFlag: value->SetBoolean(Settings.*p->flag); break;
    case PropKind::kColor: value->SetColor(Settings.Color); break;
    case PropKind::kTypeDragDrop: value->SetInteger(Settings.TypeDragDrop); break;
  }
}

void TavixTreeView::SetProp(int32_t symbol, IDXValue* value, bool& handled) {
  handled = true;
  TTavixAssetWithFont::SetProp(symbol, value, handled);
  if (handled) {  // a font property: the base has reported the change
    NotifySprites(NotifyApplyAll, 0);
    return;
  }
  const MemberProperty* p = FindMemberProperty(symbol);
  handled = p != nullptr;
  if (!p) return;
  switch (p->kind) {
    case PropKind::kFlag:
      Settings.*p->flag = value->GetBoolean();
      if (p->symbol == tsAllowDrop && !Settings.AllowDrop) SetTypeDragDrop(0);
      break;
    case PropKind::kColor: Settings.Color = value->GetColor(); break;
    case PropKind::kTypeDragDrop: SetTypeDragDrop(static_cast<uint8_t>(value->GetInteger() & 0xFF)); break;
  }
  if (p->notifyFirst) NotifySprites(p->notifyFirst, 0);
  MemberChanged();
  NotifySprites(NotifyApplyAll, 0);
}

// The base's word at the corner is not drawn.
void TavixTreeView::DrawThumbnail(HDC dc, const DXRect& rect) { DrawPictureThumbnail(dc, rect, kThumbnailBitmap); }

}  // namespace tavix
