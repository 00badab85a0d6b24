// What the probe plug-in shows the tests: its class IDs, a probe interface on its objects that
// runs the base object's host services, and counters of its class operations.
#pragma once

#include <windows.h>

#include <cstdint>

#include "DXInt.h"

namespace probe {

// Class IDs, in the probe plug-in's class-table order.
inline constexpr GUID CLSID_Plain = {0x5E0B0001, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 1}};
inline constexpr GUID CLSID_ScriptKind = {0x5E0B0002, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 2}};
inline constexpr GUID CLSID_AssetKind = {0x5E0B0003, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 3}};
inline constexpr GUID CLSID_ThrowingSetUp = {0x5E0B0004, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 4}};
inline constexpr GUID CLSID_ThrowingConstructor = {0x5E0B0005, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 5}};
inline constexpr GUID CLSID_Initializer = {0x5E0B0006, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 6}};
inline constexpr GUID CLSID_TransitionAsset = {0x5E0B0007, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 7}};
inline constexpr GUID CLSID_Transition = {0x5E0B0008, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 8}};
inline constexpr GUID CLSID_Sprite = {0x5E0B0009, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 9}};
inline constexpr GUID CLSID_Tool = {0x5E0B000A, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 10}};
inline constexpr GUID CLSID_PropertyPage = {0x5E0B000B, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 11}};
inline constexpr GUID CLSID_Register = {0x5E0B00FF, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 0xFF}};
// A class that is not in the table.
inline constexpr GUID CLSID_Unknown = {0x5E0B0EEE, 0, 0, {0x50, 0x52, 0x4F, 0x42, 0x45, 0, 0, 0xEE}};

inline constexpr GUID IID_IProbe = {0x5E0BFFFF, 0x1234, 0x5678, {0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x78}};

// The host services of the base object, run on demand.
struct IProbe : IUnknown {
  virtual uint32_t __stdcall ColorToRGB(int32_t color) = 0;
  virtual HWND __stdcall HostWindow() = 0;
  // Enters and leaves the context; gives the state held in between and after.
  virtual void __stdcall ContextCycle(int32_t* during, int32_t* after) = 0;
  virtual void __stdcall Print(const char* text) = 0;
  virtual BOOL __stdcall HasRegistryDictionary() = 0;
  virtual int32_t __stdcall Symbol(const char* name) = 0;
  virtual void* __stdcall Alloc(ULONG size) = 0;
  virtual void __stdcall Free(void* block) = 0;
  virtual long __stdcall ObjectRefCount() = 0;
  // Prints text (the host may act on it), then gives the count of ended probe objects.
  virtual int32_t __stdcall PrintThenCountEnded(const char* text) = 0;
  // Sets the object's result value, prints text, and gives the result value read afterwards.
  virtual int32_t __stdcall KeepResultAcross(int32_t value, const char* text) = 0;
  virtual void __stdcall SetResult(int32_t value) = 0;
  // A member's new sprite actor; E_NOTIMPL for other kinds.
  virtual HRESULT __stdcall NewActor(void** out) = 0;
  // A member's live sprites (-1 for other kinds); whether a sprite still has its member.
  virtual int32_t __stdcall LinkedSprites() = 0;
  virtual BOOL __stdcall HasMember() = 0;
};

// Process-wide counters of the probe plug-in, read through its export ProbeState.
struct State {
  int initializeClassCalls[16];  // by class number (the last byte of the class ID)
  int constructed;
  int destroyed;
  BOOL isAuthoring;
  int32_t widthSymbol, heightSymbol, frameSymbol;
  HWND initializeHostWindow;
  BOOL initializeHadSymbolManager;
  BOOL initializeHadDictionary;
  char moduleFileName[1024];
  BOOL creatingSeenInConstructor;
  BOOL creationStateLeft;  // a create's record, class or member is still set
};


}  // namespace probe
