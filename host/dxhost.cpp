// dxhost: the stand-in host from the command line. dxhost COMMAND PLUGIN [ARGS...]
// Exit status: 0 done, 1 a call or the plug-in failed or leaked, 2 a mistake in the command.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CallWords.h"
#include "ClosestNames.h"
#include "HeldAtExit.h"
#include "KindsCommand.h"
#include "LingoLiterals.h"
#include "MemberCommand.h"
#include "MovieOptions.h"
#include "PageCommand.h"
#include "PluginFileCheck.h"
#include "RegistryTranscript.h"
#include "ScriptSession.h"
#include "StageCommand.h"
#include "StandInHost.h"
#include "StatusText.h"

namespace {

using Args = std::vector<std::string>;

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "dxhost: %s\n", message.c_str());
  return code;
}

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

// The message table, one method a line: FileExists(string FileName).
int Methods(host::StandInHost& h, const Args&) {
  host::ScriptSession session(h);
  if (!session.Ready()) return Fail(1, session.Error());
  for (const auto& m : session.Table())
    std::printf("%s%s(%s)\n", m.global ? "* " : "", m.name.c_str(), m.params.c_str());
  return 0;
}

// What the host's message window shows of a text: its carriage returns as line breaks.
std::string Shown(const std::string& text, bool exact) {
  if (exact) return text;
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') shown += text[i];
    else if (i + 1 >= text.size() || text[i + 1] != '\n') shown += '\n';
  }
  return shown;
}

struct CallOptions {
  bool echo = false;
  bool exact = false;
};

// The value after an option; an option at the end or before a "," has none.
bool TakeValue(const Args& words, size_t* i, std::string* value, std::string* error) {
  if (*i + 1 >= words.size() || words[*i + 1] == ",") {
    *error = words[*i] + " needs a value";
    return false;
  }
  *value = words[++*i];
  return true;
}

// Reads dxhost's own options, which may stand anywhere among the calls, in their order (a
// --cwd before --calls finds the file there); a call file's words take its place. where gets,
// beside rest, where each word came from: "" for the command line, "FILE, line N: " for a file.
bool TakeCallOptions(host::StandInHost& h, Args words, CallOptions* options, Args* rest, Args* where, Args* movie,
                     std::string* error) {
  Args from(words.size());
  int filesRead = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& a = words[i];
    std::string value;
    if (a == "--echo") {
      options->echo = true;
    } else if (a == "--exact") {
      options->exact = true;
    } else if (a == "--env") {
      if (!TakeValue(words, &i, &value, error)) return false;
      if (!host::StandInHost::KnownEnvironment(value))
        return (*error = "--env takes AUTHOR or PLAYER, not " + value), false;
      h.SetEnvironment(value);
    } else if (a == "--cwd") {
      if (!TakeValue(words, &i, &value, error)) return false;
      if (!SetCurrentDirectoryA(value.c_str())) return (*error = "cannot enter " + value), false;
    } else if (a == "--calls") {
      if (!TakeValue(words, &i, &value, error)) return false;
      if (++filesRead > 16) return (*error = "call files name each other"), false;
      std::ifstream in(value, std::ios::binary);
      if (!in) return (*error = "no such file: " + value), false;
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      Args fileWords{","};
      std::vector<int> lines{0};
      std::string why;
      if (!host::CallFileWords(text, &fileWords, &why, &lines)) return (*error = value + ", " + why), false;
      const auto at = static_cast<std::ptrdiff_t>(i) + 1;
      words.insert(words.begin() + at, fileWords.begin(), fileWords.end());
      Args fileFrom;
      for (int line : lines) fileFrom.push_back(value + ", line " + std::to_string(line) + ": ");
      from.insert(from.begin() + at, fileFrom.begin(), fileFrom.end());
    } else if (host::MovieOptions::Known(a)) {
      if (!TakeValue(words, &i, &value, error)) return false;
      movie->insert(movie->end(), {a, value});
    } else if (a.rfind("--", 0) == 0) {
      *error = "unknown option " + a;
      return false;
    } else {
      rest->push_back(a);
      where->push_back(from[i]);
    }
  }
  return true;
}

// Checks every call before any runs: a mistake stops them all before anything has changed.
// where holds each call's origin ("calls.txt, line 3: " or "").
bool CheckCalls(host::ScriptSession& session, host::HostValues& values, const std::vector<Args>& calls,
                const Args& where) {
  bool ok = true;
  for (size_t c = 0; c < calls.size(); ++c) {
    const Args& call = calls[c];
    const std::string& origin = where[c];
    const int32_t selector = session.Selector(call[0]);
    if (selector < 0) {
      const std::string closest = host::ClosestNames(session.Methods(), call[0]);
      Fail(2, origin + "the plug-in has no method " + call[0] + (closest.empty() ? "" : " (closest: " + closest + ")"));
      ok = false;
      continue;
    }
    for (size_t i = 1; i < call.size(); ++i) {
      host::OwnedValue v(values);
      std::string why;
      if (!host::ParseArgument(values, call[i], v.Get(), &why)) {
        Fail(2, origin + call[0] + ": malformed literal " + call[i] + ": " + why +
                    " (a word that is no literal is a string; quote it for the shell: '[1, 2]', '\"text\"', '#sym')");
        ok = false;
      }
    }
    const auto& m = session.Table()[static_cast<size_t>(selector)];
    const auto given = static_cast<int32_t>(call.size() - 1);
    if (m.argCount >= 0 && given != m.argCount)
      std::fprintf(stderr, "dxhost: %swarning: %s takes %d argument%s (%s), given %d\n", origin.c_str(),
                   m.name.c_str(), m.argCount, m.argCount == 1 ? "" : "s", m.params.c_str(), given);
  }
  return ok;
}

