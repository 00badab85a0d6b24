// TavixInfo's file and folder methods, called as a movie calls them, on real files in a fresh
// temporary folder.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ImportPatch.h"
#include "InfoScriptTest.h"

using namespace testing_support;

namespace {

// The Lingo-list text of items, as the listing methods give it, printed as a Lingo string.
std::string ListLit(const std::vector<std::string>& items) {
  // The text starts as "[" alone, so a size above 1 means an item is already there and a comma is
  // due: a and b give ["a","b"], no items give []. Items go in as they are, so they must hold no
  // double quote.
  std::string text = "[";
  for (const auto& item : items) text += (text.size() > 1 ? ",\"" : "\"") + item + "\"";
  return Lit(text + "]");
}

// Binary mode keeps each CR and LF as stored, which the line-end tests depend on. A file that
// cannot be opened reads as an empty string, so an empty result alone does not tell an empty file
// from a missing one.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content, byte for byte. The stream is a temporary that closes at the end of
// the statement, so the plug-in finds the file complete and no longer open.
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// True for folders as well as files; HasAttributes tells the two apart where it matters.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The name has all these attribute bits; a missing name has none (its attribute value has every bit set).
bool HasAttributes(const std::string& path, DWORD bits) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & bits) == bits;
}

// Sets the file's last-write time to the local time given.
void SetLocalWriteTime(const std::string& path, WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  // Zeroed so that the milliseconds are 0; SystemTimeToFileTime ignores the day of the week, which
  // stays unset.
  SYSTEMTIME local{};
  local.wYear = year;
  local.wMonth = month;
  local.wDay = day;
  local.wHour = hour;
  local.wMinute = minute;
  local.wSecond = second;
  FILETIME localTime, utc;
  // A failed ASSERT leaves only this helper, not the test that called it; such a helper has to
  // return void.
  ASSERT_TRUE(SystemTimeToFileTime(&local, &localTime));
  // This conversion applies the daylight-saving offset in force now, not the one of the given
  // date. The clock time comes back unchanged only through the reverse call,
  // FileTimeToLocalFileTime.
  ASSERT_TRUE(LocalFileTimeToFileTime(&localTime, &utc));
  // The right to write attributes is enough to set times. OPEN_EXISTING means that the file has to
  // be there already, and without the backup flag a folder cannot be opened this way.
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The two null pointers leave the creation and last-access times as they are.
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &utc));
  CloseHandle(file);
}

// A file of the given size whose bytes are never written (sparse where the file system allows).
void MakeFileOfSize(const std::string& path, LONGLONG size) {
  // CREATE_ALWAYS lets a test call this again for the same name: the earlier file is emptied
  // before the new size is set.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LARGE_INTEGER end;
  end.QuadPart = size;
  // Moving the pointer past the end does not change the file by itself; SetEndOfFile then makes
  // the current position the new size.
  EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  EXPECT_TRUE(SetEndOfFile(file));
  CloseHandle(file);
}

// Sets one of the user's locale formats for the test and puts the old one back.
class UserFormat {
 public:
  // The old format has to be read before the new one is set, because this copy is all the
  // destructor has to put back.
  UserFormat(LCTYPE type, const char* format) : type_(type) {
    char old[128] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, type, old, sizeof old);
    old_ = old;
    SetLocaleInfoA(LOCALE_USER_DEFAULT, type, format);
  }
  // Runs on every way out of the test, a failed ASSERT included, since that is an ordinary return.
  // The setting belongs to the user, not to this process, so it must not stay changed.
  ~UserFormat() { SetLocaleInfoA(LOCALE_USER_DEFAULT, type_, old_.c_str()); }

 private:
  LCTYPE type_;
  std::string old_;
};

// Adds nothing to its base, which supplies temp_ and host_; it only gives these tests a suite of
// their own.
class InfoFilesTest : public InfoScriptTest {};

// Only the last backslash or colon separates the name from the path: "D:file" splits into "D:" and
// "file", while "a/b" is one name because a slash does not count.
TEST_F(InfoFilesTest, NamePartsAreCutAtBackslashesAndColons) {
  struct Case {
    const char* method;
    std::vector<std::string> args;
    std::string expected;
  };
  // A dot counts as the start of an extension only after the last separator, so "D:\dir.x\file"
  // has none and ChangeFileExt appends to it instead of cutting at the folder's dot.
  const Case cases[] = {
      {"ExtractFileName", {"D:\\dir\\file.txt"}, "file.txt"},
      {"ExtractFileName", {"D:file"}, "file"},
      {"ExtractFileName", {"file"}, "file"},
      {"ExtractFileName", {"D:\\dir\\"}, ""},
      {"ExtractFileName", {"a/b"}, "a/b"},
      {"ExtractFilePath", {"D:\\dir\\file.txt"}, "D:\\dir\\"},
      {"ExtractFilePath", {"D:file"}, "D:"},
      {"ExtractFilePath", {"file"}, ""},
      {"ExtractFileExt", {"D:\\dir\\file.txt"}, ".txt"},
      {"ExtractFileExt", {"D:\\dir.x\\file"}, ""},
      {"ExtractFileExt", {"archive.tar.gz"}, ".gz"},
      {"ExtractFileExt", {"name."}, "."},
      {"ExtractFileExt", {""}, ""},
      {"ChangeFileExt", {"D:\\dir\\file.txt", ".doc"}, "D:\\dir\\file.doc"},
      {"ChangeFileExt", {"name", ".txt"}, "name.txt"},
      {"ChangeFileExt", {"D:\\dir.x\\file", ".txt"}, "D:\\dir.x\\file.txt"},
      {"ChangeFileExt", {"file.txt", ""}, "file"},
  };
  // CallS takes plain strings as arguments, whereas Call takes Lingo source text, so strings
  // passed to Call need Lit around them.
  for (const auto& c : cases) EXPECT_EQ(CallS(c.method, c.args), Lit(c.expected)) << c.method << " " << c.args[0];
}

