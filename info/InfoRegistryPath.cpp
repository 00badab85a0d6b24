#include "InfoRegistryPath.h"

#include "DXText.h"
#include "Str_.h"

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
  const int32_t slash = dx::StrNthPos(chemin, "\\", 1);
  // Without a backslash no part of the text is a root name.
  if (slash == 0) {
    path.key = chemin;
    return path;
  }
  const std::string rootName = dx::StrLeftPart(chemin, slash - 1);
  for (const RootName& row : kRootNames)
    if (dx::SameTextAscii(rootName, row.name)) {
      path.root = row.root;
      path.rootNamed = true;
    }
  // The system refuses a path that starts with a backslash; ROOT\\\\Key means ROOT\\Key.
  path.key = dx::StrTailFrom(chemin, slash + 1);
  path.key.erase(0, path.key.find_first_not_of('\\'));
  return path;
}

}  // namespace tavix
