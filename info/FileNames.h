// File names taken apart and put together on the text alone; the file system is not asked.
// The delimiters are the backslash and the colon (the forward slash is not one).
#pragma once

#include <string>

namespace tavix {

// Up to and including the last delimiter; "" when there is none.
std::string ExtractFilePath(const std::string& name);
// After the last delimiter; all of it when there is none.
std::string ExtractFileName(const std::string& name);
// From the last dot to the end when that dot lies after the last delimiter; else "".
std::string ExtractFileExt(const std::string& name);
// The name without its extension, followed by ext (which brings its own dot).
std::string ChangeFileExt(const std::string& name, const std::string& ext);
// Dir and Name with one backslash between them, unless Dir ends or Name begins with one; an
// empty Dir gives Name (the current folder).
std::string JoinPath(const std::string& dir, const std::string& name);

}  // namespace tavix
