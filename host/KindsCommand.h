// dxhost initializer, tool and transition: an author's way to try the minor kinds of a plug-in.
//   initializer PLUGIN [CLASS]   the start notification, then the stop notification
//   tool PLUGIN [CLASS]          asks whether the tool is enabled, then invokes it
//   transition PLUGIN [CLASS] [--size WxH] [--steps N] [--frames PREFIX]
//                                runs the transition over a black stage to a white image;
//                                --frames saves the stage after each step as PREFIX-N.bmp and
//                                after the finish as PREFIX-end.bmp
// CLASS is a class ID, a tool's display name or a transition member's symbol; without it, the
// plug-in's first class of that kind. What the plug-in prints to the message window follows
// each step.
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

int InitializerCommand(StandInHost& host, const std::vector<std::string>& args);
int ToolCommand(StandInHost& host, const std::vector<std::string>& args);
int TransitionCommand(StandInHost& host, const std::vector<std::string>& args);
extern const char* const kInitializerCommandUsage;
extern const char* const kToolCommandUsage;
extern const char* const kTransitionCommandUsage;

}  // namespace host
