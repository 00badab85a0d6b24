// Strings of a file's version resource, for TavixInfo's FileVersion and a member's version line.
#pragma once

#include <array>
#include <string>

namespace dx {

// The names GetVersionInfoString accepts, spelled as it asks the resource for them.
extern const std::array<const char*, 10> VersionKeyNames;

// The value of the version string key (letter case ignored) in the file's first translation;
// "" when the file has no version information, no translation, or no such value.
std::string GetVersionInfoString(const std::string& fileName, const std::string& key);

// The file's "FileVersion" text; "" for a missing file or one without that value.
std::string GetFileVersionString(const std::string& fileName);

}  // namespace dx
