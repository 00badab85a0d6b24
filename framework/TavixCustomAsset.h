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
  // While authoring, prints the plug-in's file name, " V:", its file version and a carriage
  // return to the message window (the web-browser member does, from its constructor).
  void PrintVersionLine() const;
};

}  // namespace dx
