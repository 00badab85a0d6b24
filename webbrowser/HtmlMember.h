// TTavixHTML: the web-browser cast member. It keeps which of the browser's bars show and the
// address of the first page, stores them with the movie, and tells its sprites of every change.
#pragma once

#include <cstdint>
#include <string>

#include "TavixCustomAsset.h"

namespace tavix {

// The codes the member's sprites are notified with.
enum HtmlNotification : int32_t {
  NotifyApplyAll = 1000,  // never sent by the member; its sprites still answer it
  NotifyBarsChanged = 1001,
  NotifyAddressChanged = 1002,
};

class TTavixHTML final : public dx::TTavixCustomAsset {
  DX_CLASS(TTavixHTML, dx::TTavixCustomAsset)

  static void GetAssetInfo(dx::TDXAssetInfo& info);
  static void InitializeClass(dx::TDXInitializeClassInfo& info);

  TTavixHTML();

  bool Invoke(bool flag0, bool flag1) override;
  bool StreamInMedia(dx::IDXReadStream* stream) override;
  bool StreamOutMedia(dx::IDXWriteStream* stream) override;
  bool StreamInProps(dx::IDXReadStream* stream) override;
  bool StreamOutProps(dx::IDXWriteStream* stream) override;
  int32_t QueryMediaValue() override;
  int32_t QueryPropsValue() override;
  bool FreeMedia() override;
  bool FreeProps() override;
  void GetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void SetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void DrawThumbnail(HDC dc, const dx::DXRect& rect) override;

  bool FToolBarVisible = true;
  bool FAddressBarVisible = true;
  bool FStatusBarVisible = true;
  std::string FAddress;
  bool FRightClickAllowed = false;  // read back by Lingo only; not stored
};

}  // namespace tavix
