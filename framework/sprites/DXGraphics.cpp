/*
 * Makes device-independent bitmaps, alone or selected into a memory DC, and frees them. Both ways
 * of making one take their header from DXDIBHeader; what DXCreateDIB gives out, even on failure,
 * goes back through DXFreeDIB.
 */
#include "DXGraphics.h"

namespace dx {

namespace {
constexpr LONG kPixelsPerMetre = 1000;
}  // namespace

BITMAPINFOHEADER DXDIBHeader(int32_t width, int32_t height, int32_t bitsPerPixel) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  // A positive height makes the rows run bottom-up.
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(bitsPerPixel);
  h.biCompression = BI_RGB;
  h.biXPelsPerMeter = kPixelsPerMetre;
  h.biYPelsPerMeter = kPixelsPerMetre;
  return h;
}

HBITMAP DXNewDIBSection(int32_t width, int32_t height, int32_t bitsPerPixel, HDC like) {
  const BITMAPINFOHEADER header = DXDIBHeader(width, height, bitsPerPixel);
  void* bits = nullptr;
  // The pixel address is dropped, so callers reach the image through the handle alone.
  return CreateDIBSection(like, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
}

bool DXCreateDIB(int32_t width, int32_t height, int32_t bitsPerPixel, HBITMAP& bitmap, HDC& dc,
                 BITMAPINFOHEADER& header, void*& bits) {
  dc = CreateCompatibleDC(nullptr);
  header = DXDIBHeader(width, height, bitsPerPixel);
  bits = nullptr;
  // At 8 bits per pixel or fewer the system reads a colour table after the header: give it a
  // zeroed one rather than whatever follows the caller's header.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info{};
  info.header = header;
  bitmap = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  // Both handles are already with the caller here, so whichever one exists can still be freed.
  if (!bitmap || !dc) return false;
  SelectObject(dc, bitmap);
  return true;
}

bool DXCreateDIB24(int32_t width, int32_t height, HBITMAP& bitmap, HDC& dc, BITMAPINFOHEADER& header,
                   void*& bits) {
  return DXCreateDIB(width, height, 24, bitmap, dc, header, bits);
}

void DXFreeDIB(HBITMAP& bitmap, HDC& dc) {
  // The DC goes first, because a bitmap cannot be deleted while it is selected into one.
  if (dc) DeleteDC(dc);
  if (bitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  dc = nullptr;
}

}  // namespace dx
