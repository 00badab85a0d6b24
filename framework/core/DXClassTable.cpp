#include "DXClassTable.h"

#include "DXDictionary.h"
#include "DXGuard.h"
#include "DXRegister.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace dx {

namespace {

constexpr size_t kClassTableRoom = 50;

// What RegistryEnumProc looks for while FindRegistryDictionary runs.
struct RegistrySearch {
  GUID classID{};
  GUID iid{};
  ComPtr<IMoaDict> found;
};
RegistrySearch* gSearch = nullptr;

HRESULT __stdcall RegistryEnumProc(IMoaDict* entry, const GUID* classID, const GUID* iid, ULONG_PTR) {
  return GuardedValue<HRESULT>(0, [&]() -> HRESULT {
    if (!gSearch || !classID || !iid) return 0;
    if (!SameGuid(*classID, gSearch->classID) || !SameGuid(*iid, gSearch->iid)) return 0;
    if (!gSearch->found) gSearch->found = ComPtr<IMoaDict>(entry);  // the first match only
    return 1;
  });
}

}  // namespace

DXProcessState& DXState() {
  static DXProcessState state;
  return state;
}

HMODULE DXModuleHandle() { return reinterpret_cast<HMODULE>(&__ImageBase); }

void DXAddClassEntry(TDXClassRef cls, const GUID& classID) {
  DXProcessState& s = DXState();
  if (cls->InheritsFrom(DXClassOf<TDXRegister>())) s.registrationClassID = classID;
  DXClassTableEntry entry;
  entry.Class = cls;
  entry.ClassID = classID;
  s.classes.push_back(std::move(entry));
}

TDXClassRef FindRegisteredClass(const GUID& classID, int* index) {
  const auto& classes = DXState().classes;
  for (size_t i = 0; i < classes.size(); ++i) {
    if (SameGuid(classes[i].ClassID, classID)) {
      if (index) *index = static_cast<int>(i);
      return classes[i].Class;
    }
  }
  if (index) *index = -1;
  return nullptr;
}

int ClassTableIndex(TDXClassRef cls) {
  const auto& classes = DXState().classes;
  for (size_t i = 0; i < classes.size(); ++i)
    if (classes[i].Class == cls) return static_cast<int>(i);
  return -1;
}

GUID RegisteredClassID(TDXClassRef cls) {
  const int index = ClassTableIndex(cls);
  return index < 0 ? GUID{} : DXState().classes[index].ClassID;
}

bool IsAuthoring() { return DXState().isAuthoring; }

const std::string& DXModuleFileName() { return DXState().moduleFileName; }

ComPtr<IDXDictionary> FindRegistryDictionary(IHostCallback* callback, const GUID& classID, const GUID& iid) {
  if (!callback) return nullptr;
  ComPtr<IHostRegistryCache> cache;
  callback->GetRegistryCache(cache.Out());
  if (!cache) return nullptr;
  RegistrySearch search;
  search.classID = classID;
  search.iid = iid;
  gSearch = &search;
  cache->EnumerateEntries(&RegistryEnumProc, 0);
  gSearch = nullptr;
  if (!search.found) return nullptr;
  return TDXDictionary::New(search.found.Get());
}

namespace {

// The plug-in's own file name, whatever its length.
std::string ModuleFileName() {
  std::string name(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetModuleFileNameA(DXModuleHandle(), name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return std::string();
    if (n < name.size()) {
      name.resize(n);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace

void DXFrameworkStart() {
  DXProcessState& s = DXState();
  s.moduleFileName = ModuleFileName();
  s.classes.reserve(kClassTableRoom);
}

void DXFrameworkStop(bool processEnding) {
  DXProcessState& s = DXState();
  if (processEnding) {
    // The host is being torn down: objects it handed us may be gone, so nothing is released.
    for (auto& entry : s.classes) entry.ScriptFunctions.Detach();
    for (auto& entry : s.initializers) entry.initializer.Detach();
  }
  // Every process-wide table and value lives in the state: all of it goes back to as at load.
  s = DXProcessState{};
  gSearch = nullptr;
}

}  // namespace dx
