// dxhost stage: a script of members, sprites, frames, events and Lingo calls on the stand-in
// host's stage, checked whole before it runs.
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

// stage PLUGIN [--authoring] [--size WxH] [--echo] SCRIPT; the exit code: 2 for a mistake in
// the command or the script (nothing has run), 1 for a line that failed or what the plug-in
// still holds at the end.
int RunStageCommand(StandInHost& host, const std::vector<std::string>& args);
std::string StageUsage();

}  // namespace host
