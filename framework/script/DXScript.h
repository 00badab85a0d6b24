// TDXScript: the base of scripting Xtras. The host calls a Lingo function by its position in the
// message table; the call goes to a published method of that name or to CallFunction.
#pragma once

#include "DXClass.h"
#include "DXOptional.h"
#include "DXScriptFunctions.h"
#include "DXTypedMethod.h"

namespace dx {

class TDXScript : public TDXClass {
  DX_KIND_BASE(TDXScript, TDXClass, DXKind::Script)

  // Its "msgTable" and "safeForShockwave" entries.
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);

  // The message table text the class registers.
  static std::string MsgTableText(TDXClassRef cls, bool* safeForShockwave = nullptr);

  // Lingo functions no published method handled; selector as the host gave it.
  virtual void CallFunction(int32_t selector, IDXArgList* args, IDXValue* result);
  // The class's method bound with its signature for selector, which then takes the call instead
  // of CallFunction (its arguments from the first after the instance); null (the default) for none.
  virtual const DXTypedMethod* TypedFunction(int32_t selector);

  HRESULT Call(ScriptCallRecord* call);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  class Scripting final : public DXHostInterface<IXtraScripting> {
   public:
    using DXHostInterface::DXHostInterface;
    // A script call always answers 0: a failure only leaves the result as the host set it.
    HRESULT __stdcall Call(ScriptCallRecord* call) override { return Forward<&TDXScript::Call>(dxrOK, call); }
  };

  // The published method the selector's name names; null when the class publishes none.
  const DXPublishedMethod* PublishedFor(int32_t selector);

  DXOptionalInterface optional_{this};
  Scripting scripting_{this};
  ComPtr<IDXScriptFunctions> functions_;
};

}  // namespace dx
