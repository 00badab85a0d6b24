#include "DXFunctionCall.h"

#include "DXText.h"

namespace dx {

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

HRESULT DXRefuseNestedCall(TDXClass& object, int32_t& callDepth, IMoaMmValue* values, int32_t symbol) {
  callDepth = 0;
  object.PrintMessage("ERR: Recursive loop detected: \"" + DXSymbolName(values, symbol) + "\"\r");
  return dxrFuncNotHandled;
}

}  // namespace dx
