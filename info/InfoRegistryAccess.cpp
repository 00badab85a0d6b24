#include "InfoRegistryAccess.h"

#include <algorithm>
#include <cstring>

namespace tavix {

namespace {

struct RootKey {
  RegistryRoot root;
  HKEY key;
};

const RootKey kRootKeys[] = {
    {RegistryRoot::CurrentUser, HKEY_CURRENT_USER},
    {RegistryRoot::LocalMachine, HKEY_LOCAL_MACHINE},
    {RegistryRoot::ClassesRoot, HKEY_CLASSES_ROOT},
};

// Value names may hold 16383 characters; a name the system says is longer still is skipped.
constexpr size_t kLongestName = 65536;

struct RegistryData {
  DWORD type = REG_NONE;
  std::vector<BYTE> bytes;
};

RegistryData ReadData(HKEY key, const std::string& name) {
  // The value may grow between asking its size and reading it: ask again then.
  for (int attempt = 0; attempt < 4; ++attempt) {
    RegistryData data;
    DWORD size = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &data.type, nullptr, &size) != ERROR_SUCCESS) break;
    data.bytes.resize(size);
    const LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &data.type, data.bytes.data(), &size);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) break;
    data.bytes.resize(size);
    return data;
  }
  throw ERegistryException("Cannot read the registry value " + name);
}

RegistryData ReadDataOfType(HKEY key, const std::string& name, DWORD type, size_t size) {
  RegistryData data = ReadData(key, name);
  if (data.type != type || data.bytes.size() != size)
    throw ERegistryException("The registry value " + name + " has another format");
  return data;
}

void WriteData(HKEY key, const std::string& name, DWORD type, const void* bytes, size_t size) {
  if (RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(bytes), static_cast<DWORD>(size)) !=
      ERROR_SUCCESS)
    throw ERegistryException("Cannot write the registry value " + name);
}

// Names by index until the system has no more; enumAt(index, buffer, in-out length).
template <class EnumAt>
std::vector<std::string> EnumNames(DWORD longest, EnumAt enumAt) {
  std::vector<std::string> names;
  std::vector<char> buffer(longest + 1);
  for (DWORD index = 0;;) {
    DWORD length = static_cast<DWORD>(buffer.size());
    const LONG status = enumAt(index, buffer.data(), &length);
    if (status == ERROR_MORE_DATA && buffer.size() < kLongestName) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status == ERROR_MORE_DATA) {
      ++index;
      continue;
    }
    if (status != ERROR_SUCCESS) break;
    names.emplace_back(buffer.data(), length);
    ++index;
  }
  return names;
}

std::vector<std::string> SubKeysOf(HKEY key) {
  DWORD longest = 0;
  RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr);
  return EnumNames(longest, [key](DWORD index, char* name, DWORD* length) {
    return RegEnumKeyExA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
}

std::vector<std::string> ValuesOf(HKEY key) {
  DWORD longest = 0;
  RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr,
                   nullptr);
  return EnumNames(longest, [key](DWORD index, char* name, DWORD* length) {
    return RegEnumValueA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
}

bool DeleteTree(HKEY parent, const std::string& name, REGSAM access) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(parent, name.c_str(), 0, access, &raw) != ERROR_SUCCESS) return false;
  {
    RegistryKey key(raw);
    // All names first: deleting while enumerating would shift the indexes.
    for (const std::string& sub : SubKeysOf(key.get())) DeleteTree(key.get(), sub, access);
  }
  return RegDeleteKeyA(parent, name.c_str()) == ERROR_SUCCESS;
}

}  // namespace

void TRegistryAccess::SetRoot(RegistryRoot root) {
  for (const RootKey& row : kRootKeys)
    if (row.root == root) root_ = row.key;
}

bool TRegistryAccess::OpenKey(const std::string& path, bool canCreate) {
  key_.reset();
  HKEY raw = nullptr;
  const LONG status = canCreate ? RegCreateKeyExA(root_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access_,
                                                  nullptr, &raw, nullptr)
                                : RegOpenKeyExA(root_, path.c_str(), 0, access_, &raw);
  if (status != ERROR_SUCCESS) return false;
  key_.reset(raw);
  return true;
}

HKEY TRegistryAccess::OpenKeyHandle() const {
  if (!key_) throw ERegistryException("No registry key is open");
  return key_.get();
}

bool TRegistryAccess::ValueExists(const std::string& name) const {
  return key_ && RegQueryValueExA(key_.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::string TRegistryAccess::ReadString(const std::string& name) const {
  const RegistryData data = ReadData(OpenKeyHandle(), name);
  if (data.type != REG_SZ && data.type != REG_EXPAND_SZ)
    throw ERegistryException("The registry value " + name + " is no string");
  // The stored zero byte may be missing: the size alone bounds the text.
  return std::string(data.bytes.begin(), std::find(data.bytes.begin(), data.bytes.end(), BYTE(0)));
}

int32_t TRegistryAccess::ReadInteger(const std::string& name) const {
  const RegistryData data = ReadDataOfType(OpenKeyHandle(), name, REG_DWORD, sizeof(int32_t));
  int32_t value = 0;
  std::memcpy(&value, data.bytes.data(), sizeof value);
  return value;
}

double TRegistryAccess::ReadFloat(const std::string& name) const {
  const RegistryData data = ReadDataOfType(OpenKeyHandle(), name, REG_BINARY, sizeof(double));
  double value = 0;
  std::memcpy(&value, data.bytes.data(), sizeof value);
  return value;
}

void TRegistryAccess::WriteString(const std::string& name, const std::string& value) {
  WriteData(OpenKeyHandle(), name, REG_SZ, value.c_str(), value.size() + 1);
}

void TRegistryAccess::WriteInteger(const std::string& name, int32_t value) {
  WriteData(OpenKeyHandle(), name, REG_DWORD, &value, sizeof value);
}

void TRegistryAccess::WriteFloat(const std::string& name, double value) {
  WriteData(OpenKeyHandle(), name, REG_BINARY, &value, sizeof value);
}

bool TRegistryAccess::DeleteValue(const std::string& name) {
  return key_ && RegDeleteValueA(key_.get(), name.c_str()) == ERROR_SUCCESS;
}

std::vector<std::string> TRegistryAccess::SubKeyNames() const {
  return key_ ? SubKeysOf(key_.get()) : std::vector<std::string>();
}

std::vector<std::string> TRegistryAccess::ValueNames() const {
  return key_ ? ValuesOf(key_.get()) : std::vector<std::string>();
}

bool TRegistryAccess::DeleteKey(const std::string& path) {
  // An empty path names the root: every key under it would go.
  if (path.empty()) return false;
  return DeleteTree(root_, path, access_);
}

}  // namespace tavix
