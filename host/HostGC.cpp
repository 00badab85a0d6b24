#include "HostGC.h"

#include <fstream>
#include <set>

namespace host {
namespace {

std::set<const HostGC*>& LiveContexts() {
  static std::set<const HostGC*> live;
  return live;
}

RECT ToRect(const dx::HostRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

int32_t RowBytes(int32_t width) { return (width * 3 + 3) & ~3; }

}  // namespace

HostGC* AsHostGC(dx::IMoaMmGC* gc) {
  auto* candidate = static_cast<HostGC*>(gc);
  return gc && LiveContexts().count(candidate) ? candidate : nullptr;
}

HostGC::HostGC(HDC dc, HWND window) : kind_(window ? dx::gcWindow : kMemoryKind), dc_(dc), window_(window) {
  LiveContexts().insert(this);
}

HostGC* HostGC::Make(int32_t kind, HDC dc, HWND window) {
  auto* gc = new HostGC(dc, window);
  gc->kind_ = kind;
  return gc;
}

HostGC* HostGC::OverWindow(HWND window) {
  HostGC* gc = Make(dx::gcWindow, GetDC(window), window);
  gc->ownsWindowDC_ = gc->dc_ != nullptr;
  return gc;
}

HostGC* HostGC::OverDC(HDC dc, int32_t kind, HWND window) { return Make(kind, dc, window); }

HostGC* HostGC::OverDib(const BITMAPINFOHEADER* header, void* bits) {
  HostGC* gc = Make(kDibKind, nullptr, nullptr);
  gc->header_ = header;
  gc->bits_ = bits;
  return gc;
}

HostGC::~HostGC() {
  LiveContexts().erase(this);
  if (ownsWindowDC_) ReleaseDC(window_, dc_);
}

void* HostGC::Find(const GUID& iid) {
  if (dx::SameGuid(iid, dx::IID_IInterface) || dx::SameGuid(iid, dx::IID_IMoaMmGC))
    return static_cast<dx::IMoaMmGC*>(this);
  return nullptr;
}

HRESULT __stdcall HostGC::GetNativeInfo(dx::GCNativeInfo* out) {
  ++nativeInfoCalls_;
  if (!out) return E_POINTER;
  *out = dx::GCNativeInfo{};
  out->kind = kind_;
  out->hdc = dc_;
  out->window = kind_ == dx::gcWindow ? window_ : nullptr;
  return S_OK;
}

bool HostGC::DrawInto(HDC target, const RECT& dest, const RECT& source) const {
  const int w = source.right - source.left, h = source.bottom - source.top;
  if (w <= 0 || h <= 0) return false;
  if (dc_) {
    return StretchBlt(target, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, dc_, source.left,
                      source.top, w, h, SRCCOPY) != FALSE;
  }
  if (!header_ || !bits_) return false;
  // Rows of the plug-in's DIB are bottom-up; StretchDIBits takes the source rectangle top-down.
  const int rows = header_->biHeight < 0 ? -header_->biHeight : header_->biHeight;
  const int sourceY = header_->biHeight > 0 ? rows - source.bottom : source.top;
  return StretchDIBits(target, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source.left,
                       sourceY, w, h, bits_, reinterpret_cast<const BITMAPINFO*>(header_), DIB_RGB_COLORS,
                       SRCCOPY) != 0;
}

HRESULT __stdcall HostGC::Copy(const dx::HostRect* destRect, dx::IMoaMmGC* source, const dx::HostRect* sourceRect,
                               int32_t ink, const dx::InkParams* inkParams, int32_t reserved) {
  CopyCall call;
  if (destRect) call.destRect = *destRect;
  call.source = source;
  if (sourceRect) call.sourceRect = *sourceRect;
  call.ink = ink;
  call.hadInkParams = inkParams != nullptr;
  if (inkParams) call.inkParams = *inkParams;
  call.reserved = reserved;
  // Every ink copies: the stand-in host shows what the plug-in drew, not the host's inks.
  if (destRect && sourceRect && source && dc_) {
    if (const HostGC* from = AsHostGC(source)) {
      call.drawn = from->DrawInto(dc_, ToRect(*destRect), ToRect(*sourceRect));
    } else {
      // Another host's context: its own device context, if it tells one.
      dx::GCNativeInfo info{};
      if (SUCCEEDED(source->GetNativeInfo(&info)) && info.hdc)
        call.drawn = HostGC(info.hdc, nullptr).DrawInto(dc_, ToRect(*destRect), ToRect(*sourceRect));
    }
  }
  copies_.push_back(call);
  if (!destRect || !sourceRect || !source) return E_INVALIDARG;
  return call.drawn ? S_OK : E_FAIL;
}

std::vector<int32_t> HostGC::CopyInks() const {
  std::vector<int32_t> inks;
  for (const CopyCall& c : copies_) inks.push_back(c.ink);
  return inks;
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

