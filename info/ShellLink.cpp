#include "ShellLink.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "DXComPtr.h"
#include "FileUtils.h"
#include "ShellNames.h"

namespace tavix {

namespace {

// The ids as the shell publishes them; spelled out so that no GUID library is needed.
constexpr CLSID kShellLinkClass = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kShellLinkA = {0x000214EE, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The saved shortcut is there: devices take a save without error and keep nothing.
bool IsSavedFile(const std::vector<wchar_t>& name) {
  const DWORD attributes = GetFileAttributesW(name.data());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& workingDir,
                     const std::string& linkFileName) {
  dx::ComPtr<IShellLinkA> link;
  if (FAILED(CoCreateInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, kShellLinkA, link.OutVoid())) || !link)
    throw EShellLinkError("no shell-link object");
  const auto file = dx::QueryAs<IPersistFile>(link.Get(), kPersistFile);
  if (!file) throw EShellLinkError("the shell-link object cannot be saved");
  // The object's 8-bit setters hold names of the system's path length; the file is named in
  // UTF-16 and may be longer.
  if (!FitsShellBuffer(target) || !FitsShellBuffer(workingDir) || IsDosDeviceName(linkFileName)) return false;
  link->SetPath(target.c_str());
  link->SetArguments(arguments.c_str());
  link->SetShowCmd(SW_SHOWMINIMIZED);
  link->SetWorkingDirectory(workingDir.c_str());
  const std::vector<wchar_t> name = CodePageToWide(linkFileName);
  return SUCCEEDED(file->Save(name.data(), TRUE)) && IsSavedFile(name);
}

}  // namespace tavix
