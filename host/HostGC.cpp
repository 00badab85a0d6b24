#include "HostGC.h"

#include <fstream>

namespace host {

namespace {

int32_t RowBytes(int32_t width) { return (width * 3 + 3) & ~3; }

}  // namespace

void* HostGC::Find(const GUID& iid) {
  if (dx::SameGuid(iid, dx::IID_IInterface) || dx::SameGuid(iid, dx::IID_IMoaMmGC))
    return static_cast<dx::IMoaMmGC*>(this);
  return nullptr;
}

HRESULT __stdcall HostGC::GetNativeInfo(dx::GCNativeInfo* out) {
  if (!out) return E_POINTER;
  *out = dx::GCNativeInfo{};
  out->kind = window_ ? dx::gcWindow : 0;
  out->hdc = dc_;
  out->window = window_;
  return S_OK;
}

HRESULT __stdcall HostGC::Copy(const dx::HostRect* destRect, dx::IMoaMmGC* source, const dx::HostRect* sourceRect,
                               int32_t ink, const dx::InkParams*, int32_t) {
  if (!destRect || !source || !sourceRect) return E_INVALIDARG;
  copyInks_.push_back(ink);
  dx::GCNativeInfo from{};
  if (FAILED(source->GetNativeInfo(&from)) || !from.hdc) return E_FAIL;
  const BOOL done = StretchBlt(dc_, destRect->left, destRect->top, destRect->right - destRect->left,
                               destRect->bottom - destRect->top, from.hdc, sourceRect->left, sourceRect->top,
                               sourceRect->right - sourceRect->left, sourceRect->bottom - sourceRect->top, SRCCOPY);
  return done ? S_OK : E_FAIL;
}

HostBitmap::HostBitmap(int32_t width, int32_t height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) return;
  dc_ = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) return;
  bits_ = static_cast<uint8_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
  PatBlt(dc_, 0, 0, width, height, WHITENESS);
  GdiFlush();
}

HostBitmap::~HostBitmap() {
  if (dc_ && previous_) SelectObject(dc_, previous_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
}

COLORREF HostBitmap::Pixel(int32_t x, int32_t y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  GdiFlush();
  const uint8_t* p = bits_ + static_cast<size_t>(height_ - 1 - y) * RowBytes(width_) + 3 * x;
  return RGB(p[2], p[1], p[0]);
}

bool HostBitmap::Save(const std::string& path) const {
  if (!bits_) return false;
  GdiFlush();
  const uint32_t imageSize = static_cast<uint32_t>(RowBytes(width_)) * static_cast<uint32_t>(height_);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width_;
  header.biHeight = height_;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = imageSize;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + imageSize;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(bits_), imageSize);
  return static_cast<bool>(out);
}

}  // namespace host
