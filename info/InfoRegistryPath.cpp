#include "InfoRegistryPath.h"

#include "DXText.h"

namespace tavix {

namespace {

struct RootName {
  const char* name;
  RegistryRoot root;
};

constexpr RootName kRootNames[] = {
    {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
    {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
    {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
};

}  // namespace

RegistryPath SplitRegistryPath(const std::string& chemin) {
  RegistryPath path;
  const size_t slash = chemin.find('\\');
  if (slash == std::string::npos) {
    path.key = chemin;
    return path;
  }
  const std::string rootName = chemin.substr(0, slash);
  for (const RootName& row : kRootNames)
    if (dx::SameTextAscii(rootName, row.name)) {
      path.root = row.root;
      path.rootNamed = true;
    }
  // The system refuses a path that starts with a backslash; "ROOT\\Key" means ROOT\Key.
  const size_t start = chemin.find_first_not_of('\\', slash);
  if (start != std::string::npos) path.key = chemin.substr(start);
  return path;
}

}  // namespace tavix
