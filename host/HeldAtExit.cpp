#include "HeldAtExit.h"

#include <cstdio>

namespace host {

std::vector<std::string> HeldAtExit(StandInHost& host) {
  host.FreeEndedRecords();
  std::vector<std::string> held = host.LeakReport();
  if (host.CanUnloadNow() != dx::dxrOK) held.push_back("an object of the plug-in outlived its instance");
  if (const size_t blocks = host.Allocator().LiveBlocks())
    held.push_back(std::to_string(blocks) + " blocks of host memory not given back");
  return held;
}

bool ReportHeldAtExit(StandInHost& host) {
  const std::vector<std::string> held = HeldAtExit(host);
  for (const auto& line : held) std::fprintf(stderr, "dxhost: leak: %s\n", line.c_str());
  return held.empty();
}

}  // namespace host
