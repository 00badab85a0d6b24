#include "DXFunctionCall.h"

#include "DXArgList.h"
#include "DXText.h"
#include "DXValue.h"

namespace dx {

namespace {

constexpr int32_t kCallDepthLimit = 100;

}  // namespace

std::string DXSymbolName(IMoaMmValue* values, int32_t symbol) {
  char name[64] = {};
  if (values) values->SymbolToString(symbol, name, sizeof name);
  name[sizeof name - 1] = 0;
  return name;
}

bool DXIsAccessorName(const std::string& name) {
  const std::string head = name.substr(0, 4);
  return SameTextAscii(head, "get_") || SameTextAscii(head, "set_");
}

HRESULT DXHostFunctionCall(TDXClass& object, int32_t& callDepth, IMoaMmValue* values, int32_t symbol,
                           int32_t argCount, HostValue* args, HostValue* result, DXFunctionOperation operation) {
  const std::string name = DXSymbolName(values, symbol);
  if (callDepth == kCallDepthLimit) {
    callDepth = 0;
    object.PrintMessage("ERR: Recursive loop detected: \"" + name + "\"\r");
    return dxrFuncNotHandled;
  }
  object.Value().Clear();
  bool handled = false;
  ComPtr<IDXArgList> list = TDXArgList::New();
  TDXArgList::From(list.Get())->LoadFromHost(values, args, argCount, 1);
  ++callDepth;
  try {
    // Property accessors are never called as functions.
    if (!DXIsAccessorName(name)) {
      if (const DXPublishedMethod* method = object.FindPublished(name)) {
        handled = true;
        method->invoke(&object, list.Get(), object.ValueInterface(), handled);
      }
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
