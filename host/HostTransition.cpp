#include "HostTransition.h"

namespace host {

TransitionRun RunTransition(dx::IXtraTransitionActor* actor, HostBitmap& dest, HostBitmap& source,
                            const dx::HostRect& rect, int32_t steps, int maxSteps,
                            const std::function<void(int step, int32_t done)>& afterStep) {
  TransitionRun run;
  dx::ComPtr<HostGC> destGC(new HostGC(dest.DC(), nullptr));
  dx::ComPtr<HostGC> sourceGC(new HostGC(source.DC(), nullptr));
  run.begin = actor->Begin(destGC.Get(), 0, &rect, 0);
  for (int32_t k = 1; k <= maxSteps; ++k) {
    const dx::TransitionProgress progress{k, 10 * k, 0, steps};
    int32_t done = 0;
    run.continues.push_back(actor->Continue(destGC.Get(), sourceGC.Get(), &rect, &progress, &done));
    run.dones.push_back(done);
    if (afterStep) afterStep(k, done);
    if (done) break;
  }
  run.finish = actor->Finish(destGC.Get(), sourceGC.Get(), &rect, 0);
  return run;
}

}  // namespace host
