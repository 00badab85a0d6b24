// What a plug-in still holds when dxhost is done with it: host values, service references,
// memory handles, host memory, objects that outlived their instances.
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

// Each thing still held, as a line; asked once every instance of the plug-in has gone.
std::vector<std::string> HeldAtExit(StandInHost& host);
// Prints each on stderr ("dxhost: leak: ..."); false when there was any.
bool ReportHeldAtExit(StandInHost& host);

}  // namespace host
