#include "ShellDialogs.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <memory>

#include "DXClassTable.h"
#include "FileUtils.h"
#include "ShellNames.h"

namespace tavix {

namespace {

struct ShellMemoryFree {
  void operator()(void* block) const { CoTaskMemFree(block); }
};

}  // namespace

std::string BrowseForFolder(const std::string& title) {
  BROWSEINFOA request{};
  request.lpszTitle = title.c_str();
  const std::unique_ptr<ITEMIDLIST, ShellMemoryFree> item(SHBrowseForFolderA(&request));
  if (!item) return "";
  std::array<char, MAX_PATH + 1> path{};
  if (!SHGetPathFromIDListA(item.get(), path.data())) return "";
  return path.data();
}

std::string OpenFileDialog(const std::string& initialDir, const std::string& filter) {
  std::string filters = filter;
  std::replace(filters.begin(), filters.end(), '|', '\0');
  filters += std::string(2, '\0');
  std::array<char, MAX_PATH + 1> file{};
  OPENFILENAMEA request{};
  static_assert(sizeof(OPENFILENAMEA) == 88, "the open-file request in its 88-byte form");
  request.lStructSize = sizeof request;
  request.hInstance = dx::DXModuleHandle();
  request.lpstrFilter = filters.c_str();
  request.lpstrFile = file.data();
  request.nMaxFile = MAX_PATH;
  // The dialog takes a device or a missing folder for a folder to start in, and fails inside.
  if (FitsShellBuffer(initialDir) && IsExistingFolder(initialDir)) request.lpstrInitialDir = initialDir.c_str();
  request.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  if (!GetOpenFileNameA(&request)) return "";
  return file.data();
}

}  // namespace tavix