TEST_F(InfoFilesTest, PredicatesTellFilesFoldersAndMissingNamesApart) {
  Write(In("f.txt"), "12345");
  MakeFolder("d");
  struct Case {
    std::string name;
    std::string fileExists, directoryExists, fileSize, attributes;
  };
  // 32 is the archive bit that a newly written file carries and 16 is the directory bit; -1 is
  // INVALID_FILE_ATTRIBUTES as a signed number. FileExists and FileSize resolve a pattern by
  // searching, while DirectoryExists and GetFileAttributes do not match one.
  const Case cases[] = {
      {In("f.txt"), "1", "0", "5", "32"},
      {In("d"), "0", "1", "0", "16"},
      {In("missing"), "0", "0", "-1", "-1"},
      {In("*.txt"), "1", "0", "5", "-1"},  // a pattern finds its first entry
      {In("d\\*.*"), "0", "0", "0", "-1"},  // which is the folder "." here
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CallS("FileExists", {c.name}), c.fileExists) << c.name;
    EXPECT_EQ(CallS("DirectoryExists", {c.name}), c.directoryExists) << c.name;
    EXPECT_EQ(CallS("FileSize", {c.name}), c.fileSize) << c.name;
    EXPECT_EQ(CallS("GetFileAttributes", {c.name}), c.attributes) << c.name;
  }
}

TEST_F(InfoFilesTest, ArgumentsOfAnotherKindOrMissingReadAsEmpty) {
  Write(In("f.txt"), "x");
  MakeFolder("s");
  // This file would show up in the last listing if the string "1" were taken as true.
  Write(In("s\\g.txt"), "x");
  // The argument is the integer 5, not a string, so the method sees an empty name, just as it does
  // with no argument at all.
  EXPECT_EQ(Call("FileExists", {"5"}), "0");
  EXPECT_EQ(Call("FileExists"), "0");
  EXPECT_EQ(Call("ExtractFileName"), Lit(""));
  // A string is no boolean: the sub-folders stay out.
  EXPECT_EQ(Call("ListFileInDir", {Lit(temp_.Path()), Lit("*.txt"), Lit("1")}), ListLit({In("f.txt")}));
}

TEST_F(InfoFilesTest, FileExistsDoesNotDependOnTheFileDate) {
  // Dates a packed date and time cannot hold: FileAge has none to give for them.
  const WORD years[] = {1970, 2110};
  // A packed date covers 1980 to 2107, so one year lies before the range and the other after it.
  for (WORD year : years) {
    // Each round starts from fresh content because AddTextToFile changes it. The date is set
    // afterwards, since writing the file stamps it with the present time.
    Write(In("old.txt"), "a");
    SetLocalWriteTime(In("old.txt"), year, 6, 1, 12, 0, 0);
    EXPECT_EQ(CallS("FileExists", {In("old.txt")}), "1") << year;
    EXPECT_EQ(CallS("FileAge", {In("old.txt")}), kVoid) << year;
    // AddTextToFile answers 0 for success, -1 when there is no such file and void when the file
    // cannot be rewritten.
    EXPECT_EQ(Call("AddTextToFile", {Lit(In("old.txt")), Lit("b")}), "0") << year;
    EXPECT_EQ(Bytes(In("old.txt")), "a\r\nb\r\n") << year;
  }
}

TEST_F(InfoFilesTest, FileAgeWritesTheLocalTimeInTheUsersFormats) {
  // Both formats are pinned so that the expected text is the same on every machine, whatever the
  // user has chosen.
  UserFormat date(LOCALE_SSHORTDATE, "yyyy-MM-dd");
  UserFormat time(LOCALE_STIMEFORMAT, "HH:mm:ss");
  Write(In("f.txt"), "a");
  // Two-second precision: 10:00:03 shows as 10:00:02.
  SetLocalWriteTime(In("f.txt"), 2005, 6, 7, 10, 0, 3);
  // The packed time stores seconds halved: 3 / 2 gives 1, which reads back as 2.
  EXPECT_EQ(CallS("FileAge", {In("f.txt")}), Lit("2005-06-07 10:00:02"));
  // At midnight the time is left out.
  SetLocalWriteTime(In("f.txt"), 2005, 6, 7, 0, 0, 0);
  EXPECT_EQ(CallS("FileAge", {In("f.txt")}), Lit("2005-06-07"));
  MakeFolder("d");
  // A folder has a write time too, but the method gives void for it, just as for a missing name.
  EXPECT_EQ(CallS("FileAge", {In("d")}), kVoid);
  EXPECT_EQ(CallS("FileAge", {In("missing")}), kVoid);
}

