// TTavixCustomAsset: the common base of the Tavix members: the brand word as the default
// thumbnail, and the version line a member may print when it is made while authoring.
#pragma once

#include "DXAsset.h"

namespace dx {

class TTavixCustomAsset : public TDXAsset {
  DX_CLASS(TTavixCustomAsset, TDXAsset)

  // "Tavix" at the rectangle's top left, in the context's current font and colours.
  void DrawThumbnail(HDC dc, const DXRect& rect) override;

 protected:
  // The members' own thumbnail: the plug-in's bitmap resource stretched over the rectangle taken
  // as inclusive (one pixel wider and higher than its own size), "Tavix" centred on it in
  // near-white. The word has the picture behind it whatever background mode the host's context
  // is in: an opaque one would put it on a box of the background colour.
  static void DrawPictureThumbnail(HDC dc, const DXRect& rect, int bitmapId);
  // While authoring, prints the plug-in's file name, " V:", its file version and a carriage
  // return to the message window (the web-browser member does, from its constructor).
  void PrintVersionLine() const;
};

}  // namespace dx
