// What the sprite probe plug-in shows the tests: a member class whose sprites draw directly, one
// whose sprites draw offscreen, sprite classes of other options, and on each sprite a probe
// interface that tells what the framework did with the host's calls.
#pragma once

#include <windows.h>

#include <cstdint>

#include "DXInt.h"

namespace spriteprobe {

inline constexpr GUID CLSID_Member = {0x5E0C3001, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 1}};
inline constexpr GUID CLSID_Sprite = {0x5E0C3002, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 2}};
inline constexpr GUID CLSID_OffscreenMember = {0x5E0C3003, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 3}};
inline constexpr GUID CLSID_OffscreenSprite = {0x5E0C3004, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 4}};
// Sprites made without a member, for their capabilities: options [soOption1] and
// [soOption0, soOption1, soOption3].
inline constexpr GUID CLSID_Option1Sprite = {0x5E0C3005, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 5}};
inline constexpr GUID CLSID_AllOptionsSprite = {0x5E0C3006, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 6}};
inline constexpr GUID CLSID_Register = {0x5E0C30FF, 0, 0, {0x53, 0x50, 0x52, 0x49, 0x54, 0x45, 0, 0xFF}};

inline constexpr GUID IID_ISpriteProbe = {0x5E0CFFFE, 0x1234, 0x5678, {0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x7B}};

// The framework's fields of the sprite, as they stand.
struct SpriteFields {
  BOOL editMode, begun;
  int32_t width, height, left, top;
  HWND stageWindow;
  RECT spriteRect;
  int32_t ink;
  uint32_t foreColor, backColor;
  int32_t blend, callDepth;
  int32_t offscreenWidth, offscreenHeight;
  HBITMAP offscreenBitmap;
  HDC offscreenDC;
  void* offscreenGC;
  BOOL hasMm, hasDr, hasAw, hasMember;
};

// Which operations of the sprite throw.
enum Raise : uint32_t {
  raiseGetProp = 1,
  raiseSetProp = 2,
  raiseCallFunction = 4,
  raiseNotify = 8,
  raiseDraw = 16,
  raisePlay = 32,
};

// How the sprite answers: properties and functions it handles (writing the integer given, or
// for "Recurse" calling itself through the host's entry until refused), events it reports handled.
struct Behaviour {
  BOOL handlesProps;
  BOOL handlesFunctions;
  BOOL handlesEvents;
  int32_t answer;
  uint32_t raises;
};

struct ISpriteProbe : IUnknown {
  virtual void __stdcall Fields(SpriteFields* out) = 0;
  // The operations the framework called, one line each ("MouseDown 0 5 7"), in order.
  virtual int32_t __stdcall Log(char* text, int32_t size) = 0;
  virtual void __stdcall ClearLog() = 0;
  virtual void __stdcall Configure(const Behaviour* behaviour) = 0;
  // CallSpriteHandler(handler, the n values as arguments, or no argument list at all when
  // noList); TRUE with its result in out, FALSE when it gave null.
  virtual BOOL __stdcall RaiseHandler(const char* handler, const dx::HostValue* args, int32_t n, BOOL noList,
                                      dx::HostValue* out) = 0;
  virtual int32_t __stdcall SpriteReference() = 0;
  // The deepest CallDepth "Recurse" saw.
  virtual int32_t __stdcall DeepestCall() = 0;
};

}  // namespace spriteprobe
