// A transition run as the host runs one: begin on the destination, continue with a progress
// record per step until the actor is done, then finish; both images are the host's bitmaps.
#pragma once

#include <functional>
#include <vector>

#include "DXComPtr.h"
#include "HostGC.h"

namespace host {

struct TransitionRun {
  HRESULT begin = S_OK;
  std::vector<HRESULT> continues;
  std::vector<int32_t> dones;  // the actor's answer after each step (-1 done, 0 not)
  HRESULT finish = S_OK;
};

// Progress of step k (from 1) of steps: field 1 the step, field 2 the milliseconds gone (10 a
// step), field 3 0, field 4 the number of steps. Stops at the first done or after maxSteps.
// afterStep runs after each continue call with the step and its done answer.
TransitionRun RunTransition(dx::IXtraTransitionActor* actor, HostBitmap& dest, HostBitmap& source,
                            const dx::HostRect& rect, int32_t steps, int maxSteps,
                            const std::function<void(int step, int32_t done)>& afterStep = nullptr);

}  // namespace host
