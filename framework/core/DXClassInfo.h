// Class-description records: zeroed by the framework, preset, and filled by a class operation.
#pragma once

#include <windows.h>

#include <string>

#include "DXComPtr.h"
#include "DXInterfaces.h"
#include "DXMeta.h"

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

// TDXAssetInfo.Options bits.
enum TDXAssetOption : uint8_t {
  aoOption0 = 1,
  aoOption1 = 2,
  aoOption2 = 4,
  aoOption3 = 8,
  aoOption4 = 16,
  aoNoSizeTracking = 32,
  aoOption6 = 64,
};

// Filled by a member class's GetAssetInfo.
struct TDXAssetInfo {
  std::string Symbol;
  std::string DisplayName;
  std::string DisplayCategory;
  std::string IconName;  // empty: the framework's "DXLIB_ICON"
  TDXClassRef SpriteClass = nullptr;
  uint8_t Options = 0;
  int32_t DefaultWidth = 0;
  int32_t DefaultHeight = 0;
  bool SafeForShockwave = false;
  ComPtr<IDXAwEvents> Events;  // only while the authoring event list is asked for
};

// Filled by a property-page class's GetPropertyPageInfo.
struct TDXPropertyPageInfo {
  TDXClassRef AssetClass = nullptr;  // the member class the page edits
  std::string PageName;              // the page classes' own; the framework does not read it
};

// Filled by a tool class's GetToolInfo.
struct TDXToolInfo {
  std::string DisplayName;
  std::string DisplayCategory;
};

// Filled by a transition member class's GetTransitionInfo.
struct TDXTransitionInfo {
  TDXClassRef TransitionClass = nullptr;
  bool CapsFlagA = false;
  bool CapsFlagB = false;
  bool CapsFlagC = false;
  int32_t DefaultDuration = 0;
  int32_t DefaultChunkSize = 0;
  bool DefaultAreaFlag = false;
};

// TDXSpriteOptions bits, given by a sprite class's GetSpriteOptions.
enum TDXSpriteOption : uint8_t {
  soOption0 = 1,
  soOption1 = 2,
  soOffscreen = 4,
  soOption3 = 8,
};

}  // namespace dx
