// What the shell methods find out about a name before any 8-bit shell, dialog or shell-link call
// sees it. Those calls copy names into fixed buffers of the system's path length and overflow
// them instead of failing, and the shell answers some requests that it did not carry out with
// success.
#pragma once

#include <cstdint>
#include <string>

namespace tavix {

// The shell's own error numbers, given for the requests refused before the shell is called.
inline constexpr int32_t kShellSameItem = 0x71;             // an item would be copied onto itself
inline constexpr int32_t kShellRootFolder = 0x74;           // the source is a drive's root
inline constexpr int32_t kShellDestinationInSource = 0x76;  // a folder would be copied into itself
inline constexpr int32_t kShellInvalidName = 0x7C;          // no name of an item on a disk
inline constexpr int32_t kShellFolderOntoFile = 0x7E;       // the destination is an existing file
inline constexpr int32_t kShellNameTooLong = 0x81;          // a name the shell cannot hold
// The system's number for a folder that is some program's current folder.
inline constexpr int32_t kCurrentFolderInUse = 16;

// The name with its final zero stays below the system's path length, which is what the 8-bit
// shell and dialog calls can hold.
bool FitsShellBuffer(const std::string& name);

// A reserved device name (NUL, CON, COM1.lnk, S:\x\NUL) or a name in the device namespace.
bool IsDeviceName(const std::string& name);

bool HasWildcard(const std::string& name);

// The full name is the root of a drive or of a share (C:\, \\server\share, \\?\C:\).
bool IsRootName(const std::string& fullName);

// The full name is the current folder of its drive (the process's current folder for the
// current drive): what ".", "..." and "E:" stand for.
bool IsCurrentFolder(const std::string& fullName);

// The two full names name one item; letter case does not count.
bool IsSameName(const std::string& a, const std::string& b);
// name is folder or lies below it.
bool IsSameOrInside(const std::string& name, const std::string& folder);

}  // namespace tavix
