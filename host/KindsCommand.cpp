/*
 * Runs one plug-in class outside its real host and prints what it answers. Each command first
 * checks its arguments, then has FindKindClass pick a class ID from the registry, registering the
 * plug-in if nothing is there yet. It then drives that class through a host helper, printing
 * statuses and the message window after each step. Results go to stdout and complaints to stderr.
 * The exit code is 2 for wrong usage, 1 when a lookup, a call or a saved frame fails, and 0
 * otherwise.
 */
#include "KindsCommand.h"

#include <cstdio>

#include "DXText.h"
#include "HostTransition.h"
#include "XtraKinds.h"

namespace host {

// A const at namespace scope is normally private to its source file; the extern declarations in
// the included header give these usage texts external linkage.
const char* const kInitializerCommandUsage =
    "initializer PLUGIN [CLASS]\n"
    "                    the start, then the stop notification of an initializer class (its class ID)";
const char* const kToolCommandUsage =
    "tool PLUGIN [CLASS]\n"
    "                    whether a tool is enabled (CLASS: its display name or class ID), then its\n"
    "                    invocation";
const char* const kTransitionCommandUsage =
    "transition PLUGIN [CLASS] [--size WxH] [--steps N] [--frames PREFIX]\n"
    "                    a transition member's transition (CLASS: its symbol or class ID) from a\n"
    "                    black stage to a white image in N steps (10); the stage saved after each";

namespace {

using Args = std::vector<std::string>;

// Drops the last byte of the entry, which is taken as the closing NUL: the bytes P, e, n, 0 give
// "Pen". A null key, a missing entry and an entry without bytes give the empty string, and the
// empty check keeps end() - 1 inside the data.
std::string TextEntry(const HostDict& dict, const char* key) {
  const DictEntry* e = key ? dict.FindEntry(key) : nullptr;
  return e && !e->data.empty() ? std::string(e->data.begin(), e->data.end() - 1) : std::string();
}

// Holds only for an entry of exactly four bytes 2, 0, 0, 0, a little-endian 2; the size is tested
// before the bytes are indexed.
bool IsTransitionMember(const HostDict& dict) {
  const DictEntry* e = dict.FindEntry("actorType");
  return e && e->data.size() == 4 && e->data[0] == 2 && e->data[1] == 0 && e->data[2] == 0 && e->data[3] == 0;
}

// The class of the plug-in's first entry for iid that wanted names (by class ID, or by the text
// under nameKey), or of the first such entry when wanted is empty.
bool FindKindClass(StandInHost& host, const char* kind, const GUID& iid, const char* nameKey,
                   bool (*accept)(const HostDict&), const std::string& wanted, GUID* out) {
  // Registration runs only while the registry is empty, and any nonzero status counts as failure,
  // not just negative ones.
  if (host.Registry().Entries().empty()) {
    if (HRESULT status = host.Register()) {
      std::fprintf(stderr, "dxhost: registration failed: 0x%08lX\n", static_cast<unsigned long>(status));
      return false;
    }
  }
  GUID byId{};
  const bool isId = ParseGuid(wanted, &byId);
  for (const auto& e : host.Registry().Entries()) {
    // The kind is checked before the wanted name, so the class ID of another kind of class is not
    // found even when it is spelled correctly.
    if (!dx::SameGuid(e.iid, iid) || (accept && !accept(*e.dict))) continue;
    // With a null nameKey, as for initializers, a class is found by its ID alone. On failure out
    // keeps its old content.
    if (wanted.empty() || (isId && dx::SameGuid(e.classID, byId)) ||
        (nameKey && dx::SameTextAscii(TextEntry(*e.dict, nameKey), wanted))) {
      *out = e.classID;
      return true;
    }
  }
  if (wanted.empty())
    std::fprintf(stderr, "dxhost: the plug-in registers no %s\n", kind);
  else
    std::fprintf(stderr, "dxhost: no %s %s\n", kind, wanted.c_str());
  return false;
}

int Usage(const char* usage) {
  std::fprintf(stderr, "usage: dxhost %s\n", usage);
  return 2;
}

// Prints what the plug-in wrote to the message window since the last step.
void PrintMessages(StandInHost& host) {
  std::fputs(host.Utilities().MessageWindow().c_str(), stdout);
  host.Utilities().ClearMessages();
}

void PrintStatus(const char* what, HRESULT status) {
  std::printf("%s 0x%08lX\n", what, static_cast<unsigned long>(status));
}

struct TransitionOptions {
  std::string memberClass;
  int32_t width = 64;
  int32_t height = 48;
  int32_t steps = 10;
  std::string frames;
};

// The class is accepted only as the first argument, so "Fade --steps 5" parses and "--steps 5
// Fade" does not. An option that ends the line has no value and falls through to the final false.
// The ++i steps over the value, so that it is not read as an argument of its own.
bool ParseTransitionOptions(const Args& args, TransitionOptions* o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--size" && hasValue) {
      if (std::sscanf(args[++i].c_str(), "%dx%d", &o->width, &o->height) != 2) return false;
    } else if (a == "--steps" && hasValue) {
      if (std::sscanf(args[++i].c_str(), "%d", &o->steps) != 1) return false;
    } else if (a == "--frames" && hasValue) {
      o->frames = args[++i];
    } else if (i == 0 && a.rfind("--", 0) != 0) {
      o->memberClass = a;
    } else {
      return false;
    }
  }
  // Bounded, so that a mistyped figure asks for no giant bitmap or endless run.
  return o->width > 0 && o->height > 0 && o->width <= 4096 && o->height <= 4096 && o->steps > 0 &&
         o->steps <= 10000;
}

}  // namespace

