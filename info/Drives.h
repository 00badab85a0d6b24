// The logical drives and what their volumes tell of themselves.
#pragma once

#include <string>
#include <vector>

namespace tavix {

// The root of every logical drive ("C:\"), in the system's order.
std::vector<std::string> ListLogicalDrives();

// The label, the file-system name, the serial number (unsigned decimal) and the drive type
// (decimal, as the system numbers it) of the volume at root, which ends with a backslash; empty
// when the volume cannot be read.
std::vector<std::string> GetVolumeInfo(const std::string& root);

}  // namespace tavix
