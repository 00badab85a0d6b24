/*
 * Asks Windows for the drive roots and for one volume's details, returning strings; a listed root
 * can be passed straight to the volume query.
 */
#include "Drives.h"

#include <windows.h>

#include <cstring>

namespace tavix {

std::vector<std::string> ListLogicalDrives() {
  // 26 drives of four characters and their zero bytes fit with room to spare.
  char roots[256] = {};
  const DWORD length = GetLogicalDriveStringsA(sizeof roots - 1, roots);
  std::vector<std::string> drives;
  if (length == 0 || length >= sizeof roots) return drives;
  for (const char* root = roots; root < roots + length && *root; root += std::strlen(root) + 1) drives.push_back(root);
  return drives;
}

std::vector<std::string> GetVolumeInfo(const std::string& root) {
  char label[66] = {};
  char fileSystem[66] = {};
  DWORD serial = 0, longestName = 0, flags = 0;
  if (!GetVolumeInformationA(root.c_str(), label, sizeof label - 1, &serial, &longestName, &flags, fileSystem,
                             sizeof fileSystem - 1))
    return {};
  return {label, fileSystem, std::to_string(serial), std::to_string(GetDriveTypeA(root.c_str()))};
}

}  // namespace tavix
