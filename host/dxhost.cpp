// dxhost: the stand-in host from the command line. dxhost COMMAND PLUGIN [ARGS...]
#include <windows.h>

#include <cstdio>
#include <iomanip>
#include <cstring>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "MemberCommand.h"
#include "MovieOptions.h"
#include "PageCommand.h"
#include "RegistryTranscript.h"
#include "ScriptSession.h"
#include "StageCommand.h"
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

// The host's thread has COM set up, and methods such as CreateShortCut rely on it.
struct ComApartment {
  ComApartment() : ready(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (ready) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  const bool ready;
};

// Calls Lingo methods on one instance of the plug-in's script class:
//   call PLUGIN [--env TEXT] [--cwd DIR] [--calls FILE] METHOD [ARG...] [, METHOD [ARG...]]...
// Each result is printed as a Lingo literal, then what the call wrote to the message window.
// A file of calls holds one call a line, its words as on the command line.
int Call(host::StandInHost& h, const Args& given) {
  Args args = given;
  host::MovieOptions movie;
  std::string error;
  if (!movie.Take(args, &error)) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return 2;
  }
  movie.Apply(h);
  std::vector<Args> calls(1);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--env" || a == "--cwd" || a == "--calls") && i + 1 < args.size()) {
      const std::string& value = args[++i];
      if (a == "--env") h.SetEnvironment(value);
      if (a == "--cwd" && !SetCurrentDirectoryA(value.c_str())) {
        std::fprintf(stderr, "dxhost: cannot enter %s\n", value.c_str());
        return 2;
      }
      if (a == "--calls") {
        std::ifstream in(value);
        if (!in) {
          std::fprintf(stderr, "dxhost: cannot read %s\n", value.c_str());
          return 2;
        }
        for (std::string line; std::getline(in, line);) {
          Args words;
          std::istringstream split(line);
          for (std::string w; split >> std::quoted(w);) words.push_back(w);
          if (!words.empty()) calls.push_back(words);
        }
      }
    } else if (a == ",") {
      calls.emplace_back();
    } else {
      calls.back().push_back(a);
    }
  }
  const ComApartment com;
  host::ScriptSession session(h);
  if (!session.Ready()) {
    std::fprintf(stderr, "dxhost: %s\n", session.Error().c_str());
    return 1;
  }
  int exitCode = 0;
  for (const Args& call : calls) {
    if (call.empty()) continue;
    h.Utilities().ClearMessages();
    const auto result = session.Call(call[0], Args(call.begin() + 1, call.end()));
    std::printf("%s\n", result.value.c_str());
    std::fputs(h.Utilities().MessageWindow().c_str(), stdout);
    if (result.status != 0) {
      std::fprintf(stderr, "dxhost: %s returned 0x%08lX\n", call[0].c_str(), static_cast<unsigned long>(result.status));
      exitCode = 1;
    }
  }
  std::fputs(movie.Report(h).c_str(), stdout);
  return exitCode;
}

struct Command {
  const char* name;
  const char* usage;
  int (*run)(host::StandInHost&, const Args&);
};

const Command kCommands[] = {
    {"list", "list PLUGIN                 the plug-in's classes and their interfaces", &List},
    {"register", "register PLUGIN             the registry entries the plug-in writes", &Register},
    {"call", "call PLUGIN [--env TEXT] [--cwd DIR] [--calls FILE] METHOD [ARG...] [, METHOD [ARG...]]...\n"
             "                              Lingo calls on one instance; arguments are Lingo literals\n"
             "                              (a word that is none is a string)",
     &Call},
    {"member", host::kMemberCommandUsage, &host::MemberCommand},
    {"page", host::kPageCommandUsage, &host::PageCommand},
    {"stage", host::kStageUsage, &host::RunStageCommand},
};

int Usage() {
  std::fprintf(stderr, "usage: dxhost COMMAND PLUGIN [ARGS...]\n");
  for (const auto& c : kCommands) std::fprintf(stderr, "  dxhost %s\n", c.usage);
  std::fprintf(stderr, "movie options of call:\n%s\n", host::MovieOptions::Usage());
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
