// Why a property or function name was not handled when it is none the plug-in knows: a
// mistyped name gets the closest ones the plug-in asked the host symbols for.
#pragma once

#include <string>

#include "HostValues.h"

namespace host {

// "the plug-in knows no AddNod (closest: AddNode)"; "" when it knows the name, so that its
// refusal was its own answer.
std::string UnknownName(const HostValues& values, const std::string& name);

}  // namespace host
