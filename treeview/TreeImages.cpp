#include "TreeImages.h"

#include "DXGraphics.h"

namespace tavix {

TreeImages::TreeImages() { list_ = ImageList_Create(width_, height_, ILC_COLOR24 | ILC_MASK, 4, 4); }

TreeImages::~TreeImages() {
  if (list_) ImageList_Destroy(list_);
}

void TreeImages::SetSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxImageSize || height > kMaxImageSize ||
      (width == width_ && height == height_))
    return;
  width_ = width;
  height_ = height;
  ImageList_SetIconSize(list_, width_, height_);  // also empties the list
}

bool TreeImages::LoadStrip(const std::string& fileName) {
  if (GetFileAttributesA(fileName.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  auto loaded = static_cast<HBITMAP>(
      LoadImageA(nullptr, fileName.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (!loaded) return false;
  dx::DXMemoryBitmap strip(loaded);
  BITMAP info = {};
  if (!strip.Ready() || !GetObjectA(loaded, sizeof info, &info)) return false;
  return CutStrip(strip.DC(), info.bmWidth, info.bmHeight, 32);
}

bool TreeImages::CutStrip(HDC source, int stripWidth, int /*stripHeight*/, int bitsPerPixel) {
  Clear();
  const int count = stripWidth / width_;
  bool ok = true;
  for (int k = 0; k < count && ok; ++k) {
    dx::DXMemoryBitmap piece(dx::DXNewDIBSection(width_, height_, bitsPerPixel));
    if (!piece.Ready()) return false;
    SetStretchBltMode(piece.DC(), COLORONCOLOR);
    ok = StretchBlt(piece.DC(), 0, 0, width_, height_, source, k * width_, 0, width_, height_, SRCCOPY) != 0;
    const COLORREF mask = GetPixel(piece.DC(), 0, 0);
    piece.Deselect();
    ok = ok && ImageList_AddMasked(list_, piece.Bitmap(), mask) >= 0;
  }
  return ok;
}

}  // namespace tavix
