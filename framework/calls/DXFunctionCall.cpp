#include "DXFunctionCall.h"

#include "DXArgList.h"
#include "DXPublishedSymbols.h"
#include "DXText.h"
#include "DXValue.h"

namespace dx {

namespace {

constexpr int32_t kCallDepthLimit = 100;

}  // namespace

HRESULT DXTypedCall(const DXTypedMethod& method, TDXClass& object, int32_t& callDepth, IMoaMmValue* values,
                    const HostValue* args, int32_t argCount, HostValue* result) {
  const DXHostArgs hostArgs(values, args, argCount);
  if (hostArgs.Count() < method.required) return dxrFuncNotHandled;
  bool handled = false;
  ++callDepth;
  try {
    handled = method.invoke(object, hostArgs, result);
  } catch (...) {
    // The result is written only once the method has returned: nothing reaches the host.
    handled = false;
  }
  if (callDepth > 0) --callDepth;
  return handled ? dxrOK : dxrFuncNotHandled;
}

std::string DXSymbolName(IMoaMmValue* values, int32_t symbol) {
  char name[64] = {};
  if (values) values->SymbolToString(symbol, name, sizeof name);
  name[sizeof name - 1] = 0;
  return name;
}

bool DXIsAccessorName(const std::string& name) {
  if (name.size() < 4 || name[3] != '_') return false;
  const char g = UpperAscii(name[0]), e = UpperAscii(name[1]), t = UpperAscii(name[2]);
  return (g == 'G' || g == 'S') && e == 'E' && t == 'T';
}

HRESULT DXHostFunctionCall(TDXClass& object, int32_t& callDepth, IMoaMmValue* values, int32_t symbol,
                           int32_t argCount, HostValue* args, HostValue* result, DXFunctionOperation operation,
                           const DXTypedMethod* typed) {
  if (callDepth == kCallDepthLimit) {
    callDepth = 0;
    object.PrintMessage("ERR: Recursive loop detected: \"" + DXSymbolName(values, symbol) + "\"\r");
    return dxrFuncNotHandled;
  }
  const DXPublishedMethod* published = DXPublishedFor(object, values, symbol, DXPublishedUse::Function);
  if (typed && !published)
    return DXTypedCall(*typed, object, callDepth, values, args ? args + 1 : nullptr, argCount - 1, result);
  object.Value().Clear();
  bool handled = false;
  DXCallArgs list(object, values, args, argCount, 1);
  ++callDepth;
  try {
    if (published) {
      handled = true;
      published->invoke(&object, list.Get(), object.ValueInterface(), handled);
    }
    if (!handled) operation(object, symbol, list.Get(), object.ValueInterface(), handled);
  } catch (...) {
    // What the call set before it raised would reach the host beside the failure.
    handled = false;
    object.Value().Clear();
  }
  if (callDepth > 0) --callDepth;
  object.Value().StoreToHost(values, result);
  return handled ? dxrOK : dxrFuncNotHandled;
}

}  // namespace dx
