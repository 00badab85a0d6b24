// Real input, as the user gives it (the whole session's: suites that use it run alone), and
// waiting for it to arrive while the messages are served: the stand-in host's, which dxhost's
// stage scripts use too.
#pragma once

#include "ScreenInput.h"

namespace testing_support {

using host::MoveCursor;
using host::PumpUntil;
using host::SendKey;
using host::SendMouse;

}  // namespace testing_support
