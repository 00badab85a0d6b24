// A dxhost stage script, read whole and checked before any of it runs: one command a line, its
// words split as a call file's (quoted as in the shell; a line starting with "#" a comment),
// each checked against its command's form. A value word written whole in double quotes is a
// string as it stands ("2020", "C:\a.txt"); any other is a Lingo literal, or a string when it is
// none (notes.txt); single quotes keep a literal's blanks ('rgb(255, 255, 220)').
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

struct StageLine {
  int number = 0;  // in the script, from 1
  std::string command;
  // The words after the command, checked: numbers are numbers, members and sprites named exist,
  // and each value is written as the Lingo literal it was read as.
  std::vector<std::string> words;
};

// The commands and their forms, for dxhost's usage.
std::string StageScriptUsage();

// The lines of text, checked; false with every mistake ("line 3: ..."), the closest command
// named for a misspelt one. Member classes are looked up in the plug-in's registry entries.
bool ReadStageScript(StandInHost& host, const std::string& text, std::vector<StageLine>* lines,
                     std::vector<std::string>* mistakes);

// The line as it was read: "call 1 AddNode -1 \"2020\"".
std::string EchoText(const StageLine& line);

}  // namespace host