TEST_F(InfoFilesTest, FileSizeBeyondTheIntegerRangeIsAFloat) {
  struct Case {
    LONGLONG size;
    std::string expected;
  };
  // The cases sit on the edges of 32 bits. 0x7FFFFFFF is the largest signed integer and one more
  // already needs a float. 0xFFFFFFFF would read as -1 if taken as signed. 0x180000000 has a high
  // half of 1: 4294967296 + 2147483648 = 6442450944.
  const Case cases[] = {
      {0x7FFFFFFF, "2147483647"},
      {0x80000000LL, "2147483648.0"},
      {0xFFFFFFFFLL, "4294967295.0"},
      {0x180000000LL, "6442450944.0"},
  };
  for (const auto& c : cases) {
    MakeFileOfSize(In("big.bin"), c.size);
    EXPECT_EQ(CallS("FileSize", {In("big.bin")}), c.expected) << c.size;
  }
}

TEST_F(InfoFilesTest, CopyRenameAndDeleteReportWhetherTheyWorked) {
  // The steps build on one another: the refused rename has to leave a.txt in place for the next
  // rename to succeed, and that one supplies the c.txt which is then deleted.
  Write(In("a.txt"), "new");
  Write(In("b.txt"), "old");
  EXPECT_EQ(CallS("CopyFile", {In("a.txt"), In("b.txt")}), "1");  // overwrites
  EXPECT_EQ(Bytes(In("b.txt")), "new");
  EXPECT_EQ(CallS("CopyFile", {In("missing"), In("c.txt")}), "0");
  EXPECT_EQ(CallS("RenameFile", {In("a.txt"), In("b.txt")}), "0");  // never overwrites
  EXPECT_EQ(CallS("RenameFile", {In("a.txt"), In("c.txt")}), "1");
  EXPECT_FALSE(Exists(In("a.txt")));
  EXPECT_EQ(Bytes(In("c.txt")), "new");
  EXPECT_EQ(CallS("DeleteFile", {In("c.txt")}), "1");
  // The same call again: the name is gone, so deleting it now counts as a failure.
  EXPECT_EQ(CallS("DeleteFile", {In("c.txt")}), "0");
  MakeFolder("d");
  Write(In("d\\f"), "x");
  EXPECT_EQ(CallS("DeleteDirectory", {In("d")}), "0");  // not empty
  // Removed directly through the system, so that the folder is empty for the second attempt.
  DeleteFileA(In("d\\f").c_str());
  EXPECT_EQ(CallS("DeleteDirectory", {In("d")}), "1");
  EXPECT_FALSE(Exists(In("d")));
}

TEST_F(InfoFilesTest, SetFileAttributesChangesWhatGetFileAttributesReads) {
  Write(In("f.txt"), "x");
  // Keeps only read-only (1) and hidden (2), since other bits such as archive may vary. The
  // failure value is passed on unmasked because -1 & 3 is 3, which would look like both bits set.
  const auto readOnlyAndHidden = [&] {
    const int attributes = std::stoi(CallS("GetFileAttributes", {In("f.txt")}));
    return attributes == -1 ? -1 : attributes & 3;
  };
  EXPECT_EQ(Call("SetFileAttributes", {Lit(In("f.txt")), "3"}), "1");
  EXPECT_EQ(readOnlyAndHidden(), 3);
  // 128 is FILE_ATTRIBUTE_NORMAL, which means no other attribute, so it clears both bits set
  // before.
  EXPECT_EQ(Call("SetFileAttributes", {Lit(In("f.txt")), "128"}), "1");
  EXPECT_EQ(readOnlyAndHidden(), 0);
  EXPECT_EQ(Call("SetFileAttributes", {Lit(In("missing")), "1"}), "0");
}

TEST_F(InfoFilesTest, CreateDirectoryAnswersWhetherTheFolderExistsAfterwards) {
  // The relative names in the table are resolved against the current folder, which belongs to the
  // whole process, so it has to be the temporary one before any call.
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  Write(In("file"), "x");
  struct Case {
    std::string name;
    std::string expected;
    std::string madeFolder;  // checked to exist afterwards
  };
  // The rows run in order and share the folder: the second row repeats the first to meet an
  // existing path. In the last two rows a file occupies a name that a folder would need.
  const Case cases[] = {
      {In("a\\b\\c"), "1", In("a\\b\\c")},
      {In("a\\b\\c"), "1", In("a\\b\\c")},  // already there
      {In("t\\"), "1", In("t")},
      {"r", "1", In("r")},  // relative names in the current folder
      {"rel", "1", In("rel")},
      {"rel2\\deep", "1", In("rel2\\deep")},
      {"C:", "1", ""},
      {"C:\\", "1", ""},
      {In("file"), "0", ""},
      {In("file\\sub"), "0", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CallS("CreateDirectory", {c.name}), c.expected) << c.name;
    // Rows that name a drive or have to fail leave madeFolder empty and are judged by the answer
    // alone.
    if (!c.madeFolder.empty()) {
      EXPECT_TRUE(HasAttributes(c.madeFolder, FILE_ATTRIBUTE_DIRECTORY)) << c.name;
    }
  }
  // An empty name gives void, which a movie can tell from the 0 of a folder that could not be
  // made.
  EXPECT_EQ(CallS("CreateDirectory", {""}), kVoid);
}

