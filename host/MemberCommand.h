// dxhost member: an author's way to try a plug-in's cast member from the command line.
//   member PLUGIN [CLASS] [--env AUTHOR|PLAYER] [--load FILE] [--set PROP VALUE]... [--call FUNCTION ARG...]...
//          [--get PROP]... [--save FILE] [--thumbnail FILE.bmp]
// CLASS is the member type's symbol ("symbolString") or its class ID; without it, the plug-in's
// first member class. The steps run in this order: load the stored bytes, the sets and calls as
// given, save, draw the thumbnail; then the properties set or asked for are printed as a Lingo
// property list. Values are Lingo literals (a word that is none is a string); a call's arguments
// run to the next word that begins with "--".
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

int MemberCommand(StandInHost& host, const std::vector<std::string>& args);
// The member class wanted names (its symbol or class ID; the first one when empty) among the
// plug-in's registered member entries, registering the plug-in if nobody did. Otherwise the
// reason: the plug-in has none, or none by that name (the closest named).
enum class MemberClassFound { kFound, kNone, kMisnamed };
MemberClassFound FindMemberClass(StandInHost& host, const std::string& wanted, GUID* out, std::string* error);
extern const char* const kMemberCommandUsage;

}  // namespace host
