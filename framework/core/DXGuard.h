// The boundary rule of every host entry: nothing thrown reaches the host; a failure becomes a
// status (or the fallback result given).
#pragma once

#include <windows.h>

#include "DXInt.h"

namespace dx {

template <class F>
HRESULT Guarded(HRESULT failure, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

// For host entries that return something other than a status.
template <class R, class F>
R GuardedValue(R fallback, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

}  // namespace dx
