// A bitmap selected into a memory DC of its own; both freed, the bitmap deselected first, when it
// goes. The bitmap is taken over (it may be null: then there is no DC either).
#pragma once

#include <windows.h>

namespace tavix {

class MemoryBitmap {
 public:
  MemoryBitmap(HDC like, HBITMAP bitmap) : bitmap_(bitmap), dc_(bitmap ? CreateCompatibleDC(like) : nullptr) {
    if (dc_) old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryBitmap() {
    Deselect();
    if (dc_) DeleteDC(dc_);
    if (bitmap_) DeleteObject(bitmap_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  bool Ready() const { return dc_ != nullptr; }
  HDC DC() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  // Out of its DC, for calls that select the bitmap themselves (an image list's), and back.
  void Deselect() {
    if (dc_ && old_) SelectObject(dc_, old_);
    old_ = nullptr;
  }
  void Select() {
    if (dc_ && !old_) old_ = SelectObject(dc_, bitmap_);
  }

 private:
  HBITMAP bitmap_;
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

}  // namespace tavix
