#include "ShellNames.h"

#include <windows.h>

#include "FileUtils.h"
#include "ShellFileOperation.h"

namespace tavix {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsDriveLetterName(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' && IsCharAlphaA(name[0]);
}

// The name without a long-name prefix (\\?\C:\x is C:\x, \\?\UNC\server\share is \\server\share).
std::string WithoutLongPrefix(const std::string& name) {
  if (StartsWith(name, "\\\\?\\UNC\\")) return "\\\\" + name.substr(8);
  if (StartsWith(name, "\\\\?\\")) return name.substr(4);
  return name;
}

// The name as compared: no long-name prefix, no trailing backslashes.
std::string Plain(const std::string& name) {
  std::string plain = WithoutLongPrefix(name);
  while (!plain.empty() && plain.back() == '\\') plain.pop_back();
  return plain;
}

bool SameText(const std::string& a, const std::string& b) {
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) == CSTR_EQUAL;
}

}  // namespace

bool FitsShellBuffer(const std::string& name) { return name.size() + 1 < MAX_PATH; }

bool IsDeviceName(const std::string& name) {
  if (StartsWith(name, "\\\\.\\")) return true;
  // Behind the long-name prefix, anything but a drive's or a share's name is a device's.
  if (StartsWith(name, "\\\\?\\")) return !IsDriveLetterName(name.substr(4)) && !StartsWith(name, "\\\\?\\UNC\\");
  return IsDosDeviceName(name);
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool IsRootName(const std::string& fullName) {
  if (StartsWith(fullName, "\\\\.\\")) return false;  // a device's name
  const std::string name = Plain(fullName);
  if (name.empty()) return true;
  if (IsDriveLetterName(name)) return name.size() == 2;
  if (!StartsWith(name, "\\\\")) return false;
  // \\server\share: the server and the share name, and nothing below them.
  const size_t share = name.find('\\', 2);
  return share == std::string::npos || name.find('\\', share + 1) == std::string::npos;
}

bool IsCurrentFolder(const std::string& fullName) {
  std::string current;
  if (IsDriveLetterName(fullName)) {
    current = FullPathName(fullName.substr(0, 2));
  } else {
    char folder[MAX_PATH] = {};
    const DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder) return false;
    current = folder;
  }
  return IsSameName(fullName, current);
}

bool IsSameName(const std::string& a, const std::string& b) { return SameText(Plain(a), Plain(b)); }

bool IsSameOrInside(const std::string& name, const std::string& folder) {
  const std::string inner = Plain(name);
  const std::string outer = Plain(folder);
  if (outer.empty() || inner.size() < outer.size()) return false;
  if (!SameText(inner.substr(0, outer.size()), outer)) return false;
  return inner.size() == outer.size() || inner[outer.size()] == '\\';
}

}  // namespace tavix
