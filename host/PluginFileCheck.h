// Whether a file can be a plug-in before it is loaded: LoadLibrary's own error for a text file,
// a 64-bit DLL or a program says little.
#pragma once

#include <string>

namespace host {

// True for an existing 32-bit (i386) Windows DLL; else false with the reason.
bool CheckPluginFile(const std::string& path, std::string* error);

}  // namespace host
