// Class-description records: zeroed by the framework, preset, and filled by a class operation.
#pragma once

#include <windows.h>

#include <string>

#include "DXComPtr.h"
#include "DXInterfaces.h"

namespace dx {

// The host's application information texts, read once per process.
struct TDXAppInfo {
  std::string Environment;  // #1
  std::string Info0;
  std::string Info2, Info3, Info4, Info5, Info6, Info7, Info8;
};

// Handed to a script or asset class's InitializeClass at its first instance.
struct TDXInitializeClassInfo {
  ComPtr<IDXSymbolManager> SymbolManager;
  ComPtr<IDXDictionary> RegistryDictionary;  // null when the host has none
  HWND HostWindow = nullptr;
};

// Filled by a script class's GetScriptInfo.
struct TDXScriptInfo {
  bool SafeForShockwave = false;
  std::string MsgTable;  // a whole message table, used when Functions builds none
  std::string XtraName;  // the name on the table's "xtra" line
  ComPtr<IDXScriptFunctions> Functions;
};

}  // namespace dx
