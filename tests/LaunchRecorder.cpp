// Stands in for the programs that documents, print jobs and addresses are handed to: writes one
// line to the file that TAVIX_LAUNCH_LOG names, its arguments, its current folder and the show
// command it was started with, separated by "|", and ends.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  char log[MAX_PATH] = {};
  if (!GetEnvironmentVariableA("TAVIX_LAUNCH_LOG", log, sizeof log)) return 1;
  std::string line;
  for (int i = 1; i < argc; ++i) line += std::string(argv[i]) + "|";
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
  line += std::string(folder) + "|" + std::to_string(show) + "\n";
  // Written whole, so that a reader never sees half a line.
  const std::string part = std::string(log) + ".part";
  if (FILE* f = std::fopen(part.c_str(), "wb")) {
    std::fputs(line.c_str(), f);
    std::fclose(f);
  }
  return MoveFileA(part.c_str(), log) ? 0 : 1;
}
