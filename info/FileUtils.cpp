#include "FileUtils.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "DXHandle.h"

namespace tavix {

namespace {

// Attributes a search reports only when its mask asks for them (the volume label is 8).
constexpr DWORD kMaskedAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | 8 | FILE_ATTRIBUTE_DIRECTORY;

using FindHandle = dx::DXFindHandle;
using FileHandle = dx::DXFileHandle;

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

// Writes bytes over the file's content from its start and cuts it there.
bool WriteFromStart(HANDLE file, const std::string& bytes) {
  LARGE_INTEGER start{};
  return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteBytes(file, bytes) && SetEndOfFile(file);
}

bool IsReadOnly(const std::string& name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool IsFolderName(const char* name) {
  const DWORD attributes = GetFileAttributesA(name);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The longest name any file call of the system takes.
constexpr size_t kLongestPath = 32767;

// The length of the parent folder's name within path's first length characters, without its
// trailing backslash; a root is its own parent.
size_t ParentLength(const std::string& path, size_t length) {
  const size_t delimiter = path.find_last_of("\\:", length - 1);
  size_t parent = delimiter == std::string::npos ? 0 : delimiter + 1;
  if (parent > 1 && path[parent - 1] == '\\') --parent;
  return parent;
}

// Calls use(c_str) with path cut to its first length characters, without a copy.
template <class Use>
auto WithPrefix(std::string& path, size_t length, Use use) {
  const char kept = path[length];
  path[length] = '\0';
  const auto result = use(path.c_str());
  path[length] = kept;
  return result;
}

}  // namespace

std::vector<wchar_t> CodePageToWide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> wide(length > 0 ? static_cast<size_t>(length) : 1, L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  return wide;
}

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

bool IsDosDeviceName(const std::string& name) {
  using IsDosDeviceNameFn = ULONG(WINAPI*)(PCWSTR);
  static const auto isDosDeviceName = reinterpret_cast<IsDosDeviceNameFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlIsDosDeviceName_U")));
  return isDosDeviceName && isDosDeviceName(CodePageToWide(name).data()) != 0;
}

bool IsExistingFile(const std::string& name) {
  const auto entry = FindFirstEntry(name, kFindAnything);
  return entry && !entry->IsFolder();
}

bool IsExistingFolder(const std::string& name) { return IsFolderName(name.c_str()); }

bool ForceDirectories(const std::string& name) {
  if (name.size() > kLongestPath) return false;
  std::string path = WithoutTrailingBackslash(name);
  // The missing folders from the target up, as lengths of path: every parent is a prefix of it.
  std::vector<size_t> missing;
  for (size_t length = path.size(); length > 0 && !WithPrefix(path, length, IsFolderName);) {
    missing.push_back(length);
    const size_t parent = ParentLength(path, length);
    if (parent == length) break;
    length = parent;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    WithPrefix(path, *it, [](const char* folder) { return CreateDirectoryA(folder, nullptr); });
  return IsExistingFolder(path);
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

bool IsDiskFile(const std::string& name) {
  if (IsDosDeviceName(name)) return false;
  // Opened for no access at all: neither the content nor the device is touched.
  FileHandle file(CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  return file.Valid() && GetFileType(file.Get()) == FILE_TYPE_DISK && GetFileInformationByHandle(file.Get(), &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteWholeFile(const std::string& name, const std::string& bytes) {
  // Not every system refuses to replace a read-only file.
  if (IsReadOnly(name)) return false;
  FileHandle file(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.Valid() && WriteBytes(file.Get(), bytes);
}

bool CopyOneFile(const std::string& source, const std::string& dest) {
  if (!IsDiskFile(source) || IsReadOnly(dest)) return false;
  return CopyFileA(source.c_str(), dest.c_str(), FALSE);
}

void RewriteWholeFile(const std::string& name, const std::string& oldBytes, const std::string& newBytes) {
  if (IsReadOnly(name)) throw EFileError("file is read-only");
  // Written in place, so that the file behind every name and link is the one that changes, and
  // keeps its rights, owner and attributes. Nobody else writes it meanwhile.
  FileHandle file(CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) throw EFileError("file cannot be written");
  if (WriteFromStart(file.Get(), newBytes) && FlushFileBuffers(file.Get())) return;
  WriteFromStart(file.Get(), oldBytes);
  throw EFileError("file cannot be written");
}

}  // namespace tavix
