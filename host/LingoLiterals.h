// Host values written as Lingo writes them: 5, 2.5, "text", #sym, [1, "a"], [#a: 1], [], [:],
// rect(l, t, r, b), point(x, y), rgb(r, g, b), paletteIndex(n), (member m of castLib c),
// (sprite n), <Void>. Keywords ignore letter case, as in Lingo; TRUE and FALSE are 1 and 0.
// Strings have no escapes: a string ends at the next double quote.
#pragma once

#include <string>

#include "HostValues.h"

namespace host {

// The value of text, one reference for the caller; false with the reason (and out void) when text
// is not one literal.
bool ParseLingo(HostValues& values, const std::string& text, dx::HostValue* out, std::string* error);

// A call's argument: a literal, or a plain word taken as a string (notes.txt, C:\a, .doc). False
// with the reason for text that starts as a literal but is none ("[1, 2", "\"abc", "rect(1)"):
// taking that as a string would hide the mistake.
bool ParseArgument(HostValues& values, const std::string& text, dx::HostValue* out, std::string* error);

// Floats print with the fewest digits that read back as the same number, always with a point.
std::string PrintLingo(HostValues& values, const dx::HostValue& value);

}  // namespace host
