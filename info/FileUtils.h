// The file-system calls the file and folder methods share. Names go to the system's 8-bit
// functions as they are: a relative name resolves against the process's current folder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DXError.h"

namespace tavix {

// A file operation that failed; it ends the method, which then gives no value.
struct EFileError : dx::EDXError {
  using dx::EDXError::EDXError;
};

// Attribute masks of a folder search: an entry with the hidden, system, volume or folder
// attribute is reported only when the mask holds that attribute.
inline constexpr DWORD kFindFolders = FILE_ATTRIBUTE_DIRECTORY;
inline constexpr DWORD kFindAnything = 63;

struct FoundEntry {
  std::string name;
  DWORD attributes = 0;
  DWORD reparseTag = 0;  // with FILE_ATTRIBUTE_REPARSE_POINT: what kind of reparse point
  uint64_t size = 0;
  FILETIME lastWrite{};

  bool IsFolder() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  // A symbolic link or junction (or a reparse point of no reported kind, as Wine shows Unix
  // links): entering it could loop. Other reparse points (storage or cloud folders) are ordinary
  // folders to a listing.
  bool IsFolderLink() const {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (reparseTag == 0 || reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
  }
  bool IsDotEntry() const { return name == "." || name == ".."; }
};

// The entries that match pattern (wildcards allowed) and the mask, in the system's order.
std::vector<FoundEntry> FindEntries(const std::string& pattern, DWORD mask);
// The first of them; none when nothing matches.
std::optional<FoundEntry> FindFirstEntry(const std::string& pattern, DWORD mask);

// The name in UTF-16, read in the system's code page, with its terminating null. A vector, not a
// wide string: the runtime's wide-string code is larger than all the rest of a file method.
std::vector<wchar_t> CodePageToWide(const std::string& text);

// The first entry that name finds is there and is no folder. Its date plays no part.

bool IsExistingFile(const std::string& name);
bool IsExistingFolder(const std::string& name);

// Creates the folder and every missing folder above it; true when it exists afterwards. A name
// longer than the system takes fails at once.
bool ForceDirectories(const std::string& name);

// The last-write time in local time at two-second precision: the short date, a blank and the
// long time in the user's formats; the date alone at midnight. Raises for a missing file, a
// folder, and a time before 1980 or after 2107.
std::string FileAgeText(const std::string& name);

// The system's own rule for the reserved device names (CON, AUX, NUL, COM1, LPT1 and the like, in
// any folder and with any extension); opening one may wait on the device.
bool IsDosDeviceName(const std::string& name);

// The name is a file on a disk: no folder, and no device, pipe or console, which a read could
// wait on for ever.
bool IsDiskFile(const std::string& name);

// The file's bytes; raises when it cannot be read.
std::string ReadWholeFile(const std::string& name);
// Creates the file, or empties it, and writes bytes; false when that fails. A read-only file is
// left as it is.
bool WriteWholeFile(const std::string& name, const std::string& bytes);
// Copies the file on a disk source to dest, replacing dest unless it is read-only; true when
// it was copied.
bool CopyOneFile(const std::string& source, const std::string& dest);
// Writes newBytes over the file's content, which was oldBytes. When that fails, oldBytes are
// written back and it raises; a read-only file raises at once.
void RewriteWholeFile(const std::string& name, const std::string& oldBytes, const std::string& newBytes);

}  // namespace tavix
