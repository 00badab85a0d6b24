// TavixTreeView: the tree-view cast member. It keeps the settings its sprites' trees take, stores
// them after its font, draws its thumbnail, and owns the Xtra's Lingo symbols.
#pragma once

#include "TavixAssetWithFont.h"
#include "TreeViewSettings.h"

namespace tavix {

// What the member tells its sprites after a set.
enum TreeNotify : int32_t {
  NotifyApplyAll = 1000,
  NotifyCheckBoxModeChanged = 1001,
  NotifySortedChanged = 1002,
};

// The bitmap resource the thumbnail shows.
inline constexpr int kThumbnailBitmap = 101;

class TavixTreeView : public dx::TTavixAssetWithFont {
  DX_CLASS(TavixTreeView, dx::TTavixAssetWithFont)

  static void GetAssetInfo(dx::TDXAssetInfo& info);
  // The font symbols, then every symbol of the tree view's vocabulary.
  static void InitializeClass(dx::TDXInitializeClassInfo& info);

  // Names its cast member "TavixTreeView"; with no cast member there is nothing to name.
  bool Invoke(bool flag0, bool flag1) override;
  bool StreamInMedia(dx::IDXReadStream* stream) override;
  bool StreamOutMedia(dx::IDXWriteStream* stream) override;
  // Data that fails to read leaves the member as it was before.
  bool StreamInProps(dx::IDXReadStream* stream) override;
  bool StreamOutProps(dx::IDXWriteStream* stream) override;
  int32_t QueryMediaValue() override { return 0; }
  int32_t QueryPropsValue() override { return 0; }
  bool FreeMedia() override { return true; }
  bool FreeProps() override { return true; }
  void GetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void SetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void DrawThumbnail(HDC dc, const dx::DXRect& rect) override;

  void SetTypeDragDrop(uint8_t value) { Settings.TypeDragDrop = value; }

  TreeViewSettings Settings;
};

}  // namespace tavix
