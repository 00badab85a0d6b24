#include "HostGC.h"

#include <set>

namespace host {
namespace {

std::set<const HostGC*>& LiveContexts() {
  static std::set<const HostGC*> live;
  return live;
}

RECT ToRect(const dx::HostRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

HostGC* AsHostGC(dx::IMoaMmGC* gc) {
  auto* candidate = static_cast<HostGC*>(gc);
  return gc && LiveContexts().count(candidate) ? candidate : nullptr;
}

HostGC* HostGC::Make(int32_t kind, HDC dc, HWND window) {
  auto* gc = new HostGC;
  gc->kind_ = kind;
  gc->dc_ = dc;
  gc->window_ = window;
  LiveContexts().insert(gc);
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
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaMmGC)) return static_cast<dx::IMoaMmGC*>(this);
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
  const HostGC* from = AsHostGC(source);
  if (from && destRect && sourceRect && dc_) call.drawn = from->DrawInto(dc_, ToRect(*destRect), ToRect(*sourceRect));
  copies_.push_back(call);
  if (!destRect || !sourceRect || !from) return E_INVALIDARG;
  return S_OK;
}

}  // namespace host
