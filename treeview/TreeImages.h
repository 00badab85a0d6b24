// The node images: an image list of one piece size, filled by cutting a horizontal strip into
// pieces, the top-left pixel of each piece being its transparent colour.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace tavix {

class TreeImages {
 public:
  TreeImages();
  ~TreeImages();
  TreeImages(const TreeImages&) = delete;
  TreeImages& operator=(const TreeImages&) = delete;

  HIMAGELIST Handle() const { return list_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return ImageList_GetImageCount(list_); }
  // Sizes of 0 or less, or above the bound, are ignored (the current ones stay): a huge piece
  // makes rows the control cannot draw and strips that take minutes to cut. A new size empties
  // the list.
  static constexpr int kMaxImageSize = 256;
  void SetSize(int width, int height);
  void Clear() { ImageList_RemoveAll(list_); }

  // False when the file does not exist or is no bitmap: then the list is untouched. A strip
  // narrower than one piece leaves the list empty.
  bool LoadStrip(const std::string& fileName);
  // The strip from a bitmap in a device context, with pieces of BitsPerPixel (24 or 32).
  bool CutStrip(HDC source, int stripWidth, int stripHeight, int bitsPerPixel);

 private:
  HIMAGELIST list_ = nullptr;
  int width_ = 16;
  int height_ = 16;
};

}  // namespace tavix
