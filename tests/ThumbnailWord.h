// How well a member thumbnail's word reads: its strokes against the pixels right around them.
// An opaque text background puts a box of one colour around the strokes, whatever picture lies
// under it; a word drawn transparently has the picture between its strokes.
#pragma once

#include <windows.h>

#include <algorithm>

#include "HostGC.h"

namespace testing_support {

struct ThumbnailWord {
  int strokes = 0;     // pixels of the word's colour inside the area looked at
  RECT extent{};       // the smallest rectangle around them
  double contrast = 0; // mean brightness of the strokes less that of the pixels touching them
};

inline double Brightness(COLORREF c) {
  return 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
}

// The strokes are the pixels of colour inside area; the pixels touching them (8 neighbours) that
// are not strokes themselves are what the word is read against.
inline ThumbnailWord MeasureThumbnailWord(const host::HostBitmap& bitmap, const RECT& area, COLORREF colour) {
  const auto stroke = [&](int x, int y) {
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom && bitmap.Pixel(x, y) == colour;
  };
  ThumbnailWord word;
  word.extent = RECT{area.right, area.bottom, area.left, area.top};
  double strokeSum = 0, aroundSum = 0;
  int around = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      if (stroke(x, y)) {
        ++word.strokes;
        strokeSum += Brightness(colour);
        word.extent = RECT{std::min<LONG>(word.extent.left, x), std::min<LONG>(word.extent.top, y),
                           std::max<LONG>(word.extent.right, x + 1), std::max<LONG>(word.extent.bottom, y + 1)};
        continue;
      }
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy)
        for (int dx = -1; dx <= 1 && !touches; ++dx) touches = stroke(x + dx, y + dy);
      if (!touches) continue;
      ++around;
      aroundSum += Brightness(bitmap.Pixel(x, y));
    }
  if (word.strokes > 0 && around > 0) word.contrast = strokeSum / word.strokes - aroundSum / around;
  return word;
}

}  // namespace testing_support
