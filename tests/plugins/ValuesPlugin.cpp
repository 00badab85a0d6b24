// A plug-in with one probe class that hands the framework's values and lists to the tests.
#include "DXArgList.h"
#include "DXClass.h"
#include "DXClassTable.h"
#include "DXDictionary.h"
#include "DXGuard.h"
#include "DXRegister.h"
#include "DXValue.h"
#include "ValuesProbe.h"

using namespace dx;

namespace {

class TValuesProbe : public TDXClass {
  DX_CLASS(TValuesProbe, TDXClass)

 protected:
  void* FindInterface(const GUID& iid) override {
    if (SameGuid(iid, valuesprobe::IID_IValuesProbe)) return static_cast<valuesprobe::IValuesProbe*>(&probe_);
    return TDXClass::FindInterface(iid);
  }

 private:
  class Probe final : public DXHostInterface<valuesprobe::IValuesProbe> {
   public:
    using DXHostInterface::DXHostInterface;

    IDXValue* __stdcall NewValue() override {
      return GuardedValue<IDXValue*>(nullptr, [&] { return Owner()->NewValue().Detach(); });
    }
    IDXArgList* __stdcall NewArgList() override {
      return GuardedValue<IDXArgList*>(nullptr, [&] { return Owner()->NewArgList().Detach(); });
    }
    void __stdcall Clear(IDXValue* value) override {
      if (TDXValue* v = TDXValue::From(value)) v->Clear();
    }
    void __stdcall Load(IDXValue* value, const HostValue* hostValue) override {
      Guarded(0, [&] {
        if (TDXValue* v = TDXValue::From(value)) v->LoadFromHost(Owner()->GetValueInterface().Get(), hostValue);
        return 0;
      });
    }
    void __stdcall Store(IDXValue* value, HostValue* hostValue) override {
      Guarded(0, [&] {
        if (TDXValue* v = TDXValue::From(value)) v->StoreToHost(Owner()->GetValueInterface().Get(), hostValue);
        return 0;
      });
    }
    void __stdcall LoadArgs(IDXArgList* list, const HostValue* args, int32_t count, int32_t first) override {
      Guarded(0, [&] {
        if (TDXArgList* l = TDXArgList::From(list))
          l->LoadFromHost(Owner()->GetValueInterface().Get(), args, count, first);
        return 0;
      });
    }
    void __stdcall StoreArgs(IDXArgList* list, HostValue* args, int32_t start, int32_t n) override {
      Guarded(0, [&] {
        if (TDXArgList* l = TDXArgList::From(list))
          StoreArgsToHost(*l, Owner()->GetValueInterface().Get(), args, start, n);
        return 0;
      });
    }
    IDXSymbolManager* __stdcall SymbolManager() override {
      return GuardedValue<IDXSymbolManager*>(nullptr, [&] { return Owner()->GetSymbolManager().Detach(); });
    }
    IDXDictionary* __stdcall Dictionary(IMoaDict* dict) override {
      return GuardedValue<IDXDictionary*>(nullptr, [&] { return TDXDictionary::New(dict).Detach(); });
    }
  };
  Probe probe_{this};
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TValuesProbe>(valuesprobe::CLSID_ValuesProbe);
  DXRegisterClass<TDXRegister>(valuesprobe::CLSID_Register);
}
