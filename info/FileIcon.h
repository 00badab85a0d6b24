// The icon that stands for a file, and a bitmap of it for a cast member's image.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace tavix {

struct IconDestroyer {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

struct BitmapDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

// A name ending in ".exe" (in lower case) gives the file's own first icon; any other name the
// icon the shell shows for it. None when there is no icon.
IconHandle GetFileIcon(const std::string& fileName);

// A screen-compatible bitmap of the icon's size, white, with the icon drawn on it; selected into
// no device context. None when it cannot be made.
BitmapHandle IconBitmap(HICON icon);

}  // namespace tavix
