/*
 * Cuts a member's image into equal pieces and fills the tool bar's image list with them. The image
 * is first copied to a bitmap of its own, then each piece is drawn into one reused bitmap and
 * added with a mask colour.
 */
#include "ToolbarImages.h"

#include "DXGraphics.h"

namespace tavix {

namespace {

// Both the fill behind a piece and the mask colour, so uncovered areas and pixels of this colour
// in the image turn transparent.
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// The screen's DC for one call.
class ScreenDC {
 public:
  ScreenDC() : dc_(GetDC(nullptr)) {}
  ~ScreenDC() { ReleaseDC(nullptr, dc_); }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

bool LoadStripImages(HIMAGELIST list, HBITMAP& image, HDC& imageDC, int32_t width, int32_t height) {
  ScreenDC screen;
  // The image copied out, so that the member's section goes at once.
  dx::DXMemoryBitmap source(image && imageDC && width > 0 && height > 0
                                ? CreateCompatibleBitmap(screen.Get(), width, height)
                                : nullptr,
                            screen.Get());
  const bool copied = source.Ready() && BitBlt(source.DC(), 0, 0, width, height, imageDC, 0, 0, SRCCOPY);
  // Before the checks, so that a failed copy frees the image too.
  dx::DXFreeDIB(image, imageDC);
  if (!copied || !list) return false;

  ImageList_RemoveAll(list);
  int w = 0, h = 0;
  if (!ImageList_GetIconSize(list, &w, &h) || w <= 0 || h <= 0) return false;
  // An image 100 wide with 24-wide pieces gives 4.
  const int32_t count = width / w;
  if (count == 0) return true;
  dx::DXMemoryBitmap piece(dx::DXNewDIBSection(w, h, 32, screen.Get()), screen.Get());
  if (!piece.Ready()) return false;
  HBRUSH transparent = CreateSolidBrush(kTransparent);
  const RECT whole{0, 0, w, h};
  bool ok = true;
  for (int32_t i = 0; ok && i < count; ++i) {
    piece.Select();
    // An image lower than a piece leaves the rows below it transparent.
    FillRect(piece.DC(), &whole, transparent);
    ok = BitBlt(piece.DC(), 0, 0, w, h < height ? h : height, source.DC(), i * w, 0, SRCCOPY) != FALSE;
    // The image list needs the bitmap out of its DC.
    piece.Deselect();
    ok = ok && ImageList_AddMasked(list, piece.Bitmap(), kTransparent) >= 0;
  }
  DeleteObject(transparent);
  return ok;
}

}  // namespace tavix
