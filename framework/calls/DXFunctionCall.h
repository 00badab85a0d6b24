// The host's function call on a cast member or a sprite, one rule for both kinds: the nesting
// guard, the published method of the name or the class's own operation, and the result.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "DXClass.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXTypedMethod.h"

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
HRESULT DXTypedCall(const DXTypedMethod& method, TDXClass& object, int32_t& callDepth, IMoaMmValue* values,
                    const HostValue* args, int32_t argCount, HostValue* result);

// One host function call on object. At the 101st nested level it is refused with the host's
// message and the host's result is left alone; otherwise the host arguments after the member or
// sprite go to the published method of the name, else to the class's typed method for the
// symbol (typed, may be null), else to operation. A call that raised sends no value back beside
// its failure.
HRESULT DXHostFunctionCall(TDXClass& object, int32_t& callDepth, IMoaMmValue* values, int32_t symbol,
                           int32_t argCount, HostValue* args, HostValue* result, DXFunctionOperation operation,
                           const DXTypedMethod* typed = nullptr);

}  // namespace dx