// The call as dxhost read it: FileExists("C:\a.txt").
std::string EchoText(host::HostValues& values, const Args& call) {
  std::string text = call[0] + "(";
  for (size_t i = 1; i < call.size(); ++i) {
    host::OwnedValue v(values);
    std::string why;
    host::ParseArgument(values, call[i], v.Get(), &why);
    text += (i > 1 ? ", " : "") + host::PrintLingo(values, *v);
  }
  return text + ")";
}

// Calls Lingo methods on one instance of the plug-in's script class:
//   call PLUGIN [OPTIONS] METHOD [ARG...] [, METHOD [ARG...]]...
// Each result is printed as the message window shows it, then what the call wrote there.
int Call(host::StandInHost& h, const Args& given) {
  CallOptions options;
  Args words, where, movieWords;
  std::string error;
  if (!TakeCallOptions(h, given, &options, &words, &where, &movieWords, &error)) return Fail(2, error);
  host::MovieOptions movie;
  if (!movie.Take(movieWords, &error)) return Fail(2, error);
  std::vector<Args> calls;
  std::vector<size_t> starts;
  if (!host::CutCalls(words, &calls, &error, &starts)) return Fail(2, error);
  if (calls.empty()) return Fail(2, "no call given: dxhost call PLUGIN METHOD [ARG...]");
  Args callWhere;
  for (size_t start : starts) callWhere.push_back(where[start]);
  movie.Apply(h);
  int exitCode = 0;
  {
    host::ScriptSession session(h);
    if (!session.Ready()) return Fail(1, session.Error());
    if (!CheckCalls(session, h.Values(), calls, callWhere)) return 2;
    for (const Args& call : calls) {
      if (options.echo) std::printf("%s\n", EchoText(h.Values(), call).c_str());
      h.Utilities().ClearMessages();
      const auto result = session.Call(call[0], Args(call.begin() + 1, call.end()));
      const std::string value = Shown(result.value, options.exact);
      std::printf("%s%s\n", options.exact ? "" : "-- ", value.c_str());
      std::fputs(Shown(h.Utilities().MessageWindow(), options.exact).c_str(), stdout);
      if (result.status != 0) {
        std::fprintf(stderr, "dxhost: %s returned %s\n", call[0].c_str(), host::StatusText(result.status).c_str());
        exitCode = 1;
      }
    }
    std::fputs(Shown(movie.Report(h), options.exact).c_str(), stdout);
  }
  std::fflush(stdout);
  if (!host::ReportHeldAtExit(h)) exitCode = 1;
  return exitCode;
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

struct Command {
  const char* name;
  std::string (*usage)();
  int (*run)(host::StandInHost&, const Args&);
};

const Command kCommands[] = {
    {"list", [] { return std::string("list PLUGIN       the plug-in's classes and their interfaces"); }, &List},
    {"register", [] { return std::string("register PLUGIN   the registry entries the plug-in writes"); }, &Register},
    {"methods", [] { return std::string("methods PLUGIN    the Lingo methods of its script class, one a line"); },
     &Methods},
    {"call",
     [] {
       return std::string(
           "call PLUGIN [OPTION...] METHOD [ARG...] [, METHOD [ARG...]]...\n"
           "                    Lingo calls on one instance; arguments are Lingo literals\n"
           "                    (5, 2.5, \"text\", #sym, [1, 2], point(1, 2)); a word that is none\n"
           "                    is a string");
     },
     &Call},
    {"member", [] { return std::string(host::kMemberCommandUsage); }, &host::MemberCommand},
    {"page", [] { return std::string(host::kPageCommandUsage); }, &host::PageCommand},
    {"stage", &host::StageUsage, &host::RunStageCommand},
    {"initializer", [] { return std::string(host::kInitializerCommandUsage); }, &host::InitializerCommand},
    {"tool", [] { return std::string(host::kToolCommandUsage); }, &host::ToolCommand},
    {"transition", [] { return std::string(host::kTransitionCommandUsage); }, &host::TransitionCommand},
};

int Usage() {
  std::fprintf(stderr, "usage: dxhost COMMAND PLUGIN [ARGS...]\n");
  for (const auto& c : kCommands) std::fprintf(stderr, "  dxhost %s\n", c.usage().c_str());
  std::fprintf(stderr,
               "options of call:\n"
               "  --calls FILE   calls from FILE: one a line, words quoted as in the shell, # comment lines\n"
               "  --echo         print each call as read before its result\n"
               "  --exact        results as Lingo literals, without \"-- \", carriage returns kept\n"
               "  --env AUTHOR|PLAYER  the host's environment (AUTHOR by default)\n"
               "  --cwd DIR      the folder the calls run in\n"
               "  %s\n"
               "exit status: 0 done, 1 a call failed or the plug-in leaked, 2 a mistake in the command\n",
               host::MovieOptions::Usage());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  for (const auto& c : kCommands) {
    if (std::strcmp(c.name, argv[1]) != 0) continue;
    if (argc < 3) return Fail(2, std::string(c.name) + " needs a PLUGIN file");
    std::string error;
    if (!host::CheckPluginFile(argv[2], &error)) return Fail(2, error);
    const ComApartment com;  // outlives the host and every plug-in object
    host::StandInHost h;
    if (!h.Load(argv[2], &error)) return Fail(1, error);
    return c.run(h, Args(argv + 3, argv + argc));
  }
  Fail(2, std::string("unknown command ") + argv[1]);
  return Usage();
}
