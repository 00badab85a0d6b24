// What the movie probe plug-in shows the tests: the framework's movie, cast, member and media
// wrappers, made inside the plug-in for the probe's instance and driven through plain calls.
// Wrappers are kept in the probe's slots, named by number (0: none, the wrapper operation gave
// null); values go in and out as host values, converted as every host call converts them.
#pragma once

#include <windows.h>

#include <cstdint>

#include "DXInt.h"

namespace movieprobe {

inline constexpr GUID CLSID_MovieProbe = {0x5E0B2001, 0, 0, {0x4D, 0x4F, 0x56, 0x49, 0x45, 0, 0, 1}};
inline constexpr GUID CLSID_Register = {0x5E0B20FF, 0, 0, {0x4D, 0x4F, 0x56, 0x49, 0x45, 0, 0, 0xFF}};

inline constexpr GUID IID_IMovieProbe = {0x5E0BFFFD, 0x1234, 0x5678, {0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x7A}};

// Passed as an argument count: no argument list at all.
inline constexpr int32_t kNoArgList = -1;

struct IMovieProbe : IUnknown {
  // Slots.
  virtual void __stdcall Drop(int32_t slot) = 0;
  virtual void __stdcall DropAll() = 0;
  virtual BOOL __stdcall SameObject(int32_t a, int32_t b) = 0;

  // TDXClass::GetMovie, and the movie cache it leaves.
  virtual int32_t __stdcall GetMovie() = 0;
  virtual int32_t __stdcall MovieCache() = 0;

  // IDXMovie. Texts come back zero-terminated within size; the result is their length.
  virtual int32_t __stdcall Frame(int32_t movie) = 0;
  virtual void __stdcall SetFrame(int32_t movie, int32_t frame) = 0;
  virtual int32_t __stdcall FrameOfLabel(int32_t movie, const char* label) = 0;
  virtual int32_t __stdcall LabelOfFrame(int32_t movie, int32_t frame, char* text, int32_t size) = 0;
  // Arguments as host values; the result goes into result, FALSE when the wrapper gave null.
  virtual BOOL __stdcall CallHandler(int32_t movie, const char* handler, const dx::HostValue* args, int32_t count,
                                     dx::HostValue* result) = 0;
  virtual BOOL __stdcall SendSpriteMessage(int32_t movie, int32_t a, int32_t b, const dx::HostValue* args,
                                           int32_t count, dx::HostValue* result) = 0;
  virtual int32_t __stdcall GetCast(int32_t movie, int32_t number) = 0;
  virtual int32_t __stdcall GetCastByName(int32_t movie, const char* name) = 0;
  virtual int32_t __stdcall CastCount(int32_t movie) = 0;
  virtual int32_t __stdcall GetCastMember(int32_t movie, int32_t cast, int32_t member) = 0;
  virtual int32_t __stdcall GetCastMemberByName(int32_t movie, const char* name) = 0;
  virtual BOOL __stdcall Movie2Request(int32_t movie, int32_t a, int32_t b) = 0;
  virtual int32_t __stdcall NewCast(int32_t movie, const char* name, BOOL flag) = 0;
  virtual int32_t __stdcall AddCast(int32_t movie, const char* name, const char* path) = 0;
  virtual BOOL __stdcall RemoveCast(int32_t movie, int32_t number) = 0;

  // IDXCast.
  virtual int32_t __stdcall CastIndex(int32_t cast) = 0;
  virtual int32_t __stdcall CastName(int32_t cast, char* text, int32_t size) = 0;
  virtual void __stdcall SetCastName(int32_t cast, const char* name) = 0;
  virtual int32_t __stdcall Member(int32_t cast, int32_t number) = 0;
  virtual int32_t __stdcall MemberByName(int32_t cast, const char* name) = 0;
  virtual int32_t __stdcall UsedMemberIndex(int32_t cast, int32_t n) = 0;
  virtual int32_t __stdcall FreeMemberIndex(int32_t cast, int32_t n) = 0;
  virtual int32_t __stdcall MemberIndexByName(int32_t cast, const char* name) = 0;
  // The member type by its name ("text"), made a symbol.
  virtual int32_t __stdcall NewMember(int32_t cast, int32_t number, const char* type) = 0;
  virtual HRESULT __stdcall DeleteMember(int32_t cast, int32_t number) = 0;
  virtual int32_t __stdcall CopyMember(int32_t cast, int32_t number, int32_t toCast, int32_t toNumber) = 0;
  virtual BOOL __stdcall CastRequest(int32_t cast, const char* text) = 0;

  // IDXCastMember; properties by name, made symbols. A null value passes no value at all.
  virtual BOOL __stdcall GetProp(int32_t member, const char* prop, dx::HostValue* out) = 0;
  virtual BOOL __stdcall SetProp(int32_t member, const char* prop, const dx::HostValue* value) = 0;
  virtual int32_t __stdcall MemberName(int32_t member, char* text, int32_t size) = 0;
  virtual void __stdcall SetMemberName(int32_t member, const char* name) = 0;
  virtual dx::MemberRef __stdcall MemberRefOf(int32_t member) = 0;
  virtual int32_t __stdcall Media(int32_t member) = 0;

  // IDXCastMemberMedia; labels and formats by name.
  virtual BOOL __stdcall GetComposite(int32_t media, HANDLE* data) = 0;
  virtual BOOL __stdcall SetComposite(int32_t media, HANDLE data) = 0;
  virtual BOOL __stdcall GetMedia(int32_t media, const char* label, const char* format, HANDLE* data) = 0;
  virtual BOOL __stdcall SetMedia(int32_t media, const char* label, const char* format, HANDLE data) = 0;
  // text holds the text before the call (size bytes of room) and after it.
  virtual BOOL __stdcall GetText(int32_t media, char* text, int32_t size, int32_t* length) = 0;
  virtual BOOL __stdcall SetText(int32_t media, const char* text, int32_t length) = 0;
  virtual BOOL __stdcall GetImage(int32_t media, HBITMAP* bitmap, HDC* dc, int32_t* width, int32_t* height) = 0;
  virtual BOOL __stdcall SetImage(int32_t media, HBITMAP bitmap, BOOL flag) = 0;
  virtual void __stdcall FreeHandle(int32_t media, HANDLE handle) = 0;

  // The DIB routines.
  virtual BOOL __stdcall CreateDIB(int32_t width, int32_t height, int32_t bitsPerPixel, HBITMAP* bitmap, HDC* dc,
                                   BITMAPINFOHEADER* header, void** bits) = 0;
  virtual void __stdcall FreeDIB(HBITMAP* bitmap, HDC* dc) = 0;
};

}  // namespace movieprobe
