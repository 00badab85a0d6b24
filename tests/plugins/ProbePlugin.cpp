// A plug-in of probe classes, one of each framework kind, for the entry-point and lifetime tests.
#include <cstring>
#include <stdexcept>

#include "DXAsset.h"
#include "DXClass.h"
#include "DXClassTable.h"
#include "DXInitializer.h"
#include "DXPropertyPage.h"
#include "DXRegister.h"
#include "DXRegistryWriter.h"
#include "DXScript.h"
#include "DXSprite.h"
#include "DXTool.h"
#include "DXTransition.h"
#include "DXValue.h"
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

// A probe object of the kind Base: the probe interface over the base object's host services.
template <class Base>
class TProbed : public Base {
 public:
  using Parent = Base;
  static constexpr const char* ClassName = "TProbed";

  TProbed() { ++gState.constructed; }
  ~TProbed() override { ++gState.destroyed; }

  void ContextCycle(int32_t* during, int32_t* after) {
    this->EnterContext();
    *during = this->ContextState();
    this->LeaveContext();
    *after = this->ContextState();
  }
  BOOL HasRegistryDictionary() { return this->GetRegistryDictionary() != nullptr; }
  int32_t Symbol(const char* name) { return this->GetSymbolManager()->StringToSymbol(name); }
  void Print(const char* text) { this->PrintMessage(text); }
  int32_t PrintThenCountEnded(const char* text) {
    this->PrintMessage(text);
    return gState.destroyed;
  }
  int32_t KeepResultAcross(int32_t value, const char* text) {
    this->ValueInterface()->SetInteger(value);
    this->PrintMessage(text);
    return this->ValueInterface()->GetInteger();
  }
  void SetResult(int32_t value) { this->ValueInterface()->SetInteger(value); }
  HRESULT NewActor(void** out) {
    if (auto* asset = dynamic_cast<TDXAsset*>(static_cast<TDXClass*>(this))) return asset->NewXActor(out);
    return E_NOTIMPL;
  }
  int32_t LinkedSprites() {
    auto* asset = dynamic_cast<TDXAsset*>(static_cast<TDXClass*>(this));
    return asset ? static_cast<int32_t>(asset->LiveSprites().Count()) : -1;
  }
  BOOL HasMember() {
    auto* sprite = dynamic_cast<TDXSprite*>(static_cast<TDXClass*>(this));
    return sprite && sprite->Asset;
  }

 protected:
  void* FindInterface(const GUID& iid) override {
    if (SameGuid(iid, probe::IID_IProbe)) return static_cast<probe::IProbe*>(&probe_);
    return Base::FindInterface(iid);
  }

 private:
  class Probe final : public DXHostInterface<probe::IProbe> {
   public:
    using DXHostInterface::DXHostInterface;
    uint32_t __stdcall ColorToRGB(int32_t color) override { return Forward<&TDXClass::ColorToRGB>(0u, color); }
    HWND __stdcall HostWindow() override { return Forward<&TDXClass::GetHostWindow>(HWND{}); }
    void __stdcall ContextCycle(int32_t* during, int32_t* after) override {
      Forward<&TProbed::ContextCycle>(dxrOK, during, after);
    }
    void __stdcall Print(const char* text) override { Forward<&TProbed::Print>(dxrOK, text); }
    BOOL __stdcall HasRegistryDictionary() override { return Forward<&TProbed::HasRegistryDictionary>(FALSE); }
    int32_t __stdcall Symbol(const char* name) override { return Forward<&TProbed::Symbol>(0, name); }
    void* __stdcall Alloc(ULONG size) override { return Forward<&TDXClass::HostAlloc>(nullptr, size); }
    void __stdcall Free(void* block) override { Forward<&TDXClass::HostFree>(dxrOK, block); }
    long __stdcall ObjectRefCount() override { return Owner()->RefCount(); }
    int32_t __stdcall PrintThenCountEnded(const char* text) override {
      return Forward<&TProbed::PrintThenCountEnded>(-1, text);
    }
    int32_t __stdcall KeepResultAcross(int32_t value, const char* text) override {
      return Forward<&TProbed::KeepResultAcross>(-1, value, text);
    }
    void __stdcall SetResult(int32_t value) override { Forward<&TProbed::SetResult>(dxrOK, value); }
    HRESULT __stdcall NewActor(void** out) override { return Forward<&TProbed::NewActor>(E_FAIL, out); }
    int32_t __stdcall LinkedSprites() override { return Forward<&TProbed::LinkedSprites>(-1); }
    BOOL __stdcall HasMember() override { return Forward<&TProbed::HasMember>(FALSE); }
  };
  Probe probe_{this};
};

