#include "SystemFolders.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "DXText.h"
#include "InfoRegistryAccess.h"
#include "DXVersionInfo.h"

namespace tavix {

namespace {

// The keywords and the shell's folder numbers for them, in their fixed order.
struct FolderType {
  const char* keyword;
  int csidl;
};
const FolderType kFolderTypes[] = {
    {"programs", CSIDL_PROGRAMS},
    {"documentsdir", CSIDL_PERSONAL},
    {"startmenudir", CSIDL_STARTMENU},
    {"startup", CSIDL_STARTUP},
    {"desktopdir", CSIDL_DESKTOPDIRECTORY},
    {"favoritesdir", CSIDL_FAVORITES},
    {"fontsdir", CSIDL_FONTS},
    {"programfiles", CSIDL_PROGRAM_FILES},
    {"sendto", CSIDL_SENDTO},
    {"commondesktopdir", CSIDL_COMMON_DESKTOPDIRECTORY},
    {"commonprograms", CSIDL_COMMON_PROGRAMS},
    {"commonstartmenu", CSIDL_COMMON_STARTMENU},
    {"commonstartup", CSIDL_COMMON_STARTUP},
    {"commonfavorites", CSIDL_COMMON_FAVORITES},
    {"commonprogramfiles", CSIDL_PROGRAM_FILES_COMMON},
};

// The system's folder paths fit in MAX_PATH; a longer answer is a failure, not a path.
constexpr UINT kPathBuffer = MAX_PATH + 1;

// The text a call writes into a zeroed buffer of kPathBuffer bytes; none when the call reports
// failure (0) or a length beyond the buffer.
template <class Call>
std::optional<std::string> BoundedPath(Call call) {
  char path[kPathBuffer] = {};
  const UINT length = call(path, kPathBuffer);
  if (length == 0 || length >= kPathBuffer) return std::nullopt;
  return std::string(path, strnlen(path, kPathBuffer));
}

UINT WindowsDirectory(char* path, UINT size) { return GetWindowsDirectoryA(path, size); }
UINT SystemDirectory(char* path, UINT size) { return GetSystemDirectoryA(path, size); }

// The environment variable of that name, expanded whole; none when it is not set.
std::optional<std::string> EnvironmentFolder(const std::string& name) {
  const std::string pattern = "%" + name + "%";
  std::vector<char> text(kPathBuffer);
  for (int attempt = 0; attempt < 4; ++attempt) {
    const DWORD length = ExpandEnvironmentStringsA(pattern.c_str(), text.data(), static_cast<DWORD>(text.size()));
    if (length == 0) return std::nullopt;
    if (length > text.size()) {
      text.resize(length);
      continue;
    }
    const std::string expanded(text.data());
    // An unknown variable is left as it was written.
    if (expanded.empty() || expanded[0] == '%') return std::nullopt;
    return expanded;
  }
  return std::nullopt;
}

// Where an old shell's setup wrote the program files folders.
std::string RegistryProgramFolder(bool common) {
  TRegistryAccess reg(KEY_READ);
  reg.SetRoot(RegistryRoot::LocalMachine);
  if (!reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion", false)) return "";
  const char* name = common ? "CommonFilesDir" : "ProgramFilesDir";
  return reg.ValueExists(name) ? reg.ReadString(name) : "";
}

std::optional<std::string> ShellFolder(const std::string& keyword) {
  for (const FolderType& type : kFolderTypes) {
    if (!dx::SameTextAscii(keyword, type.keyword)) continue;
    char path[kPathBuffer] = {};
    if (FAILED(SHGetFolderPathA(nullptr, type.csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return std::nullopt;
    return std::string(path, strnlen(path, kPathBuffer));
  }
  return std::nullopt;
}

}  // namespace

int32_t ShellMajorVersion() {
  const std::string shell = BoundedPath(&SystemDirectory).value_or("") + "\\Shell32.dll";
  // The leading whole number of "6.00.2900.5512": the system library reads it, so the plug-in
  // carries no decimal-number conversion for one version field.
  const long major = std::strtol(dx::GetVersionInfoString(shell, "FileVersion").c_str(), nullptr, 10);
  return major > 0 && major <= 0xFFFF ? static_cast<int32_t>(major) : 0;
}

std::string SystemFolderPath(const std::string& folderType) { return SystemFolderPath(folderType, ShellMajorVersion()); }

std::string SystemFolderPath(const std::string& folderType, int32_t shellMajorVersion) {
  const bool programFiles = dx::SameTextAscii(folderType, "programfiles");
  const bool commonFiles = dx::SameTextAscii(folderType, "commonprogramfiles");
  if (shellMajorVersion < 5 && (programFiles || commonFiles)) {
    if (std::optional<std::string> path = EnvironmentFolder(folderType)) return *path;
    const std::string path = RegistryProgramFolder(commonFiles);
    if (!path.empty()) return path;
  }
  std::optional<std::string> path;
  if (dx::SameTextAscii(folderType, "windowsdir")) path = BoundedPath(&WindowsDirectory);
  else if (dx::SameTextAscii(folderType, "systemdir")) path = BoundedPath(&SystemDirectory);
  else path = ShellFolder(folderType);
  return path.value_or("");
}

}  // namespace tavix