int InitializerCommand(StandInHost& host, const Args& args) {
  GUID classID{};
  if (args.size() > 1) return Usage(kInitializerCommandUsage);
  if (!FindKindClass(host, "initializer class", dx::IID_IXtraInitStart, nullptr, nullptr, args.empty() ? "" : args[0],
                     &classID))
    return 1;
  const HRESULT start = NotifyInitializer(host, classID, true);
  PrintStatus("start", start);
  PrintMessages(host);
  // The stop is sent even when the start failed; either failure makes the exit code 1.
  const HRESULT stop = NotifyInitializer(host, classID, false);
  PrintStatus("stop", stop);
  PrintMessages(host);
  return start || stop ? 1 : 0;
}

int ToolCommand(StandInHost& host, const Args& args) {
  GUID classID{};
  if (args.size() > 1) return Usage(kToolCommandUsage);
  if (!FindKindClass(host, "tool class", dx::IID_IXtraTool, "displayNameString", nullptr, args.empty() ? "" : args[0],
                     &classID))
    return 1;
  XtraTool tool(host, classID);
  if (!tool.Ready()) {
    std::fprintf(stderr, "dxhost: %s\n", tool.Error().c_str());
    return 1;
  }
  // A figure the tool is unlikely to give, so a printed -99 shows that GetEnabled left the
  // variable unwritten.
  int32_t enabled = -99;
  const HRESULT asked = tool.GetEnabled(&enabled);
  std::printf("enabled %d\n", static_cast<int>(enabled));
  // The tool is invoked whatever it answered about being enabled.
  const HRESULT invoked = tool.Invoke();
  PrintStatus("invoke", invoked);
  PrintMessages(host);
  return asked || invoked ? 1 : 0;
}

int TransitionCommand(StandInHost& host, const Args& args) {
  TransitionOptions o;
  if (!ParseTransitionOptions(args, &o)) return Usage(kTransitionCommandUsage);
  GUID classID{};
  if (!FindKindClass(host, "transition member class", dx::IID_IXtraAsset, "symbolString", &IsTransitionMember,
                     o.memberClass, &classID))
    return 1;
  XtraTransition transition(host, classID);
  if (!transition.Ready()) {
    std::fprintf(stderr, "dxhost: %s\n", transition.Error().c_str());
    return 1;
  }
  HostBitmap stage(o.width, o.height);
  HostBitmap incoming(o.width, o.height);
  if (!stage.Ready() || !incoming.Ready()) return 1;
  PatBlt(stage.DC(), 0, 0, o.width, o.height, BLACKNESS);
  bool saved = true;
  const auto save = [&](const std::string& suffix) {
    // Save stands before the && so that later frames are still tried after one fails, while saved
    // stays false once it has become false. With the prefix "out", step 3 goes to out-3.bmp.
    if (!o.frames.empty()) saved = stage.Save(o.frames + "-" + suffix + ".bmp") && saved;
  };
  // The bottom edge comes before the right edge in this record, hence height before width.
  const dx::HostRect rect{0, 0, o.height, o.width};
  // The host gives up waiting for a done after the transition's steps.
  const TransitionRun run =
      RunTransition(transition.Actor(), stage, incoming, rect, o.steps, o.steps, [&](int step, int32_t done) {
        std::printf("step %d done %d\n", step, static_cast<int>(done));
        PrintMessages(host);
        save(std::to_string(step));
      });
  if (run.begin)
    PrintStatus("begin", run.begin);
  else
    PrintStatus("finish", run.finish);
  PrintMessages(host);
  save("end");
  if (!saved) std::fprintf(stderr, "dxhost: cannot write the frames %s-*.bmp\n", o.frames.c_str());
  // The statuses of the single steps are not printed, but one nonzero status among them is enough
  // for exit code 1.
  bool failed = run.begin || run.finish;
  for (HRESULT status : run.continues) failed = failed || status;
  return failed || !saved ? 1 : 0;
}

}  // namespace host
