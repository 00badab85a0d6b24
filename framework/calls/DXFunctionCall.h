// The host's function call on a cast member or a sprite, one rule for both kinds: the nesting
// guard, the published method of the name or the class's own operation, and the result.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "DXArgList.h"
#include "DXClass.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXPublishedSymbols.h"
#include "DXTypedMethod.h"
#include "DXValue.h"

namespace dx {

// A host symbol's name as the value service gives it (at most 63 characters).
std::string DXSymbolName(IMoaMmValue* values, int32_t symbol);

// True for a property accessor's name ("get_" or "set_" first, letter case ignored).
bool DXIsAccessorName(const std::string& name);

// The class's own function operation; handled comes in False.
using DXFunctionOperation = void (*)(TDXClass& object, int32_t symbol, IDXArgList* args, IDXValue* result,
                                     bool& handled);

// A typed method's call: argCount host values from args, the result straight into result;
// callDepth counts it while it runs. Not handled (nothing written) when it raised or refused.
inline HRESULT DXTypedCall(const DXTypedMethod& method, TDXClass& object, int32_t& callDepth, IMoaMmValue* values,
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

// The deepest nesting a host function call may reach; the next one is refused.
constexpr int32_t kDXCallDepthLimit = 100;

// The refusal at the nesting limit: the host's message, and the depth counted from 0 again.
HRESULT DXRefuseNestedCall(TDXClass& object, int32_t& callDepth, IMoaMmValue* values, int32_t symbol);

// One host function call on object. At the 101st nested level it is refused with the host's
// message and the host's result is left alone; otherwise the host arguments after the member or
// sprite go to the published method of the name, else to the class's typed method for the
// symbol (typed, may be null), else to operation. A call that raised sends no value back beside
// its failure. Always inline: the one body of every member's and sprite's function call.
[[gnu::always_inline]] inline HRESULT DXHostFunctionCall(TDXClass& object, int32_t& callDepth, IMoaMmValue* values,
                                                         int32_t symbol, int32_t argCount, HostValue* args,
                                                         HostValue* result, DXFunctionOperation operation,
                                                         const DXTypedMethod* typed = nullptr) {
  if (callDepth == kDXCallDepthLimit) return DXRefuseNestedCall(object, callDepth, values, symbol);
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
