// Script classes for the message-table, registration and call tests.
#include <stdexcept>

#include "DXClassTable.h"
#include "DXRegister.h"
#include "DXScript.h"
#include "ScriptProbe.h"

using namespace dx;

namespace {

scriptprobe::State gState;

class TSample : public TDXScript {
  DX_CLASS(TSample, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "Sample";
    info.Functions->AddMethod("Area", "Area of a rectangle")->AddArg("r", vkRect);
    info.Functions->AddGlobal("Version", "");
  }
};

class TForgetFirst : public TDXScript {
  DX_CLASS(TForgetFirst, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "ForgetFirst";
    info.Functions->AddMethod("forget", "");
  }
};

class TNewFirst : public TDXScript {
  DX_CLASS(TNewFirst, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "NewFirst";
    info.Functions->AddMethod("NEW", "")->AddArg("path", vkString);
    info.Functions->AddStatic("bar", "a -- b");
  }
};

class TNewTwice : public TDXScript {
  DX_CLASS(TNewTwice, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "NewTwice";
    info.Functions->AddMethod("new", "");
    info.Functions->AddMethod("new", "");
  }
};

class TArgWords : public TDXScript {
  DX_CLASS(TArgWords, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "ArgWords";
    auto f = info.Functions->AddMethod("all", "");
    const char* names[] = {"v", "o", "i", "s", "f", "r", "p", "c", "y", "m", "l", "q"};
    for (int kind = 0; kind < 12; ++kind) f->AddArg(names[kind], static_cast<TDXValueKind>(kind));
  }
};

class TReadyText : public TDXScript {
  DX_CLASS(TReadyText, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "Ignored";
    info.MsgTable = "xtra Ready\nfoo object me";
    info.SafeForShockwave = false;
  }
};

class TCalls : public TDXScript {
  DX_CLASS(TCalls, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    info.XtraName = "Calls";
    for (const char* name : {"keep", "pass", "boom", "echo"}) info.Functions->AddMethod(name, "");
  }
  static DXPublishedTable PublishedMethods() {
    static const DXPublishedMethod methods[] = {DX_PUBLISH(TCalls, Keep), DX_PUBLISH(TCalls, Pass),
                                                DX_PUBLISH(TCalls, Boom)};
    return {methods, std::size(methods)};
  }

  void Keep(IDXArgList*, IDXValue* result, bool&) {
    ++gState.publishedCalls;
    result->SetString("kept");
  }
  void Pass(IDXArgList*, IDXValue* result, bool& handled) {
    ++gState.publishedCalls;
    result->SetString("passed on");
    handled = false;
  }
  void Boom(IDXArgList*, IDXValue* result, bool&) {
    result->SetInteger(1);
    throw std::runtime_error("boom");
  }

  void CallFunction(int32_t selector, IDXArgList* args, IDXValue* result) override {
    ++gState.callFunctionCalls;
    gState.lastSelector = selector;
    gState.lastArgCount = args->Count();
    if (selector == scriptprobe::kEcho) {
      // The second Lingo argument comes back: item 0 is the instance.
      ComPtr<IDXValue> second = args->Item(2);
      if (second->GetKind() == vkString) result->SetString(second->GetString());
      if (second->GetKind() == vkInteger) result->SetInteger(second->GetInteger());
    }
  }
};

// Inherits the table and the published methods.
class TCallsChild : public TCalls {
  DX_CLASS(TCallsChild, TCalls)
};

class TThrowing : public TDXScript {
  DX_CLASS(TThrowing, TDXScript)
  static void GetScriptInfo(TDXScriptInfo& info) {
    if (gState.throwInScriptInfo) throw std::runtime_error("no table");
    info.XtraName = "Throwing";
    info.Functions->AddMethod("x", "");
  }
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TSample>(scriptprobe::CLSID_Sample);
  DXRegisterClass<TForgetFirst>(scriptprobe::CLSID_ForgetFirst);
  DXRegisterClass<TNewFirst>(scriptprobe::CLSID_NewFirst);
  DXRegisterClass<TNewTwice>(scriptprobe::CLSID_NewTwice);
  DXRegisterClass<TArgWords>(scriptprobe::CLSID_ArgWords);
  DXRegisterClass<TReadyText>(scriptprobe::CLSID_ReadyText);
  DXRegisterClass<TCalls>(scriptprobe::CLSID_Calls);
  DXRegisterClass<TCallsChild>(scriptprobe::CLSID_CallsChild);
  DXRegisterClass<TThrowing>(scriptprobe::CLSID_Throwing);
  DXRegisterClass<TDXRegister>(scriptprobe::CLSID_Register);
}

extern "C" __declspec(dllexport) scriptprobe::State* __cdecl ScriptProbeState() { return &gState; }
