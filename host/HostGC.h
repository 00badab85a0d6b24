// The host's graphic contexts over device contexts, and the 24-bit bitmaps the host draws
// thumbnails (and sprites) into, written out as Windows bitmap files.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

// An IMoaMmGC over a device context the host owns; kind 1 with a window, else 0.
class HostGC final : public HostObject<dx::IMoaMmGC> {
 public:
  HostGC(HDC dc, HWND window) : dc_(dc), window_(window) {}

  HRESULT __stdcall Reserved4() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved5() override { return E_NOTIMPL; }
  HRESULT __stdcall GetNativeInfo(dx::GCNativeInfo* out) override;
  HRESULT __stdcall Reserved7() override { return E_NOTIMPL; }
  // A plain copy whatever the ink: the stand-in host draws no inks.
  HRESULT __stdcall Copy(const dx::HostRect* destRect, dx::IMoaMmGC* source, const dx::HostRect* sourceRect,
                         int32_t ink, const dx::InkParams* inkParams, int32_t reserved) override;

  HDC DC() const { return dc_; }
  // The copies asked for, with their ink.
  const std::vector<int32_t>& CopyInks() const { return copyInks_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  HDC dc_;
  HWND window_;
  std::vector<int32_t> copyInks_;
};

// A 24-bit DIB section selected into its own memory device context, filled white.
class HostBitmap {
 public:
  HostBitmap(int32_t width, int32_t height);
  ~HostBitmap();
  HostBitmap(const HostBitmap&) = delete;
  HostBitmap& operator=(const HostBitmap&) = delete;

  bool Ready() const { return bitmap_ != nullptr; }
  HDC DC() const { return dc_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The pixel at (x, y) from the top left, red lowest.
  COLORREF Pixel(int32_t x, int32_t y) const;
  // A bitmap file (file header, information header, bottom-up rows) a picture viewer opens.
  bool Save(const std::string& path) const;

 private:
  int32_t width_;
  int32_t height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint8_t* bits_ = nullptr;
};

}  // namespace host
