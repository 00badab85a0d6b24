#include "RegistryTestKey.h"

#include <sddl.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

namespace {

constexpr const char* kParent = "Software\\TavixXtrasTest";

struct OpenKey {
  HKEY key = nullptr;
  OpenKey(const std::string& path, REGSAM access, bool create) {
    const LONG status = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, access, nullptr,
                                                 &key, nullptr)
                               : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, access, &key);
    if (status != ERROR_SUCCESS) key = nullptr;
  }
  ~OpenKey() {
    if (key) RegCloseKey(key);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
};

void SetDacl(const std::string& path, const char* sddl) {
  OpenKey open(path, WRITE_DAC, false);
  ASSERT_TRUE(open.key) << path;
  PSECURITY_DESCRIPTOR sd = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &sd, nullptr));
  EXPECT_EQ(RegSetKeySecurity(open.key, DACL_SECURITY_INFORMATION, sd), ERROR_SUCCESS);
  LocalFree(sd);
}

}  // namespace

RegistryTestKey::RegistryTestKey() {
  static unsigned counter = 0;
  path_ = std::string(kParent) + "\\" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++counter);
  SHDeleteKeyA(HKEY_CURRENT_USER, path_.c_str());  // what a crashed run may have left
  CreateKey("");
}

RegistryTestKey::~RegistryTestKey() {
  if (!readOnly_.empty()) SetDacl(readOnly_, "D:P(A;;KA;;;WD)");
  SHDeleteKeyA(HKEY_CURRENT_USER, path_.c_str());
  RegDeleteKeyA(HKEY_CURRENT_USER, kParent);  // only goes when no other run has a key there
}

std::string RegistryTestKey::Full(const std::string& sub) const { return sub.empty() ? path_ : path_ + "\\" + sub; }

std::string RegistryTestKey::Chemin(const std::string& sub) const { return "HKEY_CURRENT_USER\\" + Full(sub); }

void RegistryTestKey::CreateKey(const std::string& sub) const {
  OpenKey open(Full(sub), KEY_ALL_ACCESS, true);
  ASSERT_TRUE(open.key) << sub;
}

bool RegistryTestKey::KeyExists(const std::string& sub) const { return OpenKey(Full(sub), KEY_READ, false).key; }

void RegistryTestKey::SetValue(const std::string& sub, const std::string& name, DWORD type,
                               const std::string& bytes) const {
  OpenKey open(Full(sub), KEY_ALL_ACCESS, true);
  ASSERT_TRUE(open.key) << sub;
  ASSERT_EQ(RegSetValueExA(open.key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                           static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
}

void RegistryTestKey::SetValueW(const std::string& sub, const std::string& name, DWORD type, const void* bytes,
                                DWORD size) const {
  OpenKey open(Full(sub), KEY_ALL_ACCESS, true);
  ASSERT_TRUE(open.key) << sub;
  const std::wstring wideName(name.begin(), name.end());
  ASSERT_EQ(RegSetValueExW(open.key, wideName.c_str(), 0, type, static_cast<const BYTE*>(bytes), size),
            ERROR_SUCCESS);
}

RegistryTestKey::Value RegistryTestKey::GetValue(const std::string& sub, const std::string& name) const {
  Value value;
  OpenKey open(Full(sub), KEY_READ, false);
  DWORD size = 0;
  if (!open.key || RegQueryValueExA(open.key, name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
    return value;
  std::vector<BYTE> bytes(size);
  if (RegQueryValueExA(open.key, name.c_str(), nullptr, &value.type, bytes.data(), &size) != ERROR_SUCCESS)
    return value;
  value.found = true;
  value.bytes.assign(bytes.begin(), bytes.begin() + size);
  return value;
}

void RegistryTestKey::MakeReadOnly(const std::string& sub) {
  readOnly_ = Full(sub);
  SetDacl(readOnly_, "D:P(A;;KR;;;WD)");
}

}  // namespace testing_support
