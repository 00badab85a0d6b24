#include "ShellLink.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include "DXComPtr.h"

namespace tavix {

namespace {

// The ids as the shell publishes them; spelled out so that no GUID library is needed.
constexpr CLSID kShellLinkClass = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kShellLinkA = {0x000214EE, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

}  // namespace

std::wstring CodePageToWide(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(n > 0 ? n : 0, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), n);
  return wide;
}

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
  const std::wstring name = CodePageToWide(linkFileName);
  return SUCCEEDED(file->Save(name.c_str(), TRUE));
}

}  // namespace tavix
