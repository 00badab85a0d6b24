// A fresh key of the real registry for one test, under HKEY_CURRENT_USER\Software\TavixXtrasTest,
// removed with everything in it at the end. Paths given to its operations are below that key.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

class RegistryTestKey {
 public:
  RegistryTestKey();
  ~RegistryTestKey();
  RegistryTestKey(const RegistryTestKey&) = delete;
  RegistryTestKey& operator=(const RegistryTestKey&) = delete;

  // The key's path below HKEY_CURRENT_USER.
  const std::string& Path() const { return path_; }
  // The key, or a key below it, as a movie names it: "HKEY_CURRENT_USER\Software\...".
  std::string Chemin(const std::string& sub = "") const;

  void CreateKey(const std::string& sub) const;
  bool KeyExists(const std::string& sub) const;
  void SetValue(const std::string& sub, const std::string& name, DWORD type, const std::string& bytes) const;
  void SetValueW(const std::string& sub, const std::string& name, DWORD type, const void* bytes, DWORD size) const;

  struct Value {
    bool found = false;
    DWORD type = REG_NONE;
    std::string bytes;
  };
  Value GetValue(const std::string& sub, const std::string& name) const;

  // Lets every user only read the key (Wine checks key access as Windows does); the access is
  // given back before the key is removed.
  void MakeReadOnly(const std::string& sub);

 private:
  std::string Full(const std::string& sub) const;

  std::string path_;
  std::string readOnly_;
};

}  // namespace testing_support
