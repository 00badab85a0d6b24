// The process-wide class table and framework state every plug-in fills while it loads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DXClassInfo.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXMeta.h"

namespace dx {

struct DXClassTableEntry {
  TDXClassRef Class = nullptr;
  GUID ClassID{};
  bool ClassSetUpDone = false;
  ComPtr<IDXScriptFunctions> ScriptFunctions;  // a script class's function table, made at its first instance
};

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
  HostInstanceRecord* creatingRecord = nullptr;
  TDXClassRef creatingClass = nullptr;
  TDXClass* creatingAsset = nullptr;
  std::string moduleFileName;
};

DXProcessState& DXState();

// Called only while the plug-in loads, in the order the host is to see the classes.
void DXRegisterClass(TDXClassRef cls, const GUID& classID);
TDXClassRef FindRegisteredClass(const GUID& classID, int* index = nullptr);
// The class-table row of exactly this class; -1 when it is not registered.
int ClassTableIndex(TDXClassRef cls);
// The class ID of exactly this class (not of a descendant); all zero when it is not registered.
GUID RegisteredClassID(TDXClassRef cls);
bool IsAuthoring();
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
