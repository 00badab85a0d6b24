#include "TreeFontCache.h"

namespace tavix {

TreeFontCache::~TreeFontCache() {
  for (auto& entry : fonts_) DeleteObject(entry.second);
}

HFONT TreeFontCache::Get(const NodeFont& font) {
  const auto key = std::make_tuple(font.name, font.size, font.style);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(font.size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  HFONT made = CreateFontA(height, 0, 0, 0, (font.style & kFontBold) ? FW_BOLD : FW_NORMAL,
                           (font.style & kFontItalic) != 0, (font.style & kFontUnderline) != 0,
                           (font.style & kFontStrikeOut) != 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           font.name.substr(0, LF_FACESIZE - 1).c_str());
  if (made) fonts_.emplace(key, made);
  return made;
}

COLORREF ResolveColor(int32_t color) {
  const auto value = static_cast<uint32_t>(color);
  if (value & 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0xFFFFFF;
}

}  // namespace tavix
