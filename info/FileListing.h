// Folder listings by masks: one or more file patterns separated by ";" (such as *.txt;*.doc),
// each with the system's wildcards. Entries come in the order the system reports them.
#pragma once

#include <string>
#include <vector>

namespace tavix {

// Makes dir the process's current folder (it stays so, for the host too), then appends the bare
// names of its subfolders that match the masks, mask by mask from the first. Hidden and system
// folders are left out. Raises EFileError when dir cannot be made the current folder.
void ListSubDirectories(const std::string& dir, const std::string& masks, std::vector<std::string>& list);

// Appends the full names of dir's files that match the masks, from the last mask to the first;
// with withSubDir, those of every folder below it too, a folder's subfolders before its own
// files. Each subfolder is entered once; folder links are not followed.
void ListFiles(const std::string& dir, std::vector<std::string>& list, const std::string& masks, bool withSubDir);

}  // namespace tavix
