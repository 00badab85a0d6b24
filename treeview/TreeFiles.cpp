#include "TreeFiles.h"

#include <windows.h>

#include "DXHandle.h"
#include "TreeText.h"

namespace tavix {
namespace {

using FileHandle = dx::DXFileHandle;

std::string FolderOf(const std::string& fileName) {
  const size_t slash = fileName.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  return slash == 0 ? fileName.substr(0, 1) : fileName.substr(0, slash);
}

}  // namespace

bool ReadWholeFile(const std::string& fileName, std::string& text) {
  FileHandle file(CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > 0x40000000) return false;
  text.assign(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < text.size()) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), &text[done], static_cast<DWORD>(text.size() - done), &got, nullptr)) return false;
    if (got == 0) break;
    done += got;
  }
  text.resize(done);
  return true;
}

bool WriteWholeFile(const std::string& fileName, const std::string& text) {
  char temporary[MAX_PATH];
  if (!GetTempFileNameA(FolderOf(fileName).c_str(), "tvx", 0, temporary)) return false;
  FileHandle file(CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  bool ok = file.Valid();
  size_t done = 0;
  while (ok && done < text.size()) {
    DWORD wrote = 0;
    ok = WriteFile(file.Get(), text.data() + done, static_cast<DWORD>(text.size() - done), &wrote, nullptr) && wrote;
    done += wrote;
  }
  file.Close();
  ok = ok && MoveFileExA(temporary, fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
  if (!ok) DeleteFileA(temporary);
  return ok;
}

TreeFileResult LoadTreeFile(Tree& tree, const std::string& fileName) {
  std::string text;
  if (!ReadWholeFile(fileName, text)) return TreeFileResult::kCannotOpen;
  tree.Clear();
  return ReadTreeText(tree, text).ok ? TreeFileResult::kOk : TreeFileResult::kBadText;
}

TreeFileResult SaveTreeFile(const Tree& tree, const std::string& fileName) {
  return WriteWholeFile(fileName, WriteTreeText(tree)) ? TreeFileResult::kOk : TreeFileResult::kCannotOpen;
}

}  // namespace tavix
