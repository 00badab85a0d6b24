// dxhost stage: a script of members, sprites, frames, events and Lingo calls on the stand-in
// host's stage.
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

// stage PLUGIN [--authoring] [--size WxH] SCRIPT; the exit code.
int RunStageCommand(StandInHost& host, const std::vector<std::string>& args);
extern const char* const kStageUsage;

}  // namespace host
