#include "ShellFileOperation.h"

#include <shellapi.h>

#include "FileNames.h"
#include "FileUtils.h"
#include "ShellNames.h"

namespace tavix {

std::string FullPathName(const std::string& name) {
  if (name.empty() || !FitsShellBuffer(name)) return name;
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
  for (const auto& item : items) list += item + '\0';
  if (list.empty()) list += '\0';
  return list + '\0';
}

// The folder a wildcard source searches, or the source itself.
std::string SearchedItem(const std::string& source) {
  return HasWildcard(ExtractFileName(source)) ? ExtractFilePath(source) : source;
}

int32_t SourceRefusal(ShellOperation operation, const std::string& source) {
  if (!FitsShellBuffer(source)) return kShellNameTooLong;
  if (IsDeviceName(source)) return kShellInvalidName;
  if (IsRootName(SearchedItem(source))) return kShellRootFolder;
  // The current folder, which ".", "..." and "E:" name, is not deleted whole. A copy of it is
  // harmless: it goes under the folder's own name.
  if (operation == ShellOperation::Delete && !HasWildcard(source) && IsCurrentFolder(source))
    return kCurrentFolderInUse;
  return 0;
}

// Where the copy of source lands.
std::string CopyTarget(const ShellFileRequest& request, const std::string& source) {
  if (!request.intoFolder) return request.destination;
  std::string name = source;
  while (name.size() > 1 && name.back() == '\\') name.pop_back();
  return JoinPath(request.destination, ExtractFileName(name));
}

int32_t DestinationRefusal(const ShellFileRequest& request) {
  const std::string& destination = request.destination;
  if (!FitsShellBuffer(destination)) return kShellNameTooLong;
  if (destination.empty() || HasWildcard(destination) || IsDeviceName(destination)) return kShellInvalidName;
  if (IsExistingFile(destination)) return kShellFolderOntoFile;
  for (const auto& source : request.sources) {
    const std::string target = CopyTarget(request, source);
    if (IsSameName(target, source)) return kShellSameItem;
    if (IsSameOrInside(destination, source)) return kShellDestinationInSource;
    if (!FitsShellBuffer(target)) return kShellNameTooLong;
  }
  return 0;
}

}  // namespace

std::string ShellFileRequest::From() const { return ZeroList(sources); }

std::string ShellFileRequest::To() const { return destination.empty() ? std::string(2, '\0') : ZeroList({destination}); }

ShellFileRequest MakeShellFileRequest(ShellOperation operation, const std::vector<std::string>& sources,
                                      const std::string& destination, bool showProgress, bool noConfirmation,
                                      bool permanent) {
  ShellFileRequest request;
  request.operation = operation;
  for (const auto& source : sources) request.sources.push_back(FullPathName(source));
  request.destination = FullPathName(destination);
  request.intoFolder = operation == ShellOperation::Copy && (sources.size() > 1 || (FitsShellBuffer(request.destination) && IsExistingFolder(request.destination)));
  if (!showProgress) request.flags |= FOF_SILENT;
  if (noConfirmation) request.flags |= FOF_NOCONFIRMATION;
  if (!permanent) request.flags |= FOF_ALLOWUNDO;
  return request;
}

int32_t RefusalOf(const ShellFileRequest& request) {
  for (const auto& source : request.sources)
    if (const int32_t refusal = SourceRefusal(request.operation, source)) return refusal;
  return request.operation == ShellOperation::Copy ? DestinationRefusal(request) : 0;
}

int32_t RunShellFileRequest(const ShellFileRequest& request) {
  const std::string from = request.From();
  const std::string to = request.To();
  SHFILEOPSTRUCTA op{};
  op.wFunc = static_cast<UINT>(request.operation);
  op.pFrom = from.c_str();
  op.pTo = to.c_str();
  op.fFlags = request.flags;
  const int status = SHFileOperationA(&op);
  // A "no" to one of the shell's questions is no success, though the shell answers 0.
  if (status == 0 && op.fAnyOperationsAborted) return ERROR_CANCELLED;
  return status;
}

int32_t ShellFileOperation(const std::string& source, const std::string& destination, ShellOperation operation,
                           bool noConfirmation, bool permanent) {
  if (source.empty()) return 0;
  return ShellFileOperationEx({source}, destination, operation, false, noConfirmation, permanent);
}

int32_t ShellFileOperationEx(const std::vector<std::string>& sources, const std::string& destination,
                             ShellOperation operation, bool showProgress, bool noConfirmation, bool permanent) {
  if (sources.empty() || (sources.size() == 1 && sources[0].empty())) return 0;
  const ShellFileRequest request =
      MakeShellFileRequest(operation, sources, destination, showProgress, noConfirmation, permanent);
  if (const int32_t refusal = RefusalOf(request)) return refusal;
  return RunShellFileRequest(request);
}

int32_t ShellCopyIntoFolder(const std::vector<std::string>& items, const std::string& folder, bool showProgress) {
  if (items.empty()) return 0;
  ShellFileRequest request = MakeShellFileRequest(ShellOperation::Copy, items, folder, showProgress, true, false);
  request.intoFolder = true;
  if (const int32_t refusal = RefusalOf(request)) return refusal;
  if (!ForceDirectories(request.destination)) return kShellInvalidName;
  return RunShellFileRequest(request);
}

}  // namespace tavix
