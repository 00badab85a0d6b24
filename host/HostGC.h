// The stand-in host's graphic contexts: over a window's device context, over a memory device
// context, and over a DIB a plug-in hands over. The copy draws for real and is recorded.
#pragma once

#include <windows.h>

#include <vector>

#include "HostObject.h"
#include "DXInt.h"

namespace host {

class HostGC final : public HostObject<dx::IMoaMmGC> {
 public:
  // What a context reports as its kind: a window's is the host's window kind; the others are
  // this host's own numbers.
  static constexpr int32_t kMemoryKind = 2;
  static constexpr int32_t kDibKind = 3;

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
  HDC DC() const { return dc_; }
  int32_t Kind() const { return kind_; }
  int NativeInfoCalls() const { return nativeInfoCalls_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  HostGC() = default;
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

// The context behind an interface pointer, when it is one of this host's; else null.
HostGC* AsHostGC(dx::IMoaMmGC* gc);

}  // namespace host
