// The system's version as TavixInfo tells it to Lingo; no Windows header, so that the naming
// rules are tested natively too.
#pragma once

#include <cstdint>
#include <string>

namespace tavix {

// The fields of the system's version record that the methods read.
struct OsVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;     // the whole field: on the Windows 95 family the version is in its upper half
  uint32_t platform = 0;  // 1 the Windows 95 family, 2 the NT family
  std::string servicePack;
};

// "[name,major,minor,build,service pack]", unquoted; every NT from version 5 on is "Windows XP".
std::string OsVersionText(const OsVersion& version);

// Early Windows 95 builds cannot tell a disk's free space.
bool CanAskDiskFreeSpace(const OsVersion& version);

}  // namespace tavix
