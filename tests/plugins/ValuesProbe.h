// What the values probe plug-in shows the tests: the framework's own values, argument lists,
// symbol manager and dictionary, made inside the plug-in and converted with the host value
// service of the probe's instance, as every host call does.
#pragma once

#include <windows.h>

#include <cstdint>

#include "DXInt.h"
#include "DXInterfaces.h"

namespace valuesprobe {

inline constexpr GUID CLSID_ValuesProbe = {0x5E0B1001, 0, 0, {0x56, 0x41, 0x4C, 0x55, 0x45, 0, 0, 1}};
inline constexpr GUID CLSID_Register = {0x5E0B10FF, 0, 0, {0x56, 0x41, 0x4C, 0x55, 0x45, 0, 0, 0xFF}};

inline constexpr GUID IID_IValuesProbe = {0x5E0BFFFE, 0x1234, 0x5678, {0x9A, 0xBC, 0xDE, 0xF0, 0x12, 0x34, 0x56, 0x79}};

// Every object handed out carries one reference for the caller.
struct IValuesProbe : IUnknown {
  virtual dx::IDXValue* __stdcall NewValue() = 0;
  virtual dx::IDXArgList* __stdcall NewArgList() = 0;
  virtual void __stdcall Clear(dx::IDXValue* value) = 0;
  virtual void __stdcall Load(dx::IDXValue* value, const dx::HostValue* hostValue) = 0;
  virtual void __stdcall Store(dx::IDXValue* value, dx::HostValue* hostValue) = 0;
  virtual void __stdcall LoadArgs(dx::IDXArgList* list, const dx::HostValue* args, int32_t count, int32_t first) = 0;
  virtual void __stdcall StoreArgs(dx::IDXArgList* list, dx::HostValue* args, int32_t start, int32_t n) = 0;
  virtual dx::IDXSymbolManager* __stdcall SymbolManager() = 0;
  virtual dx::IDXDictionary* __stdcall Dictionary(dx::IMoaDict* dict) = 0;
};

}  // namespace valuesprobe
