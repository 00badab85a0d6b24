// TRegistryAccess: one call's way into the registry. It holds a root, the access mask every key
// is opened with and at most one open key, which it closes on every path.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "DXError.h"
#include "InfoRegistryPath.h"

namespace tavix {

// A value of another format than the one asked for, or a read or write the system refused.
class ERegistryException : public dx::EDXError {
 public:
  using dx::EDXError::EDXError;
};

struct RegistryKeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, RegistryKeyCloser>;

class TRegistryAccess {
 public:
  // Starts at HKEY_CURRENT_USER with no key open.
  explicit TRegistryAccess(REGSAM access) : access_(access) {}

  void SetRoot(RegistryRoot root);

  // Opens a key below the root (an empty path is the root itself); with canCreate, creates it
  // and every missing level. False when that fails; the key opened before is closed either way.
  bool OpenKey(const std::string& path, bool canCreate);

  // The operations below work on the open key.
  bool ValueExists(const std::string& name) const;
  // REG_SZ or REG_EXPAND_SZ (not expanded); the text ends at its first zero byte.
  std::string ReadString(const std::string& name) const;
  // REG_DWORD.
  int32_t ReadInteger(const std::string& name) const;
  // REG_BINARY of exactly 8 bytes: a little-endian IEEE double.
  double ReadFloat(const std::string& name) const;
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, int32_t value);
  void WriteFloat(const std::string& name, double value);
  bool DeleteValue(const std::string& name);
  // In the system's index order.
  std::vector<std::string> SubKeyNames() const;
  std::vector<std::string> ValueNames() const;

  // Deletes a key below the root with all its subkeys, deepest first; needs no open key.
  bool DeleteKey(const std::string& path);

 private:
  HKEY OpenKeyHandle() const;

  HKEY root_ = HKEY_CURRENT_USER;
  REGSAM access_;
  RegistryKey key_;
};

}  // namespace tavix
