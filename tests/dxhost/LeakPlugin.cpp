// A script class whose methods and a member class whose property sets leave things behind, for
// dxhost's leak report.
#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXRegister.h"
#include "DXScript.h"

using namespace dx;

namespace {

inline constexpr GUID CLSID_Leaky = {0x5C0B00A1, 0, 0, {0x4C, 0x45, 0x41, 0x4B, 0x59, 0, 0, 1}};
inline constexpr GUID CLSID_Register = {0x5C0B00A2, 0, 0, {0x4C, 0x45, 0x41, 0x4B, 0x59, 0, 0, 2}};
inline constexpr GUID CLSID_LeakyMember = {0x5C0B00A3, 0, 0, {0x4C, 0x45, 0x41, 0x4B, 0x59, 0, 0, 3}};

class TLeaky : public TDXScript {
  DX_CLASS(TLeaky, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "Leaky";
    for (const char* name : {"clean", "keepValue", "keepMemory", "keepService"}) info.Functions->AddMethod(name, "");
  }

  // Selectors after the framework's own new and forget; each call answers its selector.
  enum { kClean = 2, kKeepValue, kKeepMemory, kKeepService };

  void CallFunction(int32_t selector, IDXArgList*, IDXValue* result) override {
    // The host's own value, never released.
    HostValue kept{};
    if (selector == kKeepValue) GetValueInterface()->StringToValue("kept", &kept);
    if (selector == kKeepMemory) HostAlloc(16);
    if (selector == kKeepService) GetValueInterface().Detach();
    result->SetInteger(selector);
  }
};

// Every property set is taken, and leaves a host value of its own behind.
class TLeakyMember : public TDXAsset {
  DX_CLASS(TLeakyMember, TDXAsset)
  static void GetAssetInfo(TDXAssetInfo& info) { info.Symbol = "LeakyMember"; }

  void SetProp(int32_t, IDXValue*, bool& handled) override {
    HostValue kept{};
    GetValueInterface()->StringToValue("kept", &kept);
    handled = true;
  }
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TLeaky>(CLSID_Leaky);
  DXRegisterClass<TLeakyMember>(CLSID_LeakyMember);
  DXRegisterClass<TDXRegister>(CLSID_Register);
}
