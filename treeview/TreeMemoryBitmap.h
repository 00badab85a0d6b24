// A bitmap selected into a memory DC compatible with the screen, released together.
#pragma once

#include <windows.h>

namespace tavix {

class MemoryBitmap {
 public:
  explicit MemoryBitmap(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), bitmap_(bitmap) {
    if (dc_ && bitmap_) old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryBitmap() {
    if (old_) SelectObject(dc_, old_);
    if (dc_) DeleteDC(dc_);
    if (bitmap_) DeleteObject(bitmap_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;
  bool Ok() const { return dc_ && bitmap_ && old_; }
  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  // The bitmap alone, for the image list; the DC lets go of it first.
  HBITMAP Unselect() {
    if (old_) SelectObject(dc_, old_);
    old_ = nullptr;
    return bitmap_;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_ = nullptr;
};

}  // namespace tavix
