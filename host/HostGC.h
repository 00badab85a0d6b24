// The stand-in host's graphic contexts: over a window's device context, over a memory device
// context, and over a DIB a plug-in hands over; the copy draws for real and is recorded. And the
// 24-bit bitmaps the host draws thumbnails into, written out as Windows bitmap files.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "HostObject.h"
#include "DXInt.h"

namespace host {

class HostGC final : public HostObject<dx::IMoaMmGC> {
 public:
  // What a context reports as its kind: a window's is the host's window kind; the others are
  // this host's own numbers.
  static constexpr int32_t kMemoryKind = 0;
  static constexpr int32_t kDibKind = 2;

  // Over a device context the host owns: the window kind with a window, else the memory kind.
  HostGC(HDC dc, HWND window);

  // A context drawing into window through its own device context (released with the context).
  static HostGC* OverWindow(HWND window);
  // A context over dc, reported as kind with window (a stage drawn through a back buffer gives
  // the window kind and the stage window).
  static HostGC* OverDC(HDC dc, int32_t kind = kMemoryKind, HWND window = nullptr);
  // A context over a DIB's header and pixels, which stay the caller's.
  static HostGC* OverDib(const BITMAPINFOHEADER* header, void* bits);

  ~HostGC() override;

  HRESULT __stdcall Reserved4() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved5() override { return E_NOTIMPL; }
  HRESULT __stdcall GetNativeInfo(dx::GCNativeInfo* out) override;
  HRESULT __stdcall Reserved7() override { return E_NOTIMPL; }
  HRESULT __stdcall Copy(const dx::HostRect* destRect, dx::IMoaMmGC* source, const dx::HostRect* sourceRect,
                         int32_t ink, const dx::InkParams* inkParams, int32_t reserved) override;

  // One copy into this context, as the plug-in asked for it.
  struct CopyCall {
    dx::HostRect destRect{};
    dx::IMoaMmGC* source = nullptr;
    dx::HostRect sourceRect{};
    int32_t ink = 0;
    bool hadInkParams = false;
    dx::InkParams inkParams{};
    int32_t reserved = 0;
    bool drawn = false;  // the source was a context of this host with something to copy
  };
  const std::vector<CopyCall>& Copies() const { return copies_; }
  std::vector<int32_t> CopyInks() const;
  HDC DC() const { return dc_; }
  int32_t Kind() const { return kind_; }
  int NativeInfoCalls() const { return nativeInfoCalls_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  static HostGC* Make(int32_t kind, HDC dc, HWND window);
  // Draws this context's picture at dest of target; false when it has nothing to draw from.
  bool DrawInto(HDC target, const RECT& dest, const RECT& source) const;

  int32_t kind_ = kMemoryKind;
  HDC dc_ = nullptr;
  HWND window_ = nullptr;
  bool ownsWindowDC_ = false;
  const BITMAPINFOHEADER* header_ = nullptr;
  void* bits_ = nullptr;
  std::vector<CopyCall> copies_;
  int nativeInfoCalls_ = 0;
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

// The context behind an interface pointer, when it is one of this host's; else null.
HostGC* AsHostGC(dx::IMoaMmGC* gc);

}  // namespace host
