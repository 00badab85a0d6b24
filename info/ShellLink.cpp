#include "ShellLink.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "DXComPtr.h"
#include "FileUtils.h"

namespace tavix {

namespace {

// The ids as the shell publishes them; spelled out so that no GUID library is needed.
constexpr CLSID kShellLinkClass = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kShellLinkA = {0x000214EE, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

}  // namespace

bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& workingDir,
                     const std::string& linkFileName) {
  dx::ComPtr<IShellLinkA> link;
  if (FAILED(CoCreateInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, kShellLinkA, link.OutVoid())) || !link)
    throw EShellLinkError("no shell-link object");
  const auto file = dx::QueryAs<IPersistFile>(link.Get(), kPersistFile);
  if (!file) throw EShellLinkError("the shell-link object cannot be saved");
  link->SetPath(target.c_str());
  link->SetArguments(arguments.c_str());
  link->SetShowCmd(SW_SHOWMINIMIZED);
  link->SetWorkingDirectory(workingDir.c_str());
  const std::vector<wchar_t> name = CodePageToWide(linkFileName);
  return SUCCEEDED(file->Save(name.data(), TRUE));
}

}  // namespace tavix
