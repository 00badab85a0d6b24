// A TrueType font made by the tests: one family of its own name with one glyph ("A", a block),
// so that adding and removing it touches no font the system already has.
#pragma once

#include <string>

namespace testing_support {

// The bytes of a font file whose family is named family (ASCII).
std::string MakeTestFont(const std::string& family);

}  // namespace testing_support
