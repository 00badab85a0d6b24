// The five exports through which the host enters a plug-in, and the class form's callbacks.
#include <cstring>

#include "DXClass.h"
#include "DXClassTable.h"
#include "DXGuard.h"
#include "DXInt.h"
#include "DXScriptFunctions.h"
#include "DXSymbolManager.h"
#include "DXText.h"

using namespace dx;

namespace {

// The host interface each framework kind answers after IClassFactory, in the order of the kind tests.
struct KindInterfaces {
  DXKind kind;
  const GUID* first;
  const GUID* second;
};
constexpr KindInterfaces kKindInterfaces[] = {
    {DXKind::Register, &IID_IXtraRegister, nullptr},
    {DXKind::Initializer, &IID_IXtraInitStart, &IID_IXtraInitStop},
    {DXKind::Script, &IID_IXtraScripting, nullptr},
    {DXKind::Tool, &IID_IXtraTool, nullptr},
    {DXKind::PropertyPage, &IID_IXtraPropertyPage, nullptr},
    {DXKind::TransitionAsset, &IID_IXtraAsset, nullptr},
    {DXKind::Transition, &IID_IXtraTransitionActor, nullptr},
    {DXKind::Asset, &IID_IXtraAsset, nullptr},
    {DXKind::Sprite, &IID_IXtraSpriteActor, nullptr},
};

void WriteEntry(ClassInterfaceEntry*& at, const GUID& classID, const GUID& iid) {
  at->classID = classID;
  at->classVersion = 1;
  at->interfaceID = iid;
  at->interfaceVersion = 1;
  ++at;
}

std::string ReadAppInfoText(IHostAppInfo* info, int32_t index) {
  char buffer[256];
  std::memset(buffer, 0, sizeof buffer);
  info->GetInfoText(index, buffer, sizeof buffer);
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

void InitFirstInstance(HostInstanceRecord* record) {
  DXProcessState& s = DXState();
  s.processSetUpDone = true;
  IHostCallback* callback = record->Callback;
  if (auto values = QueryAs<IMoaMmValue>(callback, IID_IMoaMmValue)) {
    values->StringToSymbol("width", &s.widthSymbol);
    values->StringToSymbol("height", &s.heightSymbol);
    values->StringToSymbol("frame", &s.frameSymbol);
  }
  if (auto info = QueryAs<IHostAppInfo>(callback, IID_IHostAppInfo)) {
    TDXAppInfo& a = s.appInfo;
    std::string* fields[] = {&a.Environment, &a.Info0, &a.Info2, &a.Info3, &a.Info4,
                             &a.Info5, &a.Info6, &a.Info7, &a.Info8};
    const int32_t indexes[] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) *fields[i] = ReadAppInfoText(info.Get(), indexes[i]);
  }
  s.isAuthoring = SameTextAscii(s.appInfo.Environment, "AUTHOR");
}

TDXInitializeClassInfo PrepareInitializeClassInfo(HostInstanceRecord* record) {
  TDXInitializeClassInfo info;
  IHostCallback* callback = record->Callback;
  if (auto utilities = QueryAs<IHostUtilities2>(callback, IID_IHostUtilities2)) {
    HWND stage = nullptr;
    utilities->GetWindows(&stage, &info.HostWindow);
  }
  info.SymbolManager = TDXSymbolManager::New(QueryAs<IMoaMmValue>(callback, IID_IMoaMmValue).Get());
  info.RegistryDictionary = FindRegistryDictionary(callback, DXState().registrationClassID, IID_IXtraRegister);
  return info;
}

// The host context around a class's set-up, kept only for its duration.
class HostContext {
 public:
  explicit HostContext(HostInstanceRecord* record)
      : utilities_(QueryAs<IHostUtilities2>(record->Callback, IID_IHostUtilities2)) {
    if (utilities_) utilities_->EnterContext(&state_);
  }
  ~HostContext() {
    if (utilities_) utilities_->LeaveContext(state_);
  }
  HostContext(const HostContext&) = delete;
  HostContext& operator=(const HostContext&) = delete;

