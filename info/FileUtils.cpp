#include "FileUtils.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "FileNames.h"

namespace tavix {

namespace {

// Attributes a search reports only when its mask asks for them (the volume label is 8).
constexpr DWORD kMaskedAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | 8 | FILE_ATTRIBUTE_DIRECTORY;

template <BOOL(WINAPI* Close)(HANDLE)>
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (Valid()) Close(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE Get() const { return h_; }

 private:
  HANDLE h_;
};

using FindHandle = Handle<FindClose>;
using FileHandle = Handle<CloseHandle>;

FoundEntry EntryOf(const WIN32_FIND_DATAA& data) {
  FoundEntry entry;
  entry.name.assign(data.cFileName, strnlen(data.cFileName, sizeof data.cFileName));
  entry.attributes = data.dwFileAttributes;
  entry.reparseTag = data.dwReserved0;
  entry.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  entry.lastWrite = data.ftLastWriteTime;
  return entry;
}

bool Allowed(const WIN32_FIND_DATAA& data, DWORD mask) { return (data.dwFileAttributes & ~mask & kMaskedAttributes) == 0; }

// Calls take(entry) for each matching entry until it returns false.
template <class Take>
void Search(const std::string& pattern, DWORD mask, Take take) {
  // Zeroed before every entry: not every system fills the reparse tag, and one it leaves
  // unwritten must read as "no kind reported", not as the last entry's.
  WIN32_FIND_DATAA data{};
  FindHandle find(FindFirstFileA(pattern.c_str(), &data));
  if (!find.Valid()) return;
  do {
    if (Allowed(data, mask) && !take(EntryOf(data))) return;
    data = WIN32_FIND_DATAA{};
  } while (FindNextFileA(find.Get(), &data));
}

std::string WithoutTrailingBackslash(std::string name) {
  if (name.size() > 1 && name.back() == '\\') name.pop_back();
  return name;
}

// The text of a locale format call: asked for its length first, so no buffer is too short.
template <class Format>
std::string FormatText(Format format) {
  const int length = format(nullptr, 0);
  if (length <= 0) throw EFileError("date cannot be written");
  std::string text(static_cast<size_t>(length), '\0');
  const int written = format(text.data(), length);
  if (written <= 0) throw EFileError("date cannot be written");
  text.resize(static_cast<size_t>(written) - 1);
  return text;
}

std::string FullPathOf(const std::string& name) {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetFullPathNameA(name.c_str(), static_cast<DWORD>(path.size()), path.data(), nullptr);
    if (n == 0) throw EFileError("no full path");
    if (n < path.size()) return path.substr(0, n);
    path.assign(n, '\0');
  }
}

// A file that is deleted at the end unless it was kept.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& folder) {
    char name[MAX_PATH + 1] = {};
    if (!GetTempFileNameA(folder.c_str(), "dxt", 0, name)) throw EFileError("no temporary file");
    name_.assign(name, strnlen(name, sizeof name));
  }
  ~TemporaryFile() {
    if (!kept_) DeleteFileA(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Name() const { return name_; }
  void Keep() { kept_ = true; }

 private:
  std::string name_;
  bool kept_ = false;
};

bool WriteBytes(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool WriteNewFile(const std::string& name, const std::string& bytes, bool flush) {
  FileHandle file(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid() || !WriteBytes(file.Get(), bytes)) return false;
  return !flush || FlushFileBuffers(file.Get());
}

}  // namespace

std::vector<FoundEntry> FindEntries(const std::string& pattern, DWORD mask) {
  std::vector<FoundEntry> entries;
  Search(pattern, mask, [&](FoundEntry entry) {
    entries.push_back(std::move(entry));
    return true;
  });
  return entries;
}

std::optional<FoundEntry> FindFirstEntry(const std::string& pattern, DWORD mask) {
  std::optional<FoundEntry> first;
  Search(pattern, mask, [&](FoundEntry entry) {
    first = std::move(entry);
    return false;
  });
  return first;
}

bool IsExistingFile(const std::string& name) {
  const auto entry = FindFirstEntry(name, kFindAnything);
  return entry && !entry->IsFolder();
}

bool IsExistingFolder(const std::string& name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::string& name) {
  const std::string target = WithoutTrailingBackslash(name);
  // The missing folders from the target up; each parent is shorter, a root is its own parent.
  std::vector<std::string> missing;
  for (std::string folder = target; !folder.empty() && !IsExistingFolder(folder);) {
    missing.push_back(folder);
    std::string parent = WithoutTrailingBackslash(ExtractFilePath(folder));
    if (parent == folder) break;
    folder = std::move(parent);
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) CreateDirectoryA(it->c_str(), nullptr);
  return IsExistingFolder(target);
}

std::string FileAgeText(const std::string& name) {
  const auto entry = FindFirstEntry(name, kFindAnything);
  FILETIME local;
  SYSTEMTIME st;
  if (!entry || entry->IsFolder() || !FileTimeToLocalFileTime(&entry->lastWrite, &local) ||
      !FileTimeToSystemTime(&local, &st))
    throw EFileError("no file date");
  // The range and precision of a packed date and time, checked here: some systems wrap the year.
  if (st.wYear < 1980 || st.wYear > 2107) throw EFileError("date out of range");
  st.wSecond &= ~1;
  st.wMilliseconds = 0;
  std::string text = FormatText([&](char* out, int size) {
    return GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, out, size);
  });
  if (st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0) return text;
  return text + " " + FormatText([&](char* out, int size) {
    return GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, out, size);
  });
}

std::string ReadWholeFile(const std::string& name) {
  FileHandle file(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file.Valid() || !GetFileSizeEx(file.Get(), &size)) throw EFileError("file cannot be opened");
  if (size.QuadPart > 0x7FFFFFFF) throw EFileError("file too large");
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr))
      throw EFileError("file cannot be read");
    if (read == 0) break;  // it became shorter while we read
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

bool WriteWholeFile(const std::string& name, const std::string& bytes) { return WriteNewFile(name, bytes, false); }

namespace {

// A name that is a link, or a file with other names: replacing it would replace only the name.
bool IsLinkedFile(const std::string& path, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return true;
  FileHandle file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  return file.Valid() && GetFileInformationByHandle(file.Get(), &info) && info.nNumberOfLinks > 1;
}

}  // namespace

void ReplaceWholeFile(const std::string& name, const std::string& bytes) {
  const std::string path = FullPathOf(name);
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // Not every system refuses to replace a read-only file.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    throw EFileError("file is read-only");
  if (attributes != INVALID_FILE_ATTRIBUTES && IsLinkedFile(path, attributes)) {
    // The text must reach the file behind the name: written in place, the content complete first.
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid() || !WriteBytes(file.Get(), bytes)) throw EFileError("file cannot be written");
    return;
  }
  TemporaryFile temporary(ExtractFilePath(path));
  if (!WriteNewFile(temporary.Name(), bytes, true)) throw EFileError("file cannot be written");
  if (!MoveFileExA(temporary.Name().c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw EFileError("file cannot be replaced");
  temporary.Keep();
  if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(path.c_str(), attributes);
}

}  // namespace tavix
