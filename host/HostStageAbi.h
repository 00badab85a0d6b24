// Declarations of the stage side's host interfaces and records, kept here until the shared host
// declarations carry them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DXInt.h"

namespace dx {

enum GCKind : int32_t { gcWindow = 1 };
struct GCNativeInfo {
  int32_t kind;  // gcWindow: hdc draws into window
  HDC hdc;
  HWND window;
  int32_t reserved[2];
};
static_assert(sizeof(GCNativeInfo) == 20);
static_assert(offsetof(GCNativeInfo, hdc) == 4 && offsetof(GCNativeInfo, window) == 8);

struct InkParams {
  int32_t foreColor;
  int32_t backColor;
  int32_t blend;
};
static_assert(sizeof(InkParams) == 12);

struct IMoaMmGC : IUnknown {
  virtual HRESULT __stdcall Reserved4() = 0;                        // 4
  virtual HRESULT __stdcall Reserved5() = 0;                        // 5
  virtual HRESULT __stdcall GetNativeInfo(GCNativeInfo* out) = 0;   // 6
  virtual HRESULT __stdcall Reserved7() = 0;                        // 7
  virtual HRESULT __stdcall Copy(const HostRect* destRect, IMoaMmGC* source, const HostRect* sourceRect,
                                 int32_t ink, const InkParams* inkParams, int32_t reserved) = 0;  // 8
};

inline constexpr int32_t kDibDescriptionKind = 2;
struct DibDescription {
  int32_t kind;
  int32_t reserved1;
  const BITMAPINFOHEADER* header;
  void* bits;
  int32_t reserved2;
};
static_assert(sizeof(DibDescription) == 20);

}  // namespace dx

namespace dx {

struct IMoaMmSpriteCallback : IUnknown {};

struct IMoaDrSpriteCallback : IUnknown {
  virtual HRESULT __stdcall Reserved4() = 0;                 // 4
  virtual HRESULT __stdcall GetSpriteRef(int32_t* out) = 0;  // 5
  virtual HRESULT __stdcall CallHandler(int32_t handler, int32_t argCount, HostValue* args, HostValue* result,
                                        int32_t* outHandled) = 0;  // 6
};

struct IMoaAwSpriteCallback : IUnknown {
  virtual HRESULT __stdcall Reserved4() = 0;                                                     // 4
  virtual HRESULT __stdcall SendMessage(int32_t handler, int32_t argCount, HostValue* args) = 0;  // 5
};

}  // namespace dx
