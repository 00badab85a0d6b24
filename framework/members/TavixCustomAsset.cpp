/*
 * Draws the brand word, alone or over a stretched picture resource, and prints the plug-in's
 * version line while authoring.
 */
#include "TavixCustomAsset.h"

#include "DXClassTable.h"
#include "DXGraphics.h"
#include "DXVersionInfo.h"

namespace dx {

void TTavixCustomAsset::DrawPictureThumbnail(HDC dc, const DXRect& rect, int bitmapId) {
  {
    DXMemoryBitmap picture(static_cast<HBITMAP>(LoadImageA(DXModuleHandle(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP,
                                                           0, 0, LR_CREATEDIBSECTION)),
                           dc);
    BITMAP size{};
    // A missing resource skips only the picture; the word below is drawn all the same.
    if (picture.Ready() && GetObjectA(picture.Bitmap(), sizeof size, &size))
      StretchBlt(dc, rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1, picture.DC(), 0, 0,
                 size.bmWidth, size.bmHeight, SRCCOPY);
  }
  SetTextColor(dc, RGB(250, 250, 250));
  RECT box = {rect.left, rect.top, rect.right, rect.bottom};
  const int mode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, "Tavix", 5, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  // SetBkMode returns 0 when it fails, so there is then no earlier mode to put back.
  if (mode) SetBkMode(dc, mode);
}

void TTavixCustomAsset::DrawThumbnail(HDC dc, const DXRect& rect) {
  TDXAsset::DrawThumbnail(dc, rect);
  TextOutA(dc, rect.left, rect.top, "Tavix", 5);
}

void TTavixCustomAsset::PrintVersionLine() const {
  if (!IsAuthoring()) return;
  const std::string& path = DXModuleFileName();
  // With no separator in the path, find_last_of gives npos, and npos + 1 wraps to 0: the whole
  // path is the file name.
  const std::string file = path.substr(path.find_last_of("\\/") + 1);
  PrintMessage(file + " V:" + GetFileVersionString(path) + "\r");
}

}  // namespace dx
