// A plug-in of probe classes, one of each framework kind, for the entry-point and lifetime tests.
#include <cstring>
#include <stdexcept>

#include "DXClass.h"
#include "DXClassTable.h"
#include "DXGuard.h"
#include "DXRegister.h"
#include "Probe.h"

using namespace dx;

namespace {

probe::State gState;

// Records what a class's set-up was given.
void RecordInitialize(int number, TDXInitializeClassInfo& info) {
  ++gState.initializeClassCalls[number];
  gState.initializeHostWindow = info.HostWindow;
  gState.initializeHadSymbolManager = info.SymbolManager != nullptr;
  gState.initializeHadDictionary = info.RegistryDictionary != nullptr;
}

class TProbe : public TDXClass {
  DX_CLASS(TProbe, TDXClass)
  TProbe() { ++gState.constructed; }
  ~TProbe() override { ++gState.destroyed; }

 protected:
  void* FindInterface(const GUID& iid) override {
    if (SameGuid(iid, probe::IID_IProbe)) return static_cast<probe::IProbe*>(&probe_);
    return TDXClass::FindInterface(iid);
  }

 private:
  class Probe final : public DXHostInterface<probe::IProbe> {
   public:
    using DXHostInterface::DXHostInterface;
    uint32_t __stdcall ColorToRGB(int32_t color) override { return Owner()->ColorToRGB(color); }
    HWND __stdcall HostWindow() override { return Owner()->GetHostWindow(); }
    void __stdcall ContextCycle(int32_t* during, int32_t* after) override {
      Owner()->EnterContext();
      *during = Owner()->ContextState();
      Owner()->LeaveContext();
      *after = Owner()->ContextState();
    }
    void __stdcall Print(const char* text) override { Owner()->PrintMessage(text); }
    BOOL __stdcall HasRegistryDictionary() override { return Owner()->GetRegistryDictionary() != nullptr; }
    int32_t __stdcall Symbol(const char* name) override { return Owner()->GetSymbolManager()->StringToSymbol(name); }
    void* __stdcall Alloc(ULONG size) override { return Owner()->HostAlloc(size); }
    void __stdcall Free(void* block) override { Owner()->HostFree(block); }
    long __stdcall ObjectRefCount() override { return Owner()->RefCount(); }
  };
  Probe probe_{this};
};

class TScriptKind : public TProbe {
  DX_CLASS(TScriptKind, TProbe)
  static constexpr DXKind Kind = DXKind::Script;
  static void InitializeClass(TDXInitializeClassInfo& info) { RecordInitialize(2, info); }
};

class TAssetKind : public TProbe {
  DX_CLASS(TAssetKind, TProbe)
  static constexpr DXKind Kind = DXKind::Asset;
  static void InitializeClass(TDXInitializeClassInfo& info) { RecordInitialize(3, info); }
};

class TThrowingSetUp : public TProbe {
  DX_CLASS(TThrowingSetUp, TProbe)
  static constexpr DXKind Kind = DXKind::Asset;
  static void InitializeClass(TDXInitializeClassInfo& info) {
    RecordInitialize(4, info);
    throw std::runtime_error("set-up fails");
  }
};

class TThrowingConstructor : public TProbe {
  DX_CLASS(TThrowingConstructor, TProbe)
  TThrowingConstructor() { throw std::runtime_error("constructor fails"); }
};

// The kinds whose framework classes come later; only their place in the class table is probed.
class TInitializerKind : public TProbe {
  DX_CLASS(TInitializerKind, TProbe)
  static constexpr DXKind Kind = DXKind::Initializer;
};
class TTransitionAssetKind : public TProbe {
  DX_CLASS(TTransitionAssetKind, TProbe)
  static constexpr DXKind Kind = DXKind::TransitionAsset;
};
class TTransitionKind : public TProbe {
  DX_CLASS(TTransitionKind, TProbe)
  static constexpr DXKind Kind = DXKind::Transition;
};
class TSpriteKind : public TProbe {
  DX_CLASS(TSpriteKind, TProbe)
  static constexpr DXKind Kind = DXKind::Sprite;
};
class TToolKind : public TProbe {
  DX_CLASS(TToolKind, TProbe)
  static constexpr DXKind Kind = DXKind::Tool;
};
class TPropertyPageKind : public TProbe {
  DX_CLASS(TPropertyPageKind, TProbe)
  static constexpr DXKind Kind = DXKind::PropertyPage;
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass(DXClassOf<TProbe>(), probe::CLSID_Plain);
  DXRegisterClass(DXClassOf<TScriptKind>(), probe::CLSID_ScriptKind);
  DXRegisterClass(DXClassOf<TAssetKind>(), probe::CLSID_AssetKind);
  DXRegisterClass(DXClassOf<TThrowingSetUp>(), probe::CLSID_ThrowingSetUp);
  DXRegisterClass(DXClassOf<TThrowingConstructor>(), probe::CLSID_ThrowingConstructor);
  DXRegisterClass(DXClassOf<TInitializerKind>(), probe::CLSID_Initializer);
  DXRegisterClass(DXClassOf<TTransitionAssetKind>(), probe::CLSID_TransitionAsset);
  DXRegisterClass(DXClassOf<TTransitionKind>(), probe::CLSID_Transition);
  DXRegisterClass(DXClassOf<TSpriteKind>(), probe::CLSID_Sprite);
  DXRegisterClass(DXClassOf<TToolKind>(), probe::CLSID_Tool);
  DXRegisterClass(DXClassOf<TPropertyPageKind>(), probe::CLSID_PropertyPage);
  DXRegisterClass(DXClassOf<TDXRegister>(), probe::CLSID_Register);
}

// Beside the five exports, for the tests alone.
extern "C" __declspec(dllexport) probe::State* __cdecl ProbeState() {
  const DXProcessState& s = DXState();
  gState.isAuthoring = IsAuthoring();
  gState.widthSymbol = s.widthSymbol;
  gState.heightSymbol = s.heightSymbol;
  gState.frameSymbol = s.frameSymbol;
  std::strncpy(gState.moduleFileName, DXModuleFileName().c_str(), sizeof gState.moduleFileName - 1);
  return &gState;
}
