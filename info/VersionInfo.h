// Strings of a file's version resource.
#pragma once

#include <array>
#include <string>

namespace tavix {

// The names GetVersionInfoString accepts, spelled as it asks the resource for them.
extern const std::array<const char*, 10> VersionKeyNames;

// The value of the version string key (letter case ignored) in the file's first translation;
// "" when the file has no version information, no translation, or no such value.
std::string GetVersionInfoString(const std::string& fileName, const std::string& key);

}  // namespace tavix
