// The tool bar's pictures from a member's image: pieces of the list's image size cut left to
// right from the image's top rows; piece k is the picture of the button with image k.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

namespace tavix {

// Takes over the image (a DIB section selected into its DC, as a member's media gives it) and
// frees both on every path; the list is emptied only once the image is copied. A rest narrower
// than a piece is dropped. False when a copy or a piece cannot be made or added.
bool LoadStripImages(HIMAGELIST list, HBITMAP& image, HDC& imageDC, int32_t width, int32_t height);

}  // namespace tavix
