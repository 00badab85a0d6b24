// TTavixAssetWithFont: a Tavix member with one font, its four font properties, and the font block
// at the head of its property data.
#pragma once

#include "DXFont.h"
#include "TavixCustomAsset.h"

namespace dx {

class TTavixAssetWithFont : public TTavixCustomAsset {
  DX_CLASS(TTavixAssetWithFont, TTavixCustomAsset)

  // Makes the four font symbols; a derived class that has its own calls this first.
  static void InitializeClass(TDXInitializeClassInfo& info);

  // Write (read) the font block, after the inherited data; a derived class's block follows.
  bool StreamInProps(IDXReadStream* stream) override;
  bool StreamOutProps(IDXWriteStream* stream) override;
  // FontName, FontSize, FontColor and FontStyle; Handled False for any other symbol, which a
  // derived class then answers itself. A handled set reports the member changed.
  void GetProp(int32_t symbol, IDXValue* value, bool& handled) override;
  void SetProp(int32_t symbol, IDXValue* value, bool& handled) override;

  TDXFont Font;
};

}  // namespace dx
