#include "ShellFileOperation.h"

#include <shellapi.h>

namespace tavix {

std::string FullPathName(const std::string& name) {
  if (name.empty()) return name;
  std::string full(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetFullPathNameA(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return name;  // the shell gets it as it is and reports what is wrong with it
    if (n < full.size()) return full.substr(0, n);
    full.resize(n);
  }
}

namespace {

std::string ZeroList(const std::vector<std::string>& items) {
  std::string list;
  for (const auto& item : items) list += FullPathName(item) + '\0';
  if (list.empty()) list += '\0';
  return list + '\0';
}

}  // namespace

ShellFileRequest MakeShellFileRequest(ShellOperation operation, const std::vector<std::string>& sources,
                                      const std::string& destination, bool showProgress, bool noConfirmation,
                                      bool permanent) {
  ShellFileRequest request;
  request.operation = operation;
  request.from = ZeroList(sources);
  request.to = destination.empty() ? std::string(2, '\0') : ZeroList({destination});
  if (!showProgress) request.flags |= FOF_SILENT;
  if (noConfirmation) request.flags |= FOF_NOCONFIRMATION;
  if (!permanent) request.flags |= FOF_ALLOWUNDO;
  return request;
}

int32_t RunShellFileRequest(const ShellFileRequest& request) {
  SHFILEOPSTRUCTA op{};
  op.wFunc = static_cast<UINT>(request.operation);
  op.pFrom = request.from.c_str();
  op.pTo = request.to.c_str();
  op.fFlags = request.flags;
  const int status = SHFileOperationA(&op);
  // A "no" to one of the shell's questions is no success, though the shell answers 0.
  if (status == 0 && op.fAnyOperationsAborted) return ERROR_CANCELLED;
  return status;
}

int32_t ShellFileOperation(const std::string& source, const std::string& destination, ShellOperation operation,
                           bool noConfirmation, bool permanent) {
  if (source.empty()) return 0;
  return RunShellFileRequest(MakeShellFileRequest(operation, {source}, destination, false, noConfirmation, permanent));
}

int32_t ShellFileOperationEx(const std::vector<std::string>& sources, const std::string& destination,
                             ShellOperation operation, bool showProgress, bool noConfirmation, bool permanent) {
  if (sources.empty() || (sources.size() == 1 && sources[0].empty())) return 0;
  return RunShellFileRequest(
      MakeShellFileRequest(operation, sources, destination, showProgress, noConfirmation, permanent));
}

}  // namespace tavix
