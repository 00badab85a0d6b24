// Files, programs and addresses opened, printed and run through the shell's associations. A name
// (an address too) of the system's path length or more is refused before the shell sees it.
#pragma once

#include <windows.h>

#include <string>

namespace tavix {

// The folder part of name when that names an existing folder, else "": the launch then starts
// in the current folder (a web address has no folder part, though its text may look like one).
std::string WorkingFolderOf(const std::string& name);

// The shell's execute function with no owner window; true when it started something.
bool ShellOpen(const char* verb, const std::string& file, const std::string& parameters, int showCommand);

// The program that opens name, "" when there is none.
std::string FindAssociatedProgram(const std::string& name);

// Opens the shell's properties sheet of name, without any error window; modeless where the
// system allows. False when the sheet could not be opened.
bool ShowFileProperties(HWND owner, const std::string& name);

}  // namespace tavix