TEST_F(InfoFilesTest, CreateDirectoryOfVeryLongNamesFails) {
  // Many levels: each parent is walked without a copy of its name.
  std::string deep = temp_.Path();
  while (deep.size() < 32000) deep += "\\a";
  // Each level adds two characters, so the name holds close to 16,000 levels, none of which can be
  // made in full depth.
  EXPECT_EQ(CallS("CreateDirectory", {deep}), "0");
  // Longer than any name the system takes: it fails at once.
  EXPECT_EQ(CallS("CreateDirectory", {temp_.Path() + "\\" + std::string(100000, 'b')}), "0");
  std::string levels = temp_.Path();
  while (levels.size() < 100000) levels += "\\c";
  // Nearly 50,000 levels here: work that called itself once per level would need a stack that
  // deep.
  EXPECT_EQ(CallS("CreateDirectory", {levels}), "0");
  // "c" is the first level of that name. Its absence shows that the call failed before it made any
  // folder.
  EXPECT_FALSE(Exists(In("c")));
}

TEST_F(InfoFilesTest, CreateDirectoryOnAMissingDriveGivesZero) {
  // The first letter from the end that names no drive.
  const DWORD drives = GetLogicalDrives();
  // Bit 0 of the drive mask stands for A, so Y is bit 24. The search stops at D at the latest, and
  // the assertion after it catches the case that even D is in use.
  char letter = 'Y';
  while (letter > 'D' && (drives & (1u << (letter - 'A')))) --letter;
  ASSERT_FALSE(drives & (1u << (letter - 'A')));
  EXPECT_EQ(CallS("CreateDirectory", {std::string(1, letter) + ":"}), "0");
  EXPECT_EQ(CallS("CreateDirectory", {std::string(1, letter) + ":\\x\\y"}), "0");
}

TEST_F(InfoFilesTest, FileVersionReadsTheFirstTranslationsString) {
  // The plug-in itself serves as the sample file, so this expectation has to follow its version
  // resource.
  EXPECT_EQ(CallS("FileVersion", {PluginPath("TavixInfo.x32")}), Lit("1.7.0.0"));
  Write(In("f.txt"), "no resources");
  // A file without version resources and a missing file both give an empty string, not void.
  EXPECT_EQ(CallS("FileVersion", {In("f.txt")}), Lit(""));
  EXPECT_EQ(CallS("FileVersion", {In("missing")}), Lit(""));
}

// Version information as a system that matches the key's letter case serves it: one translation
// entry, and the file version only under the key exactly as it is stored.
struct StoredTranslation {
  WORD language, codePage;
  const char* key;  // the table the version is stored under
} g_translation;
const char kStoredVersion[] = "9.8.7.6";
// Answers the two queries the test controls, the translation entry and the version under its exact
// key, and passes any other query on to the system.
BOOL WINAPI VerQueryValueCaseExact(LPCVOID block, LPCSTR path, LPVOID* value, PUINT length) {
  // Static because the caller receives a pointer to it and reads it after this function has
  // returned.
  static WORD entry[2];
  if (std::string(path) == "\\VarFileInfo\\Translation") {
    // A translation entry holds the language first and the code page second, and its length is
    // counted in bytes.
    entry[0] = g_translation.language;
    entry[1] = g_translation.codePage;
    *value = entry;
    *length = sizeof entry;
    return TRUE;
  }
  if (std::string(path) == std::string("\\StringFileInfo\\") + g_translation.key + "\\FileVersion") {
    *value = const_cast<char*>(kStoredVersion);
    *length = sizeof kStoredVersion;
    return TRUE;
  }
  return VerQueryValueA(block, path, value, length);
}

TEST_F(InfoFilesTest, FileVersionLooksUpTheTranslationInLowerCaseHexadecimal) {
  ImportPatch exact(GetModuleHandleA("TavixInfo.x32"), "version.dll", "VerQueryValueA",
                    reinterpret_cast<void*>(&VerQueryValueCaseExact));
  ASSERT_TRUE(exact.Applied());
  // Each half becomes four digits with leading zeros: 0x0009 and 0x04B0 give "000904b0". The
  // letters among the digits are what makes the case visible.
  for (const StoredTranslation& t : {StoredTranslation{0x0009, 0x04B0, "000904b0"},
                                     StoredTranslation{0x040C, 0x04E4, "040c04e4"}}) {
    g_translation = t;
    EXPECT_EQ(CallS("FileVersion", {PluginPath("TavixInfo.x32")}), Lit(kStoredVersion)) << t.key;
  }
}

// A mask may hold any number of fields, empty ones too; they are taken in one pass.
TEST_F(InfoFilesTest, ListingsTakeMasksOfManyFields) {
  Write(In("a.txt"), "");
  Write(In("b.doc"), "");
  MakeFolder("alpha");
  MakeFolder("beta");
  // 199,998 separators between two masks make 199,999 fields, of which 199,997 are empty and must
  // neither match anything nor stop the listing.
  const std::string empties(199998, ';');
  EXPECT_EQ(Call("ListFileInDir", {Lit(temp_.Path()), Lit("*.txt" + empties + "*.doc"), "0"}),
            ListLit({In("b.doc"), In("a.txt")}));
  // ListSubDir follows the masks from first to last, so beta comes before alpha; ListFileInDir
  // above starts from the last mask.
  EXPECT_EQ(Call("ListSubDir", {Lit(temp_.Path()), Lit("b*" + empties + "a*")}), ListLit({"beta", "alpha"}));
}

