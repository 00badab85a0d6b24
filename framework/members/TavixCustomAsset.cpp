#include "TavixCustomAsset.h"

#include "DXClassTable.h"
#include "DXVersionInfo.h"

namespace dx {

namespace {

// A bitmap resource of this plug-in selected into a memory DC; both freed with it.
class ResourcePicture {
 public:
  ResourcePicture(int id, HDC like)
      : bitmap_(static_cast<HBITMAP>(
            LoadImageA(DXModuleHandle(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))),
        dc_(bitmap_ ? CreateCompatibleDC(like) : nullptr),
        old_(dc_ ? SelectObject(dc_, bitmap_) : nullptr) {
    if (bitmap_) GetObjectA(bitmap_, sizeof size_, &size_);
  }
  ~ResourcePicture() {
    if (dc_) {
      SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
  }
  ResourcePicture(const ResourcePicture&) = delete;
  ResourcePicture& operator=(const ResourcePicture&) = delete;

  HDC Dc() const { return dc_; }
  int Width() const { return size_.bmWidth; }
  int Height() const { return size_.bmHeight; }

 private:
  HBITMAP bitmap_;
  HDC dc_;
  HGDIOBJ old_;
  BITMAP size_{};
};

}  // namespace

void TTavixCustomAsset::DrawPictureThumbnail(HDC dc, const DXRect& rect, int bitmapId) {
  {
    ResourcePicture picture(bitmapId, dc);
    if (picture.Dc())
      StretchBlt(dc, rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1, picture.Dc(), 0, 0,
                 picture.Width(), picture.Height(), SRCCOPY);
  }
  SetTextColor(dc, RGB(250, 250, 250));
  RECT box = {rect.left, rect.top, rect.right, rect.bottom};
  const int mode = SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, "Tavix", 5, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  if (mode) SetBkMode(dc, mode);
}

void TTavixCustomAsset::DrawThumbnail(HDC dc, const DXRect& rect) {
  TDXAsset::DrawThumbnail(dc, rect);
  TextOutA(dc, rect.left, rect.top, "Tavix", 5);
}

void TTavixCustomAsset::PrintVersionLine() const {
  if (!IsAuthoring()) return;
  const std::string& path = DXModuleFileName();
  const std::string file = path.substr(path.find_last_of("\\/") + 1);
  PrintMessage(file + " V:" + GetFileVersionString(path) + "\r");
}

}  // namespace dx
