// The framework's wrappers of the host's active movie, its casts, cast members and their media.
// Xtra code reaches the movie only through these; each wrapper holds one reference to its host
// object and a plain pointer to the framework object it was made for, which it must not outlive.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"

namespace dx {

struct IDXCast;
struct IDXCastMember;
struct IDXCastMemberMedia;

struct IDXMovie : IUnknown {
  // The playhead; 0 when the host gives no number.
  virtual int32_t __stdcall GetFrame() = 0;
  virtual void __stdcall SetFrame(int32_t frame) = 0;
  virtual int32_t __stdcall FrameOfLabel(const std::string& label) = 0;
  // At most 63 characters; empty for a frame without a label.
  virtual std::string __stdcall LabelOfFrame(int32_t frame) = 0;
  // The handler's result, or null when the movie did not run it (or args is null).
  virtual ComPtr<IDXValue> __stdcall CallHandler(int32_t handler, IDXArgList* args) = 0;
  // The host's result, void when it wrote none; null only when args is null.
  virtual ComPtr<IDXValue> __stdcall SendSpriteMessage(int32_t a, int32_t b, IDXArgList* args) = 0;
  virtual ComPtr<IDXCast> __stdcall GetCast(int32_t number) = 0;
  virtual ComPtr<IDXCast> __stdcall GetCastByName(const std::string& name) = 0;
  virtual int32_t __stdcall GetCastCount() = 0;
  virtual ComPtr<IDXCastMember> __stdcall GetCastMember(const MemberRef& ref) = 0;
  virtual ComPtr<IDXCastMember> __stdcall GetCastMemberByName(const std::string& name) = 0;
  virtual bool __stdcall Movie2Request(int32_t a, int32_t b) = 0;
  virtual ComPtr<IDXCast> __stdcall NewCast(const std::string& name, bool flag) = 0;
  virtual ComPtr<IDXCast> __stdcall AddCast(const std::string& name, const std::string& path) = 0;
  virtual bool __stdcall RemoveCast(int32_t number) = 0;
};

struct IDXCast : IUnknown {
  // The cast's number in the owner's active movie; 0 without one.
  virtual int32_t __stdcall GetIndex() = 0;
  virtual std::string __stdcall GetName() = 0;
  virtual void __stdcall SetName(const std::string& name) = 0;
  virtual ComPtr<IDXCastMember> __stdcall GetMember(int32_t number) = 0;
  virtual ComPtr<IDXCastMember> __stdcall GetMemberByName(const std::string& name) = 0;
  // n = 0: the first used slot; n > 0: the next after n; n < 0: the last. 0 when the host writes none.
  virtual int32_t __stdcall UsedMemberIndex(int32_t n) = 0;
  // The same for free slots.
  virtual int32_t __stdcall FreeMemberIndex(int32_t n) = 0;
  virtual int32_t __stdcall GetMemberIndexByName(const std::string& name) = 0;
  virtual ComPtr<IDXCastMember> __stdcall NewMember(int32_t number, int32_t memberType) = 0;
  // The host's status: 0 when deleted.
  virtual HRESULT __stdcall DeleteMember(int32_t number) = 0;
  // Copies member number of this cast into slot castNumber of cast; the copy, or null.
  virtual ComPtr<IDXCastMember> __stdcall CopyMember(int32_t number, IDXCast* cast, int32_t castNumber) = 0;
  virtual bool __stdcall Request(const std::string& text) = 0;
};

struct IDXCastMember : IUnknown {
  // A new value, or null when the host does not read the property.
  virtual ComPtr<IDXValue> __stdcall GetProp(int32_t symbol) = 0;
  // False also when value is not one of the framework's own values.
  virtual bool __stdcall SetProp(int32_t symbol, IDXValue* value) = 0;
  virtual std::string __stdcall GetName() = 0;
  virtual void __stdcall SetName(const std::string& name) = 0;
  // The reference the member was found by.
  virtual MemberRef __stdcall GetMemberRef() = 0;
  // A new media wrapper over the same member.
  virtual ComPtr<IDXCastMemberMedia> __stdcall GetMedia() = 0;
};

struct IDXCastMemberMedia : IUnknown {
  // The handle of GetComposite and GetMedia is the caller's (FreeHandle).
  virtual bool __stdcall GetComposite(HANDLE& data) = 0;
  virtual bool __stdcall SetComposite(HANDLE data) = 0;
  virtual bool __stdcall GetMedia(int32_t label, int32_t format, HANDLE& data) = 0;
  virtual bool __stdcall SetMedia(int32_t label, int32_t format, HANDLE data) = 0;
  // Leaves text as it was when the member has no text.
  virtual bool __stdcall GetText(std::string& text) = 0;
  virtual bool __stdcall SetText(const std::string& text) = 0;
  // A 24-bit (32-bit for 32-bit images) DIB section selected into a new memory DC, both the
  // caller's to free with DXFreeDIB; all four 0 on failure.
  virtual bool __stdcall GetImage(HBITMAP& bitmap, HDC& dc, int32_t& width, int32_t& height) = 0;
  // The bitmap must not be selected into a device context.
  virtual bool __stdcall SetImage(HBITMAP bitmap, bool flag) = 0;
  virtual void __stdcall FreeHandle(HANDLE handle) = 0;
};

inline constexpr GUID IID_IDXMovie = {0x93076534, 0x5DC9, 0x443B, {0x97, 0xC6, 0xFF, 0x90, 0x1F, 0x35, 0x35, 0x4D}};
inline constexpr GUID IID_IDXCast = {0x5D9FD386, 0xC3C7, 0x4B61, {0xBE, 0x68, 0xB9, 0xDE, 0x70, 0x53, 0x57, 0xE6}};
inline constexpr GUID IID_IDXCastMember = {0x5DC237A4, 0x92E2, 0x4B2F, {0x9B, 0xB9, 0xE6, 0x3C, 0x48, 0xC7, 0x3A, 0xD1}};
inline constexpr GUID IID_IDXCastMemberMedia = {0x2A215A85, 0xF4A9, 0x4169, {0xAF, 0xF6, 0x2C, 0xF2, 0xA4, 0xB6, 0x0B, 0x13}};

}  // namespace dx
