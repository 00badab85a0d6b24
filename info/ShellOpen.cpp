#include "ShellOpen.h"

#include <shellapi.h>

#include <array>

#include "FileNames.h"
#include "FileUtils.h"
#include "ShellNames.h"

namespace tavix {

namespace {

// The execute functions' answers above 32 mean success.
bool Started(HINSTANCE answer) { return reinterpret_cast<INT_PTR>(answer) > 32; }

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

std::string WorkingFolderOf(const std::string& name) {
  const std::string folder = ExtractFilePath(name);
  return !folder.empty() && IsExistingFolder(folder) ? folder : "";
}

bool ShellOpen(const char* verb, const std::string& file, const std::string& parameters, int showCommand) {
  if (!FitsShellBuffer(file)) return false;
  const std::string folder = WorkingFolderOf(file);
  return Started(ShellExecuteA(nullptr, verb, file.c_str(), OrNull(parameters), OrNull(folder), showCommand));
}

std::string FindAssociatedProgram(const std::string& name) {
  if (!FitsShellBuffer(name)) return "";
  std::array<char, MAX_PATH + 1> program{};
  if (!Started(FindExecutableA(name.c_str(), ExtractFilePath(name).c_str(), program.data()))) return "";
  return program.data();
}

bool ShowFileProperties(HWND owner, const std::string& name) {
  if (!FitsShellBuffer(name)) return false;
  SHELLEXECUTEINFOA request{};
  static_assert(sizeof(SHELLEXECUTEINFOA) == 60, "the extended execute request in its 60-byte form");
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  request.hwnd = owner;
  request.lpVerb = "properties";
  request.lpFile = name.c_str();
  const bool shown = ShellExecuteExA(&request);
  if (request.hProcess) CloseHandle(request.hProcess);
  return shown;
}

}  // namespace tavix
