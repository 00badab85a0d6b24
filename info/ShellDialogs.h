// The system's folder and file choosers. Both are modal and have no owner window: the call waits
// for the user.
#pragma once

#include <string>

namespace tavix {

// The folder the user picked, from the desktop down; "" on cancel or for an item that is no
// folder of the file system.
std::string BrowseForFolder(const std::string& title);

// The existing file the user picked, starting in initialDir when that is an existing folder
// (else where the system chooses); "" on cancel. filter holds
// description|pattern pairs. Like any open-file dialog, it leaves the current folder where the
// file was picked.
std::string OpenFileDialog(const std::string& initialDir, const std::string& filter);

}  // namespace tavix
