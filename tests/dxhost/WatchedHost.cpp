// Linked into dxhost for the runs that reach the shell's questions: a dialog that nobody should
// have been asked is cancelled at once and named when dxhost ends, so that the run fails in
// seconds instead of waiting for someone to answer.
#include <cstdio>

#include "DialogWatcher.h"

namespace {

class WatchedRun {
 public:
  WatchedRun() = default;
  WatchedRun(const WatchedRun&) = delete;
  WatchedRun& operator=(const WatchedRun&) = delete;
  ~WatchedRun() {
    for (const auto& seen : watcher_.TakeUnexpected())
      std::fprintf(stderr, "dxhost: a dialog nobody expected: %s\n%s", seen.caption.c_str(), seen.Joined().c_str());
  }

 private:
  testing_support::DialogWatcher watcher_;
};

WatchedRun run;

}  // namespace
