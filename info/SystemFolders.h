// The system's folders by the keywords a movie names them with.
#pragma once

#include <cstdint>
#include <string>

namespace tavix {

// The major version of the shell (shell32.dll of the system folder); 0 when it has none.
int32_t ShellMajorVersion();

// The path of the folder that a keyword names (letter case ignored): one of the shell's folders
// ("desktopdir", "programfiles", "commonstartup", ...), "windowsdir" or "systemdir"; "" for
// another keyword or when the system cannot give the folder.
std::string SystemFolderPath(const std::string& folderType);
// The same as on a shell of that major version. Shells before version 5 know no program files
// folders: those come from the environment, else from the registry, else from the shell after all.
std::string SystemFolderPath(const std::string& folderType, int32_t shellMajorVersion);

}  // namespace tavix
