// Copies and deletes through the shell's file operation, with its recycle bin, questions and
// progress window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavix {

enum class ShellOperation : UINT { Copy = 2, Delete = 3 };  // FO_COPY, FO_DELETE

// The request as the shell is to be given it.
struct ShellFileRequest {
  ShellOperation operation = ShellOperation::Copy;
  std::vector<std::string> sources;  // full names; wildcards are kept
  std::string destination;           // a full name; empty for a delete
  // The sources go into the destination folder under their own names; otherwise the one source
  // is copied to the destination's name.
  bool intoFolder = false;
  WORD flags = 0;

  // The sources and the destination as zero-separated lists that end with two zero bytes.
  std::string From() const;
  std::string To() const;
};

// Every source and the destination are made full names first: the shell keeps an item for undo
// only when it is given a full name. A copy goes into the destination when that is an existing
// folder or there are several sources, as the shell decides.
ShellFileRequest MakeShellFileRequest(ShellOperation operation, const std::vector<std::string>& sources,
                                      const std::string& destination, bool showProgress, bool noConfirmation,
                                      bool permanent);

// 0 when the shell may be given the request, else the shell's error number for why not: a name
// too long for it, a device name, a drive's root as a source (a wildcard's folder counts), the
// current folder deleted whole, and, for a copy, a destination that is empty, holds a wildcard,
// is an existing file or lies inside a source folder, or a copy of an item onto itself.
int32_t RefusalOf(const ShellFileRequest& request);

// The shell's answer: 0 when everything was done, 1223 (cancelled) when the user said no to one
// of its questions, the system's error number otherwise.
int32_t RunShellFileRequest(const ShellFileRequest& request);

// One operation without a progress window; nothing is done and 0 given for an empty source.
int32_t ShellFileOperation(const std::string& source, const std::string& destination, ShellOperation operation,
                           bool noConfirmation, bool permanent);
// Several sources, the progress window as a choice; 0 with nothing done when there are none.
int32_t ShellFileOperationEx(const std::vector<std::string>& sources, const std::string& destination,
                             ShellOperation operation, bool showProgress, bool noConfirmation, bool permanent);
// Copies the items into folder, which is made first when it is missing, whatever the number of
// items; 0 with nothing done when there are none.
int32_t ShellCopyIntoFolder(const std::vector<std::string>& items, const std::string& folder, bool showProgress);

// The name made full against the current folder; an empty name, and one too long for the 8-bit
// calls, stay as they are.
std::string FullPathName(const std::string& name);

}  // namespace tavix
