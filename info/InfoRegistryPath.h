// How a movie names a registry key: one text, a root name, a backslash, then the key's path.
#pragma once

#include <string>

namespace tavix {

enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };

struct RegistryPath {
  RegistryRoot root = RegistryRoot::CurrentUser;
  // False when the text before the first backslash is no root name (or there is no backslash):
  // the key then lies under HKEY_CURRENT_USER, which the movie did not name.
  bool rootNamed = false;
  // Below the root, without leading backslashes; empty names the root itself.
  std::string key;
};

// Splits at the first backslash; root names are compared without regard to ASCII letter case.
RegistryPath SplitRegistryPath(const std::string& chemin);

}  // namespace tavix
