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

}  // namespace dx
