#include "FileIcon.h"

#include <shellapi.h>

#include "FileNames.h"

namespace tavix {

namespace {

// What ExtractIcon gives for a file that is no program, library or icon file.
const HICON kNotAProgram = reinterpret_cast<HICON>(1);

struct IconSize {
  int width = 0;
  int height = 0;
};

// From the icon's colour bitmap, or from its mask, which holds the AND and XOR halves of a
// monochrome icon one above the other.
IconSize SizeOf(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {};
  const BitmapHandle colour(info.hbmColor), mask(info.hbmMask);
  BITMAP bitmap{};
  if (colour && GetObjectA(colour.get(), sizeof bitmap, &bitmap)) return {bitmap.bmWidth, bitmap.bmHeight};
  if (mask && GetObjectA(mask.get(), sizeof bitmap, &bitmap)) return {bitmap.bmWidth, bitmap.bmHeight / 2};
  return {};
}

class MemoryDC {
 public:
  MemoryDC() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects an object into a device context for the life of this, and takes it out again.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selection() {
    if (old_) SelectObject(dc_, old_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  bool Selected() const { return old_ != nullptr; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace

IconHandle GetFileIcon(const std::string& fileName) {
  if (ExtractFileExt(fileName) == ".exe") {
    HICON icon = ExtractIconA(GetModuleHandleA(nullptr), fileName.c_str(), 0);
    return IconHandle(icon == kNotAProgram ? nullptr : icon);
  }
  SHFILEINFOA info{};
  static_assert(sizeof info == 352);
  // A failed call may leave anything in the icon field.
  if (!SHGetFileInfoA(fileName.c_str(), 0, &info, sizeof info, SHGFI_ICON)) return nullptr;
  return IconHandle(info.hIcon);
}

BitmapHandle IconBitmap(HICON icon) {
  const IconSize size = SizeOf(icon);
  if (size.width <= 0 || size.height <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  BitmapHandle bitmap(screen ? CreateCompatibleBitmap(screen, size.width, size.height) : nullptr);
  if (screen) ReleaseDC(nullptr, screen);
  MemoryDC memory;
  if (!bitmap || !memory.Get()) return nullptr;
  Selection selected(memory.Get(), bitmap.get());
  if (!selected.Selected()) return nullptr;
  const RECT all{0, 0, size.width, size.height};
  FillRect(memory.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (!DrawIconEx(memory.Get(), 0, 0, icon, size.width, size.height, 0, nullptr, DI_NORMAL)) return nullptr;
  return bitmap;
}

}  // namespace tavix
