// Where the benchmarks find the built plug-ins: the build's plugins folder beside its bin.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

inline std::string BuiltPlugin(const char* fileName) {
  char exe[MAX_PATH * 4];
  std::string path(exe, GetModuleFileNameA(nullptr, exe, sizeof exe));
  path = path.substr(0, path.find_last_of('\\'));
  return path.substr(0, path.find_last_of('\\')) + "\\plugins\\" + fileName;
}

}  // namespace bench
