// dxhost: the stand-in host from the command line. dxhost COMMAND PLUGIN [ARGS...]
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RegistryTranscript.h"
#include "StandInHost.h"

namespace {

using Args = std::vector<std::string>;

// Prints the plug-in's class table: each class ID with the interfaces it is listed with.
int List(host::StandInHost& h, const Args&) {
  std::vector<dx::ClassInterfaceEntry> entries;
  if (HRESULT status = h.ClassInfo(&entries)) {
    std::fprintf(stderr, "DllGetClassInfo failed: 0x%08lX\n", static_cast<unsigned long>(status));
    return 1;
  }
  const GUID* current = nullptr;
  for (const auto& e : entries) {
    if (!current || !dx::SameGuid(*current, e.classID)) {
      std::printf("%s\n", host::GuidText(e.classID).c_str());
      current = &e.classID;
    }
    std::printf("  %s\n", host::InterfaceName(e.interfaceID).c_str());
  }
  return 0;
}

// Runs the registration as the host does when it builds its registry cache, and prints the cache.
int Register(host::StandInHost& h, const Args&) {
  const HRESULT status = h.Register();
  std::fputs(host::RegistryTranscript(h.Registry()).c_str(), stdout);
  if (status != 0) {
    std::fprintf(stderr, "registration failed: 0x%08lX\n", static_cast<unsigned long>(status));
    return 1;
  }
  return 0;
}

struct Command {
  const char* name;
  const char* usage;
  int (*run)(host::StandInHost&, const Args&);
};

const Command kCommands[] = {
    {"list", "list PLUGIN                 the plug-in's classes and their interfaces", &List},
    {"register", "register PLUGIN             the registry entries the plug-in writes", &Register},
};

int Usage() {
  std::fprintf(stderr, "usage: dxhost COMMAND PLUGIN [ARGS...]\n");
  for (const auto& c : kCommands) std::fprintf(stderr, "  dxhost %s\n", c.usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  for (const auto& c : kCommands) {
    if (std::strcmp(c.name, argv[1]) != 0) continue;
    host::StandInHost h;
    std::string error;
    if (!h.Load(argv[2], &error)) {
      std::fprintf(stderr, "dxhost: %s\n", error.c_str());
      return 1;
    }
    return c.run(h, Args(argv + 3, argv + argc));
  }
  return Usage();
}
