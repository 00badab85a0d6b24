// What the benchmark programs share: where the built plug-ins are, a stopwatch, and serving the
// window messages a run leaves waiting.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

namespace bench {

// The build's plug-in: in the plugins folder beside the programs' bin folder.
inline std::string BuiltPlugin(const std::string& fileName) {
  char exe[MAX_PATH * 4];
  std::string path(exe, GetModuleFileNameA(nullptr, exe, sizeof exe));
  path = path.substr(0, path.find_last_of('\\'));
  return path.substr(0, path.find_last_of('\\')) + "\\plugins\\" + fileName;
}

template <typename F>
double Milliseconds(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every message waiting for this thread, as the host's idle loop serves them between frames.
inline void ServeWaitingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

}  // namespace bench
