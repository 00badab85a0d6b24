// The text a stream operation raised, for tests that check which direction failed.
#pragma once

#include <string>

#include "DXStreamCodec.h"

namespace testing_support {

template <class F>
std::string StreamFailureText(F&& operation) {
  try {
    operation();
  } catch (const dx::EDXStreamException& e) {
    return e.what();
  }
  return "(nothing raised)";
}

}  // namespace testing_support
