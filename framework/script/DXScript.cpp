/*
 * Registers a script class's message table and carries the host's calls to the class's code. A
 * selector is an index into the function table the text was built from; Call tries a published
 * method of that name first, then a typed function, then CallFunction. Except for typed functions,
 * the result travels through the object's shared Value(), cleared before the call and stored to
 * the host after it.
 */
#include "DXScript.h"

#include "DXArgList.h"
#include "DXClassTable.h"
#include "DXPublishedSymbols.h"
#include "DXRegistryWriter.h"
#include "DXValue.h"

namespace dx {

void* TDXScript::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraOptional)) return static_cast<IXtraOptional*>(&optional_);
  if (SameGuid(iid, IID_IXtraScripting)) return static_cast<IXtraScripting*>(&scripting_);
  return TDXClass::FindInterface(iid);
}

void TDXScript::CallFunction(int32_t, IDXArgList*, IDXValue*) {}
const DXTypedMethod* TDXScript::TypedFunction(int32_t) { return nullptr; }

std::string TDXScript::MsgTableText(TDXClassRef cls, bool* safeForShockwave) {
  TDXScriptInfo info;
  // Set before the class is asked, so a class that leaves the field alone registers true.
  info.SafeForShockwave = true;
  info.Functions = TDXScriptFunctions::New();
  cls->getScriptInfo(info);
  if (safeForShockwave) *safeForShockwave = info.SafeForShockwave;
  std::string text = info.Functions ? info.Functions->BuildMsgTable(info.XtraName) : std::string();
  // The text built from the function table wins; MsgTable serves only when that text is empty.
  return text.empty() ? info.MsgTable : text;
}

long TDXScript::RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
  bool safe = true;
  const std::string text = MsgTableText(entry.Class, &safe);
  if (HRESULT status = writer.AddEntry(entry.ClassID, IID_IXtraScripting)) return status;
  if (HRESULT status = writer.PutString("msgTable", text)) return status;
  return writer.PutBoolean("safeForShockwave", safe);
}

const DXPublishedMethod* TDXScript::PublishedFor(int32_t selector) {
  // A class that publishes nothing has no name to look up.
  if (!Publishes()) return nullptr;
  // The table is looked up once and kept; a lookup that found nothing is tried again at the next
  // call.
  if (!functions_) {
    const int index = ClassTableIndex(ClassType());
    if (index >= 0) functions_ = DXState().classes[index].ScriptFunctions;
  }
  if (!functions_) return nullptr;
  TDXScriptFunctions* table = TDXScriptFunctions::From(functions_.Get());
  if (selector < 0 || static_cast<size_t>(selector) >= table->Count()) return nullptr;
  const std::string& name = table->Entry(selector).Name;
  return name.empty() ? nullptr : FindPublished(name);
}

HRESULT TDXScript::Call(ScriptCallRecord* call) {
  if (!call) return dxrOK;
  IMoaMmValue* values = ValueService();
  const int32_t argCount = call->args ? call->argCount : 0;
  const DXPublishedMethod* published = PublishedFor(call->selector);
  if (!published) {
    if (const DXTypedMethod* typed = TypedFunction(call->selector)) {
      // The first host argument is the instance: with argCount 3 the typed method is given two,
      // starting at args + 1.
      const DXHostArgs args(values, argCount > 1 ? call->args + 1 : nullptr, argCount - 1);
      // With too few arguments nothing is invoked and the result stays untouched; CallFunction is
      // not tried either.
      if (args.Count() >= typed->required) typed->invoke(*this, args, &call->result);
      return dxrOK;
    }
  }
  DXCallArgs args(*this, values, call->args, argCount, 0);
  Value().Clear();
  bool handled = false;
  if (published) {
    // Set before the call, so the published method can clear it to pass the call on to
    // CallFunction.
    handled = true;
    published->invoke(this, args.Get(), ValueInterface(), handled);
  }
  if (!handled) CallFunction(call->selector, args.Get(), ValueInterface());
  Value().StoreToHost(values, &call->result);
  return dxrOK;
}

}  // namespace dx