// Registers an entry of its own with one key of each raw kind the member, tool and transition
// kinds put.
class TProbe : public TProbed<TDXClass> {
  DX_CLASS(TProbe, TProbed<TDXClass>)
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
    static const uint8_t raw[] = {0x32, 0x00, 0x01};
    if (HRESULT status = writer.AddEntry(entry.ClassID, probe::IID_IProbe)) return status;
    if (HRESULT status = writer.PutInteger("integer", -5)) return status;
    if (HRESULT status = writer.PutInteger("measured", 7, 0)) return status;
    if (HRESULT status = writer.PutRaw("raw", raw, sizeof raw)) return status;
    if (HRESULT status = writer.PutBitmapResource("colorIcon", "DXLIB_ICON")) return status;
    return writer.PutBitmapResource("BWIcon", "DXLIB_ICON_BW");
  }
};

class TScriptKind : public TProbed<TDXScript> {
  DX_CLASS(TScriptKind, TProbed<TDXScript>)
  static void InitializeClass(TDXInitializeClassInfo& info) { RecordInitialize(2, info); }
};

// Answers the actor interface with its probe interface, so that a member's NewXActor can make it.
class TSpriteKind : public TProbed<TDXSprite> {
  DX_CLASS(TSpriteKind, TProbed<TDXSprite>)

 protected:
  void* FindInterface(const GUID& iid) override {
    return TProbed::FindInterface(SameGuid(iid, IID_IXtraSpriteActor) ? probe::IID_IProbe : iid);
  }
};

class TAssetKind : public TProbed<TDXAsset> {
  DX_CLASS(TAssetKind, TProbed<TDXAsset>)
  static void InitializeClass(TDXInitializeClassInfo& info) { RecordInitialize(3, info); }
  static void GetAssetInfo(TDXAssetInfo& info) { info.SpriteClass = DXClassOf<TSpriteKind>(); }
};

class TThrowingSetUp : public TProbed<TDXAsset> {
  DX_CLASS(TThrowingSetUp, TProbed<TDXAsset>)
  static void GetAssetInfo(TDXAssetInfo&) {}
  static void InitializeClass(TDXInitializeClassInfo& info) {
    RecordInitialize(4, info);
    throw std::runtime_error("set-up fails");
  }
};

class TThrowingConstructor : public TProbed<TDXClass> {
  DX_CLASS(TThrowingConstructor, TProbed<TDXClass>)
  TThrowingConstructor() {
    const DXProcessState& s = DXState();
    gState.creatingSeenInConstructor = s.creatingRecord != nullptr && s.creatingClass != nullptr;
    throw std::runtime_error("constructor fails");
  }
};

// The kinds whose host interfaces come later: their place in the class table is probed.
class TInitializerKind : public TProbed<TDXInitializer> {
  DX_CLASS(TInitializerKind, TProbed<TDXInitializer>)
};
class TTransitionAssetKind : public TProbed<TDXTransitionAsset> {
  DX_CLASS(TTransitionAssetKind, TProbed<TDXTransitionAsset>)
  static void GetAssetInfo(TDXAssetInfo&) {}
  static void GetTransitionInfo(TDXTransitionInfo&) {}
};
class TTransitionKind : public TProbed<TDXTransition> {
  DX_CLASS(TTransitionKind, TProbed<TDXTransition>)
};
class TToolKind : public TProbed<TDXTool> {
  DX_CLASS(TToolKind, TProbed<TDXTool>)
  static void GetToolInfo(TDXToolInfo&) {}
};
class TPropertyPageKind : public TProbed<TDXPropertyPage> {
  DX_CLASS(TPropertyPageKind, TProbed<TDXPropertyPage>)
  static void GetPropertyPageInfo(TDXPropertyPageInfo& info) { info.AssetClass = DXClassOf<TAssetKind>(); }
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TProbe>(probe::CLSID_Plain);
  DXRegisterClass<TScriptKind>(probe::CLSID_ScriptKind);
  DXRegisterClass<TAssetKind>(probe::CLSID_AssetKind);
  DXRegisterClass<TThrowingSetUp>(probe::CLSID_ThrowingSetUp);
  DXRegisterClass<TThrowingConstructor>(probe::CLSID_ThrowingConstructor);
  DXRegisterClass<TInitializerKind>(probe::CLSID_Initializer);
  DXRegisterClass<TTransitionAssetKind>(probe::CLSID_TransitionAsset);
  DXRegisterClass<TTransitionKind>(probe::CLSID_Transition);
  DXRegisterClass<TSpriteKind>(probe::CLSID_Sprite);
  DXRegisterClass<TToolKind>(probe::CLSID_Tool);
  DXRegisterClass<TPropertyPageKind>(probe::CLSID_PropertyPage);
  DXRegisterClass<TDXRegister>(probe::CLSID_Register);
}

// Beside the five exports, for the tests alone.
extern "C" __declspec(dllexport) probe::State* __cdecl ProbeState() {
  const DXProcessState& s = DXState();
  gState.isAuthoring = IsAuthoring();
  gState.widthSymbol = s.widthSymbol;
  gState.heightSymbol = s.heightSymbol;
  gState.frameSymbol = s.frameSymbol;
  gState.creationStateLeft = s.creatingRecord != nullptr || s.creatingClass != nullptr || s.creatingAsset != nullptr;
  std::strncpy(gState.moduleFileName, DXModuleFileName().c_str(), sizeof gState.moduleFileName - 1);
  return &gState;
}
