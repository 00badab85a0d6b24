/*
 * Asks the host values' record of names first, and searches for close ones only when that fails.
 */
#include "UnknownName.h"

#include "ClosestNames.h"

namespace host {

std::string UnknownName(const HostValues& values, const std::string& name) {
  if (values.AskedFor(name)) return "";
  const std::string closest = ClosestNames(values.AskedNames(), name);
  return "the plug-in knows no " + name + (closest.empty() ? "" : " (closest: " + closest + ")");
}

}  // namespace host