// One entry per folder and mask, so that the system's order within a search plays no part.
TEST_F(InfoFilesTest, ListFileInDirListsFromTheLastMaskAndSubfoldersFirst) {
  Write(In("a.txt"), "");
  Write(In("b.doc"), "");
  MakeFolder("s");
  Write(In("s\\c.txt"), "");
  const std::string root = temp_.Path();
  EXPECT_EQ(Call("ListFileInDir", {Lit(root), Lit("*.txt;*.doc"), "0"}), ListLit({In("b.doc"), In("a.txt")}));
  EXPECT_EQ(Call("ListFileInDir", {Lit(root), Lit("*.txt;*.doc"), "1"}),
            ListLit({In("s\\c.txt"), In("b.doc"), In("a.txt")}));
  // A folder given with its closing backslash must yield the same paths, without a doubled
  // separator.
  EXPECT_EQ(Call("ListFileInDir", {Lit(root + "\\"), Lit("*.doc"), "0"}), ListLit({In("b.doc")}));
  EXPECT_EQ(Call("ListFileInDir", {Lit(root), Lit("*.none"), "1"}), ListLit({}));
  // A missing folder gives an empty list here, whereas ListSubDir gives void for one.
  EXPECT_EQ(Call("ListFileInDir", {Lit(In("missing")), Lit("*.*"), "1"}), ListLit({}));
}

TEST_F(InfoFilesTest, ListFileInDirEntersEachSubfolderOnce) {
  // Three nested folders make a repeated visit obvious: entering each one twice would list the
  // single file 2 * 2 * 2 = 8 times.
  MakeFolder("x");
  MakeFolder("x\\y");
  MakeFolder("x\\y\\z");
  Write(In("x\\y\\z\\f.txt"), "");
  // "*" and "?" find the folders as well as the added "*.*" does.
  for (const char* mask : {"*", "?;*.txt", "*.*"})
    EXPECT_EQ(Call("ListFileInDir", {Lit(temp_.Path()), Lit(mask), "1"}), ListLit({In("x\\y\\z\\f.txt")})) << mask;
}

TEST_F(InfoFilesTest, ListFileInDirWithAnEmptyFolderListsTheCurrentFolder) {
  Write(In("a.txt"), "");
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  // With no folder given, the name comes back bare, without any path in front.
  EXPECT_EQ(Call("ListFileInDir", {Lit(""), Lit("*.txt"), "0"}), ListLit({"a.txt"}));
}

