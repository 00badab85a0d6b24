#include "DXVersionInfo.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "DXText.h"

namespace dx {

const std::array<const char*, 10> VersionKeyNames = {
    "CompanyName",      "FileDescription", "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTradeMarks",  "OriginalFileName", "ProductName", "ProductVersion", "Comments",
};

namespace {

// The value at path in the version information; "" when there is none. A string value is
// read up to its first zero byte, never past the length the system gives.
std::string QueryVersionString(std::vector<char>& info, const std::string& path) {
  char* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
  return std::string(value, strnlen(value, length));
}

// "llllcccc" of the first translation entry (language, then code page) in lower-case hexadecimal,
// as systems that match the key's letter case store it; "" when there is none.
std::string FirstTranslation(std::vector<char>& info) {
  WORD* entry = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&entry), &length) || !entry ||
      length < 2 * sizeof(WORD))
    return "";
  char key[9];
  std::snprintf(key, sizeof key, "%04x%04x", entry[0], entry[1]);
  return key;
}

}  // namespace

std::string GetVersionInfoString(const std::string& fileName, const std::string& key) {
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeA(fileName.c_str(), &unused);
  if (size == 0) return "";
  std::vector<char> info(size);
  if (!GetFileVersionInfoA(fileName.c_str(), 0, size, info.data())) return "";
  const std::string translation = FirstTranslation(info);
  if (translation.empty()) return "";
  for (const char* name : VersionKeyNames)
    if (SameTextAscii(key, name)) return QueryVersionString(info, "\\StringFileInfo\\" + translation + "\\" + name);
  return "";
}

std::string GetFileVersionString(const std::string& fileName) {
  if (GetFileAttributesA(fileName.c_str()) == INVALID_FILE_ATTRIBUTES) return "";
  return GetVersionInfoString(fileName, "FileVersion");
}

}  // namespace dx
