// Lingo arguments as the methods read them: by position (1 is the first after the instance), with
// the getter of the type wanted and no conversion; a missing argument reads as a void value.
#pragma once

#include <cstdint>
#include <string>

#include "DXInterfaces.h"

namespace tavix {

inline std::string StringArg(dx::IDXArgList& args, int32_t k) {
  const auto value = args.Item(k);
  return value ? value->GetString() : std::string();
}

inline int32_t IntegerArg(dx::IDXArgList& args, int32_t k) {
  const auto value = args.Item(k);
  return value ? value->GetInteger() : 0;
}

inline bool BooleanArg(dx::IDXArgList& args, int32_t k) {
  const auto value = args.Item(k);
  return value && value->GetBoolean();
}

}  // namespace tavix
