// What a Lingo handler that adds nodes one call at a time costs through the tree sprite's host
// entry on the stand-in stage (a display is needed): the loop of calls with no message served
// in between, as a long handler runs, then the first served queue and paint that show the result,
// then the ClearTree that empties it again (the control tells its parent of every item it deletes).
//   tree_sprite_call_bench [PLUGIN]   by default the build's TavixTreeView.x32
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "StageSession.h"
#include "StandInHost.h"

namespace {

struct Loop {
  const char* name;
  // The arguments of call i.
  std::vector<std::string> (*args)(int i);
};

const Loop kLoops[] = {
    {"AddNode(-1, \"n<i>\")", [](int i) { return std::vector<std::string>{"-1", "\"n" + std::to_string(i) + "\""}; }},
    {"AddNode(\"top\", \"n<i>\")",
     [](int i) { return std::vector<std::string>{"\"top\"", "\"n" + std::to_string(i) + "\""}; }},
};

}  // namespace

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 ? argv[1] : bench::BuiltPlugin("TavixTreeView.x32");
  host::StandInHost h;
  std::string error;
  if (!h.Load(plugin, &error)) {
    std::fprintf(stderr, "tree_sprite_call_bench: %s\n", error.c_str());
    return 1;
  }
  host::StageSession::Options options;
  options.width = 400;
  options.height = 600;
  host::StageSession session(h, options);
  if (!session.Ready() || !session.NewMember("tree", "TavixTreeView", &error) ||
      !session.PutSprite(1, "tree", dx::HostRect{0, 0, 560, 380}, &error)) {
    std::fprintf(stderr, "tree_sprite_call_bench: %s\n", session.Ready() ? error.c_str() : "the stage needs a display");
    return 1;
  }
  session.Event(1, dx::seBeginSprite);
  session.Play();
  session.Frame();
  bench::ServeWaitingMessages();
  std::printf("milliseconds                        %8s %12s %12s %12s\n", "calls", "call loop", "then shown", "ClearTree");
  for (const Loop& loop : kLoops) {
    for (const int calls : {1000, 4000, 16000}) {
      session.Call(1, "ClearTree", {});
      session.Call(1, "AddNode", {"-1", "\"top\""});
      bench::ServeWaitingMessages();
      int failed = 0;
      const double called = bench::Milliseconds([&] {
        for (int i = 0; i < calls; ++i) failed += session.Call(1, "AddNode", loop.args(i)).status != 0;
      });
      const double shown = bench::Milliseconds([&] {
        bench::ServeWaitingMessages();
        UpdateWindow(session.Stage().Window());
        RedrawWindow(session.Stage().Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      });
      const double cleared = bench::Milliseconds([&] { failed += session.Call(1, "ClearTree", {}).status != 0; });
      if (failed) std::printf("%d calls failed\n", failed);
      std::printf("%-35s %8d %12.1f %12.1f %12.1f\n", loop.name, calls, called, shown, cleared);
    }
  }
  return 0;
}
