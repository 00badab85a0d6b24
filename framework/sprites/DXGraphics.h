// Device-independent bitmaps in memory device contexts: what the offscreen sprite draws into, what
// a member's image is read into, and what both sprites cut their image strips from.
#pragma once

#include <windows.h>

#include <cstdint>

namespace dx {

// A DIB section (rows bottom-up, no colour table) selected into a new memory DC compatible with
// the screen. False when no section could be made; the DC may still exist: free both with
// DXFreeDIB either way.
bool DXCreateDIB(int32_t width, int32_t height, int32_t bitsPerPixel, HBITMAP& bitmap, HDC& dc,
                 BITMAPINFOHEADER& header, void*& bits);
bool DXCreateDIB24(int32_t width, int32_t height, HBITMAP& bitmap, HDC& dc, BITMAPINFOHEADER& header,
                   void*& bits);
// Frees the DC, then the bitmap that was selected into it; either may be 0. Both end as 0.
void DXFreeDIB(HBITMAP& bitmap, HDC& dc);

// The bitmap information header DXCreateDIB makes its sections from.
BITMAPINFOHEADER DXDIBHeader(int32_t width, int32_t height, int32_t bitsPerPixel);
// A DIB section of that header at more than 8 bits per pixel (no colour table), in no DC; null
// when none could be made.
HBITMAP DXNewDIBSection(int32_t width, int32_t height, int32_t bitsPerPixel, HDC like = nullptr);

// A bitmap selected into a memory DC of its own (compatible with like, the screen when null); both
// freed, the bitmap deselected first, when it goes. The bitmap is taken over; it may be null, and
// then there is no DC either.
class DXMemoryBitmap {
 public:
  explicit DXMemoryBitmap(HBITMAP bitmap, HDC like = nullptr)
      : bitmap_(bitmap), dc_(bitmap ? CreateCompatibleDC(like) : nullptr) {
    Select();
  }
  ~DXMemoryBitmap() {
    Deselect();
    if (dc_) DeleteDC(dc_);
    if (bitmap_) DeleteObject(bitmap_);
  }
  DXMemoryBitmap(const DXMemoryBitmap&) = delete;
  DXMemoryBitmap& operator=(const DXMemoryBitmap&) = delete;

  // A bitmap in its DC: false when either could not be had.
  bool Ready() const { return dc_ && old_; }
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

}  // namespace dx