// Starts a Unix program, as Wine can, and waits until name exists or not: the process handle of
// a Unix program does not signal its end.
bool RunUnix(const std::string& program, const std::string& args, const std::string& name, bool exists) {
  // By convention the command line repeats the program as its first word. The arguments are joined
  // as they stand, so names in them must hold no spaces.
  std::string command = program + " " + args;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // The program is addressed through drive Z:, where Wine shows the Unix root. Where no such
  // program exists the start fails, and the callers take false as "not possible here".
  if (!CreateProcessA(("Z:" + program).c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  const auto there = [&] { return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES; };
  // At most 400 waits of 25 ms, so about ten seconds, before the answer is that the state never
  // came.
  for (int i = 0; i < 400 && there() != exists; ++i) Sleep(25);
  return there() == exists;
}

// A Unix symbolic link (Wine shows one to a folder as a folder link, one to a file as a plain
// file); removed at the end.
class UnixLink {
 public:
  // The target goes to ln as Unix text, either relative to the link's folder or a full Unix name;
  // only the link's own name is converted here.
  UnixLink(const std::string& name, const std::string& target) : name_(name) {
    const std::string unixName = UnixName(name);
    // An empty Unix name means that there is none on this system; ln is then not started and
    // Made() stays false, on which the tests skip.
    made_ = !unixName.empty() && RunUnix("/bin/ln", "-s " + target + " " + unixName, name, true);
  }
  // rm takes away the link itself and not what it points to. It waits until the name is gone, so
  // that the folder can be removed afterwards.
  ~UnixLink() {
    const std::string unixName = UnixName(name_);
    if (!unixName.empty()) RunUnix("/bin/rm", unixName, name_, false);
  }
  UnixLink(const UnixLink&) = delete;
  UnixLink& operator=(const UnixLink&) = delete;
  bool Made() const { return made_; }

 private:
  std::string name_;
  bool made_ = false;
};

// Runs a Unix shell command on the Unix name of file ({} in command) and gives what it printed;
// "" when that cannot be done here.
std::string UnixShell(const std::string& command, const std::string& file) {
  const std::string unixName = UnixName(file);
  if (unixName.empty()) return "";
  const std::string out = file + ".out";
  std::string line = command;
  // The search goes on behind the name just put in, so a "{}" within that name would not be
  // replaced again.
  for (size_t at = line.find("{}"); at != std::string::npos; at = line.find("{}", at + unixName.size()))
    line.replace(at, 2, unixName);
  // The same output file under its two names: the shell writes to this one, while RunUnix and
  // Bytes look for it as out.
  const std::string written = unixName + ".out";
  // Written under another name first and moved: the output is whole once its name appears.
  if (!RunUnix("/bin/sh", "-c \"{ " + line + "; } > " + written + ".part; mv " + written + ".part " + written + "\"", out, true))
    return "";
  const std::string text = Bytes(out);
  // Deleted so that the next command for the same file waits for its own output and does not find
  // this one.
  DeleteFileA(out.c_str());
  return text;
}

TEST_F(InfoFilesTest, ListFileInDirDoesNotFollowFolderLinks) {
  MakeFolder("s");
  Write(In("s\\f.txt"), "");
  UnixLink link(In("s\\up"), "..");
  if (!link.Made() || !HasAttributes(In("s\\up"), FILE_ATTRIBUTE_REPARSE_POINT)) GTEST_SKIP() << "no folder links here";
  EXPECT_EQ(Call("ListFileInDir", {Lit(temp_.Path()), Lit("*.txt"), "1"}), ListLit({In("s\\f.txt")}));
  // The link is still named as a sub-folder; it is only not entered by the recursive listing.
  EXPECT_EQ(Call("ListSubDir", {Lit(In("s")), Lit("*")}), ListLit({"up"}));
}

TEST_F(InfoFilesTest, ListSubDirGivesBareNamesByMaskAndEntersTheFolder) {
  MakeFolder("alpha");
  MakeFolder("beta");
  // Two entries that match a mask by name but must stay out: this folder, hidden in the next step,
  // and bfile, which is no folder.
  MakeFolder("ahidden");
  SetFileAttributesA(In("ahidden").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);
  Write(In("bfile"), "");
  EXPECT_EQ(Call("ListSubDir", {Lit(temp_.Path()), Lit("b*;a*")}), ListLit({"beta", "alpha"}));
  char cwd[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof cwd, cwd);
  // A successful listing leaves the process in the listed folder. The comparison ignores case
  // because the system may spell the path differently.
  EXPECT_STRCASEEQ(cwd, temp_.Path().c_str());
  EXPECT_EQ(Call("ListSubDir", {Lit(temp_.Path()), Lit("none*")}), ListLit({}));
  EXPECT_EQ(Call("ListSubDir", {Lit(In("missing")), Lit("*")}), kVoid);
}

TEST_F(InfoFilesTest, AddTextToFileRewritesWithCrLfAndKeepsZeroBytes) {
  struct Case {
    std::string before, text, after;
  };
  // CR, LF and CR LF each end one line, and an empty text adds no line: "a\r\r\n" stays the two
  // lines "a" and "". Strings with a zero byte carry an explicit length, since a plain literal
  // would end there. The bytes FF FE are kept as content.
  const Case cases[] = {
      {"a", "b", "a\r\nb\r\n"},
      {"", "x", "x\r\n"},
      {"a\nb\rc\r\nd", "e", "a\r\nb\r\nc\r\nd\r\ne\r\n"},
      {"a\r\n", "b\nc", "a\r\nb\r\nc\r\n"},
      {"a\r\r\n", "", "a\r\n\r\n"},
      {std::string("a\0b\nc", 5), "d", std::string("a\0b\r\nc\r\nd\r\n", 11)},
      {std::string("\xFF\xFEz\0", 4), "", std::string("\xFF\xFEz\0\r\n", 6)},
  };
  for (const auto& c : cases) {
    Write(In("f.txt"), c.before);
    EXPECT_EQ(CallS("AddTextToFile", {In("f.txt"), c.text}), "0");
    EXPECT_EQ(Bytes(In("f.txt")), c.after);
  }
  // The file is not created when missing; the method only extends what exists.
  EXPECT_EQ(CallS("AddTextToFile", {In("missing.txt"), "x"}), "-1");
  EXPECT_FALSE(Exists(In("missing.txt")));
}

TEST_F(InfoFilesTest, AddTextToFileLeavesTheOldFileWholeWhenItCannotWrite) {
  Write(In("read-only.txt"), "keep");
  SetFileAttributesA(In("read-only.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(CallS("AddTextToFile", {In("read-only.txt"), "x"}), kVoid);
  EXPECT_EQ(Bytes(In("read-only.txt")), "keep");
  // Windows refuses to delete a read-only file, so the attribute is taken off before the folder is
  // cleared.
  SetFileAttributesA(In("read-only.txt").c_str(), FILE_ATTRIBUTE_NORMAL);

  // Another program reads the file and lets nobody replace it.
  Write(In("held.txt"), "keep");
  // Sharing for reading only: while this handle is open, any attempt to open the file for writing
  // or deleting fails.
  HANDLE held = CreateFileA(In("held.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CallS("AddTextToFile", {In("held.txt"), "x"}), kVoid);
  CloseHandle(held);
  EXPECT_EQ(Bytes(In("held.txt")), "keep");

  EXPECT_EQ(Call("ListFileInDir", {Lit(temp_.Path()), Lit("*.tmp"), "0"}), ListLit({})) << "a temporary file stayed";
}

TEST_F(InfoFilesTest, AddTextToFileLeavesAFileAnotherProgramWritesAlone) {
  // Another program writes the file too: their bytes and ours are not mixed.
  Write(In("shared.txt"), "keep");
  // This handle permits others to write, so an open that also shares writing would succeed. The
  // refusal has to come from the plug-in not accepting a second writer.
  HANDLE held = CreateFileA(In("shared.txt").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CallS("AddTextToFile", {In("shared.txt"), "x"}), kVoid);
  CloseHandle(held);
  EXPECT_EQ(Bytes(In("shared.txt")), "keep");
  EXPECT_EQ(Call("ListFileInDir", {Lit(temp_.Path()), Lit("*.tmp"), "0"}), ListLit({})) << "a temporary file stayed";
}

// The first write stops after three bytes and fails, as on a full disk; those after go through.
bool g_failNextWrite = false;
BOOL WINAPI WriteFileFailingOnce(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
  // Writes of up to three bytes pass through and leave the flag set, so the failure waits for a
  // write that can be cut short.
  if (!g_failNextWrite || size <= 3) return WriteFile(file, bytes, size, written, overlapped);
  // Cleared before anything else, so that the plug-in's attempt to restore the content is not made
  // to fail too.
  g_failNextWrite = false;
  // Three bytes really reach the file, so it is truly damaged at this point and the test can see
  // whether it was repaired.
  WriteFile(file, bytes, 3, written, overlapped);
  // Set after the real write, which may change the last error itself.
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

TEST_F(InfoFilesTest, AddTextToFileWritesTheOldContentBackWhenTheWriteFails) {
  // The bare LF matters: a rewrite would turn it into CR LF, so only the original bytes put back
  // exactly can pass.
  Write(In("f.txt"), "a\nbc");
  ImportPatch diskFull(GetModuleHandleA("TavixInfo.x32"), "kernel32.dll", "WriteFile",
                       reinterpret_cast<void*>(&WriteFileFailingOnce));
  ASSERT_TRUE(diskFull.Applied());
  g_failNextWrite = true;
  EXPECT_EQ(CallS("AddTextToFile", {In("f.txt"), "more"}), kVoid);
  EXPECT_FALSE(g_failNextWrite) << "the write was tried";
  EXPECT_EQ(Bytes(In("f.txt")), "a\nbc");
}

TEST_F(InfoFilesTest, AddTextToFileChangesTheFileBehindALinkAndKeepsItsRights) {
  Write(In("target.txt"), "a");
  UnixLink link(In("link.txt"), UnixName(In("target.txt")));
  if (!link.Made()) GTEST_SKIP() << "no Unix links here";
  EXPECT_EQ(CallS("AddTextToFile", {In("link.txt"), "b"}), "0");
  EXPECT_EQ(Bytes(In("target.txt")), "a\r\nb\r\n") << "the file the link names changed";
  // Still a link: had the method put a new file in place of the name, the target's content could
  // not show it alone.
  EXPECT_EQ(UnixShell("test -L {} && echo link", In("link.txt")), "link\n");

  Write(In("private.txt"), "a");
  // The mode is read back in the same command, so the later check starts from a known state.
  ASSERT_EQ(UnixShell("chmod 600 {} && stat -c %a {}", In("private.txt")), "600\n");
  EXPECT_EQ(CallS("AddTextToFile", {In("private.txt"), "b"}), "0");
  EXPECT_EQ(Bytes(In("private.txt")), "a\r\nb\r\n");
  EXPECT_EQ(UnixShell("stat -c %a {}", In("private.txt")), "600\n") << "readable by its owner alone, as before";
}

TEST_F(InfoFilesTest, AddTextToFileOfANameNearTheLongestPath) {
  // The file's name fits, a name beside it of a few more characters would not.
  const std::string folder = temp_.Path() + "\\" + std::string(253 - temp_.Path().size() - 1, 'd');
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  const std::string file = folder + "\\f.txt";
  // The folder's path has 253 characters and "\f.txt" adds 6, which makes 259: with the closing
  // zero this just fills MAX_PATH, 260.
  ASSERT_EQ(file.size(), 259u);
  Write(file, "a");
  EXPECT_EQ(CallS("AddTextToFile", {file, "b"}), "0");
  EXPECT_EQ(Bytes(file), "a\r\nb\r\n");
}

TEST_F(InfoFilesTest, AddTextToFileReachesTheFileBehindEveryName) {
  Write(In("target.txt"), "a");
  // A hard link is a second name for one file. Writing a new file and renaming it over one name
  // would leave the other name with the old content.
  ASSERT_TRUE(CreateHardLinkA(In("other-name.txt").c_str(), In("target.txt").c_str(), nullptr));
  EXPECT_EQ(CallS("AddTextToFile", {In("other-name.txt"), "b"}), "0");
  EXPECT_EQ(Bytes(In("target.txt")), "a\r\nb\r\n") << "the other name still names the same file";
  EXPECT_EQ(Bytes(In("other-name.txt")), "a\r\nb\r\n");
}

TEST_F(InfoFilesTest, AddTextToFileKeepsTheFilesAttributes) {
  Write(In("f.txt"), "a");
  // Hidden is a telling choice: opening a hidden file with CREATE_ALWAYS fails unless the same
  // attribute is passed, so a rewrite has to allow for it.
  SetFileAttributesA(In("f.txt").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(CallS("AddTextToFile", {In("f.txt"), "b"}), "0");
  EXPECT_EQ(Bytes(In("f.txt")), "a\r\nb\r\n");
  EXPECT_EQ(GetFileAttributesA(In("f.txt").c_str()), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE});
}

// A device, a pipe or a console opened as a file may wait for ever for a byte to read.
TEST_F(InfoFilesTest, DevicesPipesAndConsolesAreNoFilesToRead) {
  // A movie with a fitting member is open, so a 0 from LoadTextFile can only be due to the name it
  // was given.
  host::HostMovie& movie = host_->Player().OpenMovie();
  host::HostMember& member = *movie.AppendCast("Internal").AddMember(1, "Story", "text");
  member.SetText("before");
  const std::string pipeName = "\\\\.\\pipe\\tavix-test-" + std::to_string(GetCurrentProcessId());
  // A real pipe to which nobody writes: opening it would succeed and a read from it would then
  // wait.
  HANDLE pipe = CreateNamedPipeA(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, 0, 0,
                                 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const std::string names[] = {"COM1", "aux", "COM1.txt", "\\\\.\\COM1", In("COM1"), "CONIN$", "NUL", pipeName,
                               "Z:\\dev\\null"};
  for (const auto& name : names) {
    EXPECT_EQ(CallS("FileVersion", {name}), Lit("")) << name;
    EXPECT_EQ(CallS("LoadTextFile", {name, "Story"}), "0") << name;
    // The answer is the one for a missing file, so these names are turned away before any writing.
    EXPECT_EQ(CallS("AddTextToFile", {name, "x"}), "-1") << name;
    EXPECT_EQ(CallS("CopyFile", {name, In("copy.txt")}), "0") << name;
  }
  CloseHandle(pipe);
  EXPECT_EQ(member.Text(), "before");
  EXPECT_FALSE(Exists(In("copy.txt")));
}

TEST_F(InfoFilesTest, LoadTextFileSetsTheMembersTextWithCrLineEnds) {
  host::HostMovie& movie = host_->Player().OpenMovie();
  host::HostCast& internal = movie.AppendCast("Internal");
  host::HostMember& member = *internal.AddMember(1, "Story", "text");
  internal.AddMember(2, "Pic", "bitmap");
  host::HostMember& other = *movie.AppendCast("Extra").AddMember(3, "Other", "field");
  struct Case {
    std::string bytes, text;
  };
  // Every line ends in a single CR, the last one too, even if the file lacks its line end. A zero
  // byte cuts only its own line: "b\0c" leaves "b", and the CR still follows.
  const Case cases[] = {
      {"a\nb", "a\rb\r"},
      {"a\r\nb\r\n", "a\rb\r"},
      {"a\rb\n\nc", "a\rb\r\rc\r"},
      {"", ""},
      {std::string("a\nb\0c\n", 6), "a\rb\r"},  // the host's text ends at a zero byte
  };
  for (const auto& c : cases) {
    Write(In("f.txt"), c.bytes);
    EXPECT_EQ(CallS("LoadTextFile", {In("f.txt"), "Story"}), "1") << c.bytes;
    EXPECT_EQ(member.Text(), c.text) << c.bytes;
  }
  Write(In("f.txt"), "x");
  SetLocalWriteTime(In("f.txt"), 1970, 6, 1, 12, 0, 0);
  EXPECT_EQ(CallS("LoadTextFile", {In("f.txt"), "Other"}), "1") << "any cast, any date";
  EXPECT_EQ(other.Text(), "x\r");
  EXPECT_EQ(CallS("LoadTextFile", {In("missing.txt"), "Story"}), "0");
  EXPECT_EQ(CallS("LoadTextFile", {In("f.txt"), "Nobody"}), "0");
  EXPECT_EQ(CallS("LoadTextFile", {In("f.txt"), "Pic"}), "0") << "a bitmap has no text to set";
  // Still the text of the last case above, so none of the failed calls touched the member.
  EXPECT_EQ(member.Text(), "a\rb\r");
}

TEST_F(InfoFilesTest, LoadTextFileWithoutAMovieOrAReadableFile) {
  Write(In("f.txt"), "x");
  EXPECT_EQ(CallS("LoadTextFile", {In("f.txt"), "Story"}), "0") << "no active movie";
  host_->Player().OpenMovie().AppendCast("Internal").AddMember(1, "Story", "text");
  // Share mode 0 keeps everyone else out while the handle is open: the file exists but cannot be
  // read, which gives void instead of the 0 for a missing file.
  HANDLE locked = CreateFileA(In("f.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CallS("LoadTextFile", {In("f.txt"), "Story"}), kVoid);
  CloseHandle(locked);
}

TEST_F(InfoFilesTest, CreateTextFileWritesEachLineWithCrLf) {
  struct Case {
    std::string text, bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"a", "a\r\n"},
      {"a\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
  };
  for (const auto& c : cases) {
    // Longer than any of the new contents, so old bytes left behind would show at the end.
    Write(In("f.txt"), "previous content");
    EXPECT_EQ(CallS("CreateTextFile", {In("f.txt"), c.text}), "1");
    EXPECT_EQ(Bytes(In("f.txt")), c.bytes);
  }
  // The folder of the new file must exist; it is not made on the way.
  EXPECT_EQ(CallS("CreateTextFile", {In("missing\\f.txt"), "a"}), "0");
}

TEST_F(InfoFilesTest, MethodsThatOverwriteLeaveAReadOnlyFileAsItWas) {
  Write(In("source.txt"), "new");
  const struct {
    const char* method;
    std::vector<std::string> args;
  } cases[] = {
      {"CreateFile", {In("kept.txt")}},
      {"CreateTextFile", {In("kept.txt"), "new"}},
      {"CopyFile", {In("source.txt"), In("kept.txt")}},
  };
  for (const auto& c : cases) {
    Write(In("kept.txt"), "old");
    ASSERT_TRUE(SetFileAttributesA(In("kept.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(CallS(c.method, c.args), "0") << c.method;
    EXPECT_EQ(Bytes(In("kept.txt")), "old") << c.method;
    EXPECT_TRUE(HasAttributes(In("kept.txt"), FILE_ATTRIBUTE_READONLY)) << c.method;
    // Without this the next round could not write its "old" content into the file.
    SetFileAttributesA(In("kept.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(InfoFilesTest, CreateFileMakesOrEmptiesAFile) {
  EXPECT_EQ(CallS("CreateFile", {In("new.txt")}), "1");
  EXPECT_EQ(Bytes(In("new.txt")), "");
  Write(In("old.txt"), "content");
  // An existing file is emptied and counts as success, the same as a new one.
  EXPECT_EQ(CallS("CreateFile", {In("old.txt")}), "1");
  EXPECT_EQ(Bytes(In("old.txt")), "");
  EXPECT_EQ(CallS("CreateFile", {In("missing\\f.txt")}), "0");
}

}  // namespace
