#include "FileNames.h"

namespace tavix {

namespace {

constexpr const char* kDelimiters = "\\:";

// Where the name part begins: just after the last delimiter, 0 when there is none.
size_t NameStart(const std::string& name) {
  const size_t last = name.find_last_of(kDelimiters);
  return last == std::string::npos ? 0 : last + 1;
}

// Where the extension begins; the length of the name when it has none.
size_t ExtensionStart(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot < NameStart(name) ? name.size() : dot;
}

}  // namespace

std::string ExtractFilePath(const std::string& name) { return name.substr(0, NameStart(name)); }

std::string ExtractFileName(const std::string& name) { return name.substr(NameStart(name)); }

std::string ExtractFileExt(const std::string& name) { return name.substr(ExtensionStart(name)); }

std::string ChangeFileExt(const std::string& name, const std::string& ext) {
  return name.substr(0, ExtensionStart(name)) + ext;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '\\' || (!name.empty() && name.front() == '\\')) return dir + name;
  return dir + "\\" + name;
}

}  // namespace tavix
