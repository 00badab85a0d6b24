// The process-wide class table and framework state every plug-in fills while it loads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "DXClassInfo.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXMeta.h"
#include "DXPublishedSymbols.h"

namespace dx {

class TDXAsset;

struct DXClassTableEntry {
  TDXClassRef Class = nullptr;
  GUID ClassID{};
  bool ClassSetUpDone = false;
  ComPtr<IDXScriptFunctions> ScriptFunctions;  // a script class's function table, made at its first instance
};

// One initializer the host started: the instance made for it, kept until its stop.
struct DXInitializerEntry {
  ComPtr<IDXInitializer> initializer;  // empty once stopped
  GUID classID{};
};

// The framework's process-wide tables and values, all in one place so that the stop releases
// them all; the kinds keep theirs here too.
struct DXProcessState {
  std::vector<DXClassTableEntry> classes;
  GUID registrationClassID{};
  bool processSetUpDone = false;
  bool isAuthoring = false;
  TDXAppInfo appInfo;
  int32_t widthSymbol = 0;
  int32_t heightSymbol = 0;
  int32_t frameSymbol = 0;
  long liveInstanceCount = 0;
  // Valid only while the create call that sets them runs (each is set by a DXScopedValue).
  HostInstanceRecord* creatingRecord = nullptr;
  TDXClassRef creatingClass = nullptr;
  TDXAsset* creatingAsset = nullptr;  // the member whose sprite or transition actor is being made
  std::string moduleFileName;
  std::vector<DXInitializerEntry> initializers;
  // At playback the plug-in's begin-sprite events wait while the movie stands at frame 1, until
  // an end-sprite event or a begin at a later frame opens this gate for every sprite.
  bool spriteBeginGate = false;
  // Each class's published methods by host symbol, filled as calls arrive.
  std::vector<DXPublishedSymbols> publishedSymbols;
};

DXProcessState& DXState();

// The class-table row for cls; DXRegisterClass<T> is the way in.
void DXAddClassEntry(TDXClassRef cls, const GUID& classID);

// Registers class T under classID. Called only while the plug-in loads, in the order the host is
// to see the classes. T must be a complete class that gives the class operations its kind needs.
template <class T>
void DXRegisterClass(const GUID& classID) {
  static_assert(!std::is_abstract_v<T>, "a registered class has objects");
  static_assert(DXGivesClassOp<&T::GetAssetInfo, TDXAssetInfo>(), "a member class gives its GetAssetInfo");
  static_assert(DXGivesClassOp<&T::GetPropertyPageInfo, TDXPropertyPageInfo>(),
                "a property-page class gives its GetPropertyPageInfo");
  static_assert(DXGivesClassOp<&T::GetToolInfo, TDXToolInfo>(), "a tool class gives its GetToolInfo");
  static_assert(DXGivesClassOp<&T::GetTransitionInfo, TDXTransitionInfo>(),
                "a transition member class gives its GetTransitionInfo");
  DXAddClassEntry(DXClassOf<T>(), classID);
}
TDXClassRef FindRegisteredClass(const GUID& classID, int* index = nullptr);
// The class-table row of exactly this class; -1 when it is not registered.
int ClassTableIndex(TDXClassRef cls);
// The class ID of exactly this class (not of a descendant); all zero when it is not registered.
GUID RegisteredClassID(TDXClassRef cls);
bool IsAuthoring();
// The member whose actor is being made, during that create call only.
inline TDXAsset* CreatingAsset() { return DXState().creatingAsset; }
const std::string& DXModuleFileName();
HMODULE DXModuleHandle();

// The plug-in's registry dictionary: the entry (classID, iid) of the host's registry cache.
ComPtr<IDXDictionary> FindRegistryDictionary(IHostCallback* callback, const GUID& classID, const GUID& iid);

// Module start-up and shutdown.
void DXFrameworkStart();
void DXFrameworkStop(bool processEnding);

// Defined by each plug-in: registers its classes, then TDXRegister under its registration class ID.
void DXPluginStartup();

}  // namespace dx
