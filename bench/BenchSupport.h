// The build's plug-in of a benchmark: in the plugins folder beside the programs' bin folder.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

inline std::string BuiltPlugin(const std::string& fileName) {
  char exe[MAX_PATH * 4];
  std::string path(exe, GetModuleFileNameA(nullptr, exe, sizeof exe));
  path = path.substr(0, path.find_last_of('\\'));
  return path.substr(0, path.find_last_of('\\')) + "\\plugins\\" + fileName;
}

}  // namespace bench
