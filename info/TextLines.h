// Whole text files held as lines, the way the text-file methods read and write them.
#pragma once

#include <string>
#include <vector>

namespace tavix {

using TextLines = std::vector<std::string>;

// A line ends at CR, at LF or at CR LF (one end); a text ending with a line end gives no empty
// last line. Zero bytes are ordinary characters.
TextLines SplitLines(const std::string& text);
// Each line followed by CR LF, the last one too; no lines give "".
std::string JoinLines(const TextLines& lines);
// The text up to its first zero byte: what a zero-ended string of the host can hold.
std::string UpToFirstZero(const std::string& text);

}  // namespace tavix
