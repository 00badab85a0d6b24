// How a registry key named by a movie splits into its root and its path.
#include <gtest/gtest.h>

#include "InfoRegistryPath.h"

namespace {

using tavix::RegistryRoot;
using tavix::SplitRegistryPath;

TEST(RegistryPath, SplitsAtTheFirstBackslash) {
  const struct {
    const char* chemin;
    RegistryRoot root;
    bool named;
    const char* key;
  } cases[] = {
      {"HKEY_CURRENT_USER\\Software\\T", RegistryRoot::CurrentUser, true, "Software\\T"},
      {"HKEY_LOCAL_MACHINE\\Software", RegistryRoot::LocalMachine, true, "Software"},
      {"HKEY_CLASSES_ROOT\\.txt", RegistryRoot::ClassesRoot, true, ".txt"},
      {"hkey_local_machine\\A", RegistryRoot::LocalMachine, true, "A"},
      {"Hkey_Classes_Root\\A", RegistryRoot::ClassesRoot, true, "A"},
      // Other first parts are used up all the same, and leave the current user's root.
      {"HKEY_USERS\\A", RegistryRoot::CurrentUser, false, "A"},
      {"HKLM\\Software\\A", RegistryRoot::CurrentUser, false, "Software\\A"},
      {"Software\\A", RegistryRoot::CurrentUser, false, "A"},
      {"\\A", RegistryRoot::CurrentUser, false, "A"},
      // No backslash: the whole text is the path.
      {"Software", RegistryRoot::CurrentUser, false, "Software"},
      {"HKEY_LOCAL_MACHINE", RegistryRoot::CurrentUser, false, "HKEY_LOCAL_MACHINE"},
      {"HKEY_LOCAL_MACHINEx", RegistryRoot::CurrentUser, false, "HKEY_LOCAL_MACHINEx"},
      {"", RegistryRoot::CurrentUser, false, ""},
      // The root itself, however many backslashes follow its name.
      {"HKEY_CURRENT_USER\\", RegistryRoot::CurrentUser, true, ""},
      {"HKEY_LOCAL_MACHINE\\\\\\", RegistryRoot::LocalMachine, true, ""},
      {"HKEY_CURRENT_USER\\\\Software", RegistryRoot::CurrentUser, true, "Software"},
      {"HKEY_CURRENT_USER\\Software\\", RegistryRoot::CurrentUser, true, "Software\\"},
      {"HKEY_CURRENT_USER \\A", RegistryRoot::CurrentUser, false, "A"},
  };
  for (const auto& c : cases) {
    const auto path = SplitRegistryPath(c.chemin);
    EXPECT_EQ(path.root, c.root) << c.chemin;
    EXPECT_EQ(path.rootNamed, c.named) << c.chemin;
    EXPECT_EQ(path.key, c.key) << c.chemin;
  }
}

}  // namespace