 private:
  ComPtr<IHostUtilities2> utilities_;
  int32_t state_ = 0;
};

void SetUpClass(DXClassTableEntry& entry, HostInstanceRecord* record) {
  const bool asset = entry.Class->kind == DXKind::Asset || entry.Class->kind == DXKind::TransitionAsset;
  const bool script = entry.Class->kind == DXKind::Script;
  if ((!asset && !script) || entry.ClassSetUpDone) return;
  entry.ClassSetUpDone = true;  // a set-up that fails is not tried again
  TDXInitializeClassInfo info = PrepareInitializeClassInfo(record);
  HostContext context(record);
  try {
    entry.Class->initializeClass(info);
    if (script) {
      // The function table maps the host's selectors to names for the class's life.
      TDXScriptInfo scriptInfo;
      scriptInfo.Functions = TDXScriptFunctions::New();
      entry.ScriptFunctions = scriptInfo.Functions;
      entry.Class->getScriptInfo(scriptInfo);
    }
  } catch (...) {
  }
}

HRESULT __stdcall ClassFormCreate(HostInstanceRecord* record) {
  return Guarded(dxrOutOfMemory, [&]() -> HRESULT {
    if (!record) return dxrUnknownClass;
    DXProcessState& s = DXState();
    if (!s.processSetUpDone) InitFirstInstance(record);
    int index = -1;
    TDXClassRef cls = record->ClassID ? FindRegisteredClass(*record->ClassID, &index) : nullptr;
    if (!cls) return dxrUnknownClass;
    SetUpClass(s.classes[index], record);
    TDXClass* object = nullptr;
    {
      DXScopedValue<HostInstanceRecord*> creating(s.creatingRecord, record);
      object = CreateXtraObject(cls, record);
    }
    if (!object) return dxrOutOfMemory;
    record->XtraObject = object->BasicInterface();
    object->HostAddRef();
    return dxrOK;
  });
}

HRESULT __stdcall ClassFormDestroy(HostInstanceRecord* record) {
  return Guarded(dxrOK, [&]() -> HRESULT {
    if (record) {
      if (IUnknown* object = record->XtraObject) {
        record->XtraObject = nullptr;
        object->Release();
      }
    }
    return dxrOK;
  });
}

}  // namespace

extern "C" {

HRESULT __stdcall DllGetClassInfo(IHostAllocator* allocator, ClassInterfaceEntry** outTable) {
  return Guarded(dxrOutOfMemory, [&]() -> HRESULT {
    if (!outTable) return dxrOutOfMemory;
    *outTable = nullptr;
    if (!allocator) return dxrOutOfMemory;
    const auto& classes = DXState().classes;
    const size_t bytes = (3 * classes.size() + 1) * sizeof(ClassInterfaceEntry);
    auto* table = static_cast<ClassInterfaceEntry*>(allocator->Alloc(static_cast<ULONG>(bytes)));
    if (!table) return dxrOutOfMemory;
    ClassInterfaceEntry* at = table;
    for (const auto& entry : classes) {
      WriteEntry(at, entry.ClassID, IID_IClassFactoryDX);
      for (const auto& k : kKindInterfaces) {
        if (k.kind != entry.Class->kind) continue;
        WriteEntry(at, entry.ClassID, *k.first);
        if (k.second) WriteEntry(at, entry.ClassID, *k.second);
        break;
      }
    }
    std::memset(at, 0, sizeof *at);  // the closing entry, all zero
    *outTable = table;
    return dxrOK;
  });
}

HRESULT __stdcall DllGetClassForm(const GUID* classID, ULONG* outSize, ClassFormProc* outCreate,
                                  ClassFormProc* outDestroy) {
  return Guarded(dxrUnknownClass, [&]() -> HRESULT {
    if (!classID || !FindRegisteredClass(*classID)) return dxrUnknownClass;
    if (outSize) *outSize = sizeof(HostInstanceRecord);
    if (outCreate) *outCreate = &ClassFormCreate;
    if (outDestroy) *outDestroy = &ClassFormDestroy;
    return dxrOK;
  });
}

HRESULT __stdcall DllGetInterface(HostInstanceRecord* record, void*, const GUID* iid, void** out) {
  return Guarded(dxrNoInterface, [&]() -> HRESULT {
    if (!out) return dxrNoInterface;
    *out = nullptr;
    if (!record || !record->XtraObject || !iid) return dxrNoInterface;
    if (FAILED(record->XtraObject->QueryInterface(*iid, out)) || !*out) {
      *out = nullptr;
      return dxrNoInterface;
    }
    return dxrOK;
  });
}

HRESULT __stdcall DllGetClassObject(REFCLSID, REFIID, LPVOID* out) {
  if (out) *out = nullptr;
  return dxrUnknownClass;
}

HRESULT __stdcall DllCanUnloadNow(void) { return DXState().liveInstanceCount == 0 ? dxrOK : dxrInUse; }

}  // extern "C"
