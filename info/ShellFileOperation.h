// Copies and deletes through the shell's file operation, with its recycle bin, questions and
// progress window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavix {

enum class ShellOperation : UINT { Copy = 2, Delete = 3 };  // FO_COPY, FO_DELETE

// The request as the shell reads it: sources and destination as zero-separated lists that end
// with two zero bytes.
struct ShellFileRequest {
  ShellOperation operation = ShellOperation::Copy;
  std::string from;
  std::string to;
  WORD flags = 0;
};

// Every source and the destination are made full names first: the shell keeps an item for undo
// only when it is given a full name. Wildcards are kept.
ShellFileRequest MakeShellFileRequest(ShellOperation operation, const std::vector<std::string>& sources,
                                      const std::string& destination, bool showProgress, bool noConfirmation,
                                      bool permanent);

// The shell's answer: 0 when everything was done, 1223 (cancelled) when the user said no to one
// of its questions, the system's error number otherwise.
int32_t RunShellFileRequest(const ShellFileRequest& request);

// One operation without a progress window; nothing is done and 0 given for an empty source.
int32_t ShellFileOperation(const std::string& source, const std::string& destination, ShellOperation operation,
                           bool noConfirmation, bool permanent);
// Several sources, the progress window as a choice; 0 with nothing done when there are none.
int32_t ShellFileOperationEx(const std::vector<std::string>& sources, const std::string& destination,
                             ShellOperation operation, bool showProgress, bool noConfirmation, bool permanent);

// The name made full against the current folder; an empty name stays empty.
std::string FullPathName(const std::string& name);

}  // namespace tavix
