// The script probe plug-in's classes, and what it records of the calls it gets.
#pragma once

#include <windows.h>

#include <cstdint>

namespace scriptprobe {

inline constexpr GUID CLSID_Sample = {0x5C0B0001, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 1}};
inline constexpr GUID CLSID_ForgetFirst = {0x5C0B0002, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 2}};
inline constexpr GUID CLSID_NewFirst = {0x5C0B0003, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 3}};
inline constexpr GUID CLSID_NewTwice = {0x5C0B0004, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 4}};
inline constexpr GUID CLSID_ArgWords = {0x5C0B0005, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 5}};
inline constexpr GUID CLSID_ReadyText = {0x5C0B0006, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 6}};
inline constexpr GUID CLSID_Calls = {0x5C0B0007, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 7}};
inline constexpr GUID CLSID_CallsChild = {0x5C0B0008, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 8}};
inline constexpr GUID CLSID_Throwing = {0x5C0B0009, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 9}};
inline constexpr GUID CLSID_Register = {0x5C0B00FF, 0, 0, {0x53, 0x43, 0x52, 0x49, 0x50, 0x54, 0, 0xFF}};

// Selectors of the Calls class: new, forget, keep, pass, boom, echo.
enum CallsSelector { kNew, kForget, kKeep, kPass, kBoom, kEcho };

struct State {
  int callFunctionCalls;
  int32_t lastSelector;
  int32_t lastArgCount;
  int publishedCalls;
  BOOL throwInScriptInfo;  // the Throwing class's GetScriptInfo raises while set
};


}  // namespace scriptprobe
