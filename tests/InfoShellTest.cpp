// TavixInfo's shell operations, shortcuts, dialogs and message box, called as a movie calls them,
// on real files in a fresh temporary folder. A watcher answers every dialog in place of a
// person; documents, print jobs and addresses go to the tests' launch recorder; the trash is the
// scratch folder that XDG_DATA_HOME names; the names of a whole drive are tried on a temporary
// folder mapped as a drive of its own.
#include <windows.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <winioctl.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DialogWatcher.h"
#include "InfoScriptTest.h"
#include "ShellFileOperation.h"
#include "ShellNames.h"
#include "ShellOpen.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

// Binary mode keeps the bytes as given, with no newline translation. The stream is a temporary, so
// the file is flushed and closed when the statement ends, before the test's next call looks at it.
// An existing file is replaced, and a file that cannot be opened is passed over silently.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A file that cannot be opened reads as "", just like an empty one. Comparing with a non-empty
// text therefore also proves that the file is there; absence has to be checked with Exists.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// True for folders as well as files. A name whose attributes cannot be read for whatever reason,
// an unusable name included, counts as not there.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string CurrentFolder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}

// The folder of the test programs (and of the launch recorder).
std::string ProgramFolder() {
  // The null module means the running test program. The cut falls before the last backslash, so
  // the result has no trailing one and callers add "\\launch_recorder.exe" themselves.
  char exe[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
  const std::string path(exe, n);
  return path.substr(0, path.find_last_of('\\'));
}

class InfoShellTest : public InfoScriptTest {
 protected:
  void SetUp() override {
    // The host's thread has COM set up; the plug-in relies on it.
    comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    // COM comes up before the base class makes the script session and goes down in TearDown after
    // that session is gone. If the thread already has COM in another mode, CoInitializeEx fails,
    // comReady_ stays false and TearDown does not uninitialize what it did not initialize.
    InfoScriptTest::SetUp();
  }
  void TearDown() override {
    InfoScriptTest::TearDown();
    // A dialog that no test asked for becomes a failure carrying its caption and texts. A test
    // that can live with such dialogs has to take them itself before it ends, as the one for
    // FileDirProperties does.
    for (const auto& dialog : watcher_.TakeUnexpected())
      ADD_FAILURE() << "unexpected dialog \"" << dialog.caption << "\":\n" << dialog.Joined();
    EXPECT_EQ(watcher_.Pending(), 0u) << "an expected dialog never came";
    if (comReady_) CoUninitialize();
  }

  // The dialogs answered since the last look.
  size_t Answered() { return watcher_.TakeAnswered().size(); }

  // a.txt, b.doc and s\c.txt, s\t\d.txt below folder.
  void MakeTree(const std::string& folder) {
    // The folder is a name below the temporary folder, since both MakeFolder and In put that
    // folder in front. CreateDirectoryA makes one level at a time, so parents come first. Each
    // file holds its own letter, so a copy's bytes show which file arrived.
    MakeFolder(folder);
    MakeFolder(folder + "\\s");
    MakeFolder(folder + "\\s\\t");
    Write(In(folder + "\\a.txt"), "a");
    Write(In(folder + "\\b.doc"), "b");
    Write(In(folder + "\\s\\c.txt"), "c");
    Write(In(folder + "\\s\\t\\d.txt"), "d");
  }

  DialogWatcher watcher_;
  bool comReady_ = false;
};

TEST(ShellFileRequestTest, FlagsAndListsFollowTheChoices) {
  struct Case {
    bool showProgress, noConfirmation, permanent;
    WORD flags;
  };
  // 4 silent, 16 no questions, 64 to the recycle bin / undoable.
  const Case cases[] = {
      {false, false, false, 0x44}, {false, false, true, 0x04}, {false, true, true, 0x14},
      {true, true, false, 0x50},   {false, true, false, 0x54},
  };
  // Each choice decides one bit: no progress adds 4, no confirmation adds 16, and not permanent
  // adds 64. With progress shown, no confirmation and not permanent that is 16 + 64 = 80, or 0x50;
  // silent, unconfirmed and permanent gives 4 + 16 = 20, or 0x14.
  for (const auto& c : cases) {
    const auto request = tavix::MakeShellFileRequest(tavix::ShellOperation::Copy, {"C:\\a"}, "C:\\b", c.showProgress,
                                                     c.noConfirmation, c.permanent);
    EXPECT_EQ(request.flags, c.flags) << c.showProgress << c.noConfirmation << c.permanent;
  }
  TempFolder temp;
  const std::string cwd = CurrentFolder();
  // The relative x.txt needs a known folder to be completed from. The old folder is put back
  // before From() is read, so the expected full name can only come out if it was fixed while the
  // request was being made.
  ASSERT_TRUE(SetCurrentDirectoryA(temp.Path().c_str()));
  const auto request =
      tavix::MakeShellFileRequest(tavix::ShellOperation::Delete, {"x.txt", "C:\\y\\*.log"}, "", false, false, false);
  SetCurrentDirectoryA(cwd.c_str());
  EXPECT_EQ(request.operation, tavix::ShellOperation::Delete);
  // The shell reads a list of names, each ended by a zero, with one more zero after the last. The
  // zeros are added as single characters because a literal "\0" would be appended as an empty
  // text. The full wildcard name passes through unchanged.
  EXPECT_EQ(request.From(), temp.File("x.txt") + '\0' + "C:\\y\\*.log" + '\0' + '\0');
  // No destination is still a list: one zero ends the empty name and one ends the list.
  EXPECT_EQ(request.To(), std::string(2, '\0'));
}

TEST(ShellNamesTest, RootsDevicesAndNesting) {
  const struct {
    std::string name;
    bool root, device;
  } names[] = {
      {"C:\\", true, false},
      {"Z:", true, false},
      {"C:\\\\", true, false},
      {"\\\\server\\share", true, false},
      {"\\\\server\\share\\", true, false},
      {"\\\\?\\C:\\", true, false},
      {"\\\\?\\UNC\\server\\share", true, false},
      {"\\\\server\\share\\x", false, false},
      {"C:\\x", false, false},
      {"C:\\x\\", false, false},
      {"\\\\?\\C:\\x\\NUL", false, false},
      {"NUL", false, true},
      {"C:\\x\\COM1.lnk", false, true},
      {"\\\\.\\C:", false, true},
      {"\\\\.\\PhysicalDrive0", false, true},
      {"\\\\?\\Volume{0}\\", false, true},
  };
  for (const auto& n : names) {
    EXPECT_EQ(tavix::IsRootName(n.name), n.root) << n.name;
    EXPECT_EQ(tavix::IsDeviceName(n.name), n.device) << n.name;
  }
  const struct {
    std::string name, folder;
    bool inside;
  } nesting[] = {
      {"C:\\a", "C:\\a", true},       {"c:\\A\\", "C:\\a", true}, {"C:\\a\\b", "C:\\a", true},
      {"C:\\ab", "C:\\a", false},     {"C:\\a", "C:\\a\\b", false}, {"C:\\a\\b", "C:\\", true},
      {"\\\\?\\C:\\a\\b", "C:\\a", true},
  };
  for (const auto& n : nesting) EXPECT_EQ(tavix::IsSameOrInside(n.name, n.folder), n.inside) << n.name << " in " << n.folder;
  // MAX_PATH is 260, so 258 characters fit and 259 do not. The 258 leave room for two zeros, the
  // number that ends a list of one name.
  EXPECT_TRUE(tavix::FitsShellBuffer(std::string(MAX_PATH - 2, 'x')));
  EXPECT_FALSE(tavix::FitsShellBuffer(std::string(MAX_PATH - 1, 'x'))) << "with its final zero it fills the buffer";
}

TEST(ShellOpenTest, OnlyAnExistingFolderIsAWorkingFolder) {
  TempFolder temp;
  // The folder keeps its closing backslash or colon. An empty answer means that the name offers no
  // existing folder: it is bare, its folder is missing, or the text before its last separator
  // belongs to an address, such as "tavixrec:some".
  const struct {
    std::string name, folder;
  } cases[] = {
      {temp.File("doc.txt"), temp.Path() + "\\"},
      {"C:doc.txt", "C:"},
      {"doc.txt", ""},
      {temp.File("missing\\doc.txt"), ""},
      {"tavixrec:some\\where", ""},
      {"http://example.org/a", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::WorkingFolderOf(c.name), c.folder) << c.name;
}

// The trash of these tests: XDG_DATA_HOME's Trash, as Wine keeps it.
class TrashTest : public InfoShellTest {
 protected:
  void SetUp() override {
    char data[MAX_PATH] = {};
    if (!GetEnvironmentVariableA("XDG_DATA_HOME", data, sizeof data) || data[0] != '/')
      GTEST_SKIP() << "no scratch XDG_DATA_HOME: the trash would be the user's";
    // Wine takes no trash at a name with dot folders in it, and then deletes for good.
    if (std::string(data).find("/.") != std::string::npos) GTEST_SKIP() << "XDG_DATA_HOME is no plain path";
    // Wine shows the Unix root as drive Z:, so a data folder of /tmp/data becomes Z:\tmp\data and
    // its trash Z:\tmp\data\Trash.
    std::string folder = std::string("Z:") + data;
    for (char& c : folder) c = c == '/' ? '\\' : c;
    CreateDirectoryA(folder.c_str(), nullptr);  // without it the shell deletes for good
    trash_ = folder + "\\Trash";
    // Process number and tick count keep the name apart from what other runs left in the same
    // trash. The tests look for the item under exactly this name, and one of them requires that
    // nothing of that name is there.
    name_ = "trashed-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    InfoShellTest::SetUp();
  }
  void TearDown() override {
    // TearDown runs even when SetUp skipped the test. trash_ is then still empty, and without this
    // check the deletion would be built from names that belong to no trash.
    if (!trash_.empty()) {
      SHFILEOPSTRUCTA remove{};
      remove.wFunc = FO_DELETE;
      // The trash holds an item's content and a separate record of it, and both must go. Each name
      // gets its own zero here, and the one that c_str() adds after the last closes the list.
      const std::string from = Trashed() + '\0' + trash_ + "\\info\\" + name_ + ".trashinfo" + '\0';
      remove.pFrom = from.c_str();
      // FOF_ALLOWUNDO is left out, so the shell deletes instead of moving the item to the trash
      // again. The other flags keep it from putting up a dialog, also when the test never trashed
      // anything and there is nothing to delete.
      remove.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
      SHFileOperationA(&remove);
    }
    InfoShellTest::TearDown();
  }
  std::string Trashed() const { return trash_ + "\\files\\" + name_; }

  std::string trash_, name_;
};

TEST_F(TrashTest, FileDirToTrashMovesToTheTrashWhenTheUserSaysYes) {
  Write(In(name_), "x");
  // The answer has to be queued before the call, because the script call does not return until the
  // dialog is closed. The same order holds for every expected dialog in these tests.
  watcher_.Expect(DialogWatcher::Press(IDNO));
  // 1223 is the system's ERROR_CANCELLED, so a movie can tell a refusal by the user from both
  // success and a failed operation.
  EXPECT_EQ(CallS("FileDirToTrash", {In(name_)}), "1223") << "a no is no success";
  EXPECT_EQ(Answered(), 1u);
  EXPECT_TRUE(Exists(In(name_)));

  watcher_.Expect(DialogWatcher::Press(IDYES));
  EXPECT_EQ(CallS("FileDirToTrash", {In(name_)}), "0");
  EXPECT_EQ(Answered(), 1u);
  EXPECT_FALSE(Exists(In(name_)));
  EXPECT_EQ(Bytes(Trashed()), "x");

  EXPECT_EQ(CallS("FileDirToTrash", {""}), "0");
  EXPECT_EQ(Answered(), 0u) << "nothing to ask about";
}

TEST_F(TrashTest, FileDirToTrashTakesFoldersAndRelativeNames) {
  MakeFolder(name_);
  Write(In(name_ + "\\f.txt"), "f");
  // The bare name is completed from the current folder, so that must be the temporary one. The
  // base fixture's TearDown puts the old folder back, also when an assertion ends the test early.
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  watcher_.Expect(DialogWatcher::Press(IDYES));
  EXPECT_EQ(CallS("FileDirToTrash", {name_}), "0");
  EXPECT_FALSE(Exists(In(name_)));
  EXPECT_EQ(Bytes(Trashed() + "\\f.txt"), "f");
}

TEST_F(TrashTest, DeleteFileDirDeletesForGoodAskingOnlyWhenTold) {
  Write(In(name_), "x");
  // Call passes the 0 as it stands, so it arrives as a number, where CallS would quote it into a
  // string. 0 deletes without a question and 1 asks first.
  EXPECT_EQ(Call("DeleteFileDir", {Lit(In(name_)), "0"}), "0");
  EXPECT_EQ(Answered(), 0u);
  EXPECT_FALSE(Exists(In(name_)));
  // The missing file alone would also fit a move to the trash; that nothing lies under its name
  // there shows that it was deleted for good.
  EXPECT_FALSE(Exists(Trashed()));

  Write(In(name_), "x");
  watcher_.Expect(DialogWatcher::Press(IDNO));
  EXPECT_EQ(Call("DeleteFileDir", {Lit(In(name_)), "1"}), "1223");
  EXPECT_TRUE(Exists(In(name_)));
  watcher_.Expect(DialogWatcher::Press(IDYES));
  EXPECT_EQ(Call("DeleteFileDir", {Lit(In(name_)), "1"}), "0");
  EXPECT_EQ(Answered(), 2u);
  EXPECT_FALSE(Exists(In(name_)));
  EXPECT_FALSE(Exists(Trashed()));
}

TEST_F(InfoShellTest, DeleteFileDirTakesWildcardsAndFolders) {
  Write(In("a.log"), "");
  Write(In("b.log"), "");
  Write(In("c.txt"), "");
  MakeFolder("d");
  Write(In("d\\e.txt"), "");
  EXPECT_EQ(Call("DeleteFileDir", {Lit(In("*.log")), "0"}), "0");
  EXPECT_FALSE(Exists(In("a.log")));
  EXPECT_FALSE(Exists(In("b.log")));
  EXPECT_TRUE(Exists(In("c.txt")));
  EXPECT_EQ(Call("DeleteFileDir", {Lit(In("d")), "0"}), "0");
  EXPECT_FALSE(Exists(In("d")));
  // A missing name need only give something other than 0, whatever the number. An empty name asks
  // for nothing and so counts as success.
  EXPECT_NE(Call("DeleteFileDir", {Lit(In("missing")), "0"}), "0");
  EXPECT_EQ(Call("DeleteFileDir", {Lit(""), "0"}), "0");
}

TEST_F(InfoShellTest, CopyDirectoryCopiesTheFolderWhole) {
  MakeTree("src");
  // The two methods report a source that is no existing folder differently: this one gives no
  // value at all, the one with progress gives -1. A script that calls them has to test for both.
  EXPECT_EQ(CallS("CopyDirectory", {In("missing"), In("dest")}), kVoid);
  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {In("missing"), In("dest")}), "-1");
  EXPECT_EQ(CallS("CopyDirectory", {In("src\\a.txt"), In("dest")}), kVoid) << "a file is no folder";
  EXPECT_FALSE(Exists(In("dest")));

  // A new destination becomes the copy; into an existing one the folder is copied by its name.
  EXPECT_EQ(CallS("CopyDirectory", {In("src"), In("dest")}), "0");
  EXPECT_EQ(Bytes(In("dest\\s\\t\\d.txt")), "d");
  // The first copy has made dest, so this second one lands below it: src\b.doc arrives as
  // dest\src\b.doc. It meets no file of the same name, so no question is due from either method.
  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {In("src"), In("dest")}), "0");
  EXPECT_EQ(Bytes(In("dest\\src\\b.doc")), "b");
  EXPECT_EQ(Answered(), 0u);
}

TEST_F(InfoShellTest, OnlyCopyDirectoryAsksBeforeReplacingFiles) {
  MakeTree("src");
  MakeFolder("dest");
  // Because dest exists, the copy goes to dest\src. The old a.txt has to lie there, and not
  // directly in dest, for the copy to run into it.
  MakeFolder("dest\\src");
  Write(In("dest\\src\\a.txt"), "old");
  watcher_.Expect(DialogWatcher::Press(IDNO));
  const std::string answer = CallS("CopyDirectory", {In("src"), In("dest")});
  EXPECT_EQ(Answered(), 1u);
  EXPECT_EQ(Bytes(In("dest\\src\\a.txt")), "old");
  EXPECT_EQ(answer, "1223") << "a no is no success";

  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {In("src"), In("dest")}), "0");
  EXPECT_EQ(Answered(), 0u);
  EXPECT_EQ(Bytes(In("dest\\src\\a.txt")), "a");
}

TEST_F(InfoShellTest, CopyDirContentCopiesMatchingFilesAndEverySubfolder) {
  MakeTree("src");
  // The third argument makes no difference to what is copied: with 0 and with 1 the mask picks
  // only files at the top level, and the subfolders come along. Each round has its own
  // destination, so the second meets nothing from the first.
  for (const char* withSubfolders : {"0", "1"}) {
    const std::string dest = In(std::string("dest") + withSubfolders);
    MakeFolder(std::string("dest") + withSubfolders);
    EXPECT_EQ(Call("CopyDirContent", {Lit(In("src")), Lit("*.txt"), withSubfolders, Lit(dest), "0"}), "0");
    EXPECT_EQ(Bytes(dest + "\\a.txt"), "a");
    EXPECT_FALSE(Exists(dest + "\\b.doc"));
    EXPECT_EQ(Bytes(dest + "\\s\\c.txt"), "c") << "subfolders go whole, whatever the mask";
    EXPECT_EQ(Bytes(dest + "\\s\\t\\d.txt"), "d");
  }
  // The call moves the current folder and leaves it there, so a script's later relative names
  // start from the source.
  EXPECT_STRCASEEQ(CurrentFolder().c_str(), In("src").c_str()) << "the current folder stays at the source";
  EXPECT_EQ(Answered(), 0u);

  MakeFolder("empty");
  Write(In("empty\\x.doc"), "");
  // Neither x.doc nor a subfolder qualifies, so there is nothing to copy. That is a success, and
  // the destination is not made for it.
  EXPECT_EQ(Call("CopyDirContent", {Lit(In("empty")), Lit("*.txt"), "1", Lit(In("dest2")), "1"}), "0");
  EXPECT_FALSE(Exists(In("dest2")));
  EXPECT_EQ(Call("CopyDirContent", {Lit(In("missing")), Lit("*.*"), "1", Lit(In("dest3")), "0"}), "-1");
}

TEST_F(InfoShellTest, CopyDirContentWithRelativeNames) {
  MakeTree("src");
  MakeFolder("dest");
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  // Both names have to be completed before the call moves the current folder into src. Completed
  // after that, "dest" would mean src\dest.
  EXPECT_EQ(Call("CopyDirContent", {Lit("src"), Lit("*.txt"), "0", Lit("dest"), "1"}), "0");
  EXPECT_EQ(Bytes(In("dest\\a.txt")), "a");
  EXPECT_EQ(Bytes(In("dest\\s\\t\\d.txt")), "d");
  EXPECT_FALSE(Exists(In("src\\dest"))) << "the destination is named from where the call was made";
  EXPECT_STRCASEEQ(CurrentFolder().c_str(), In("src").c_str());
}

// A shortcut as the shell reads it back.
struct ShortcutFields {
  std::string path, arguments, folder;
};

// A shortcut that cannot be made or loaded gives empty fields, so the caller's comparison fails
// instead of the program. The calling thread needs COM, which SetUp provides. SLGP_RAWPATH returns
// the target as stored, with no variables expanded.
ShortcutFields ReadShortcut(const std::wstring& file) {
  ShortcutFields fields;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return fields;
  IPersistFile* persist = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
  if (persist && SUCCEEDED(persist->Load(file.c_str(), STGM_READ))) {
    char text[MAX_PATH] = {};
    link->GetPath(text, sizeof text, nullptr, SLGP_RAWPATH);
    fields.path = text;
    link->GetArguments(text, sizeof text);
    fields.arguments = text;
    link->GetWorkingDirectory(text, sizeof text);
    fields.folder = text;
  }
  if (persist) persist->Release();
  link->Release();
  return fields;
}

// Each byte is widened by itself, which is right for ASCII names only. The accented name in the
// code page test goes through MultiByteToWideChar for that reason.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The show command as the shortcut file stores it (the shell may read back another).
int StoredShowCommand(const std::string& file) {
  // The value is read from the header, low byte first: bytes 02 00 give 2, which is
  // SW_SHOWMINIMIZED. The casts keep a byte above 127 from turning negative. A file shorter than
  // 64 bytes does not hold the whole four-byte field and gives -1, which is no show command.
  const std::string bytes = Bytes(file);
  if (bytes.size() < 64) return -1;
  return static_cast<unsigned char>(bytes[60]) | static_cast<unsigned char>(bytes[61]) << 8;
}

TEST_F(InfoShellTest, CreateShortCutWritesAMinimisedShortcut) {
  const std::string target = ProgramFolder() + "\\launch_recorder.exe";
  // Not a Lingo literal, so it arrives as the string it is.
  const std::string arguments = "one \"two three\"";
  // The arguments are target, parameters, working folder and shortcut file. Here 1 means success
  // and 0 failure, the reverse of the copy and delete methods, where 0 is success.
  EXPECT_EQ(Call("CreateShortCut", {Lit(target), arguments, Lit(temp_.Path()), Lit(In("rec.lnk"))}), "1");
  const ShortcutFields fields = ReadShortcut(Wide(In("rec.lnk")));
  EXPECT_STRCASEEQ(fields.path.c_str(), target.c_str());
  EXPECT_EQ(fields.arguments, arguments);
  EXPECT_STRCASEEQ(fields.folder.c_str(), temp_.Path().c_str());
  EXPECT_EQ(StoredShowCommand(In("rec.lnk")), SW_SHOWMINIMIZED);

  EXPECT_EQ(CallS("CreateShortCut", {target, "", "", In("plain")}), "1") << "no extension is added";
  EXPECT_TRUE(Exists(In("plain")));
  // The folder of the shortcut is not made on the way; a missing one makes the call fail.
  EXPECT_EQ(CallS("CreateShortCut", {target, "", "", In("missing\\rec.lnk")}), "0");
}

TEST_F(InfoShellTest, CreateShortCutNamesTheFileInTheCodePageWhateverItsLength) {
  const std::string target = ProgramFolder() + "\\launch_recorder.exe";
  // "caf" e-acute in the system's code page, and a name longer than a fixed path buffer.
  const std::string accented = In("caf\xE9.lnk");
  EXPECT_EQ(CallS("CreateShortCut", {target, "", "", accented}), "1");
  // The name is converted separately and looked up with the wide call, so the check sees the name
  // really on disk and not a round trip through the same ANSI conversion.
  wchar_t wide[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, accented.c_str(), -1, wide, MAX_PATH);
  EXPECT_NE(GetFileAttributesW(wide), INVALID_FILE_ATTRIBUTES);

  const std::string longName = In(std::string(200, 'n') + "\\" + std::string(200, 'l') + ".lnk");
  ASSERT_TRUE(CreateDirectoryW(Wide("\\\\?\\" + In(std::string(200, 'n'))).c_str(), nullptr));
  EXPECT_EQ(CallS("CreateShortCut", {target, "x", "", longName}), "1");
  EXPECT_EQ(ReadShortcut(Wide(longName)).arguments, "x");
}

TEST_F(InfoShellTest, CreateShortCutWithoutComGivesNoValue) {
  std::string answer;
  // COM is set up per thread, and this new thread never does so, which shows that the plug-in does
  // not do it for its caller. The join comes before the answer is read, and it keeps the captured
  // locals alive for the thread.
  std::thread([&] { answer = CallS("CreateShortCut", {"C:\\windows\\notepad.exe", "", "", In("x.lnk")}); }).join();
  EXPECT_EQ(answer, kVoid);
  EXPECT_FALSE(Exists(In("x.lnk")));
}

// A document type and an address scheme whose open and print commands run the launch recorder.
class LaunchTest : public InfoShellTest {
 protected:
  static constexpr const char* kExtension = ".tavixrec";
  static constexpr const char* kType = "TavixRecorded.Document";
  static constexpr const char* kScheme = "tavixrec";

  void SetUp() override {
    InfoShellTest::SetUp();
    recorder_ = ProgramFolder() + "\\launch_recorder.exe";
    log_ = In("launch.log");
    // A started program inherits the environment of the process that starts it, so this has to be
    // set before the first launch. The path differs for each test because it lies in the fresh
    // temporary folder.
    SetEnvironmentVariableA("TAVIX_LAUNCH_LOG", log_.c_str());
    const std::string command = "\"" + recorder_ + "\" ";
    // The extension's default value names the document type, and the type holds the commands. The
    // first word of each command tells the recorder's line which verb ran, and the quotes around
    // %1 keep a name with spaces one argument.
    SetKey(kExtension, "", kType);
    SetKey(std::string(kType) + "\\shell\\open\\command", "", command + "open \"%1\"");
    SetKey(std::string(kType) + "\\shell\\print\\command", "", command + "print \"%1\"");
    // A value of this name, even an empty one, is what marks the key as an address scheme and not
    // a file type.
    SetKey(kScheme, "URL Protocol", "");
    SetKey(std::string(kScheme) + "\\shell\\open\\command", "", command + "address \"%1\"");
  }
  void TearDown() override {
    // The keys have subkeys, which plain RegDeleteKey would refuse to remove; SHDeleteKeyA takes
    // the whole branch. The registry outlives the test, so what is not removed here stays for
    // later programs.
    for (const char* key : {kExtension, kType, kScheme}) SHDeleteKeyA(HKEY_CLASSES_ROOT, key);
    SetEnvironmentVariableA("TAVIX_LAUNCH_LOG", nullptr);
    InfoShellTest::TearDown();
  }

  // The path may name several levels, and the missing ones are made. An empty value name sets the
  // key's default value. The stored size counts the final zero, as REG_SZ data requires.
  static void SetKey(const std::string& path, const char* name, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
  }

  // The recorder's line for the launch that call makes: arguments, folder and show command,
  // "|"-separated; "" when nothing was launched within a few seconds.
  std::string Launched(const std::function<std::string()>& call, std::string* answer) {
    // A line left by an earlier launch would otherwise end the wait at once and be taken for this
    // one.
    DeleteFileA(log_.c_str());
    *answer = call();
    // The script call can return before the launched program has written its line, so the file is
    // polled: at most 200 waits of 50 ms, ten seconds in all. A call that launches nothing costs
    // that whole time.
    for (int i = 0; i < 200 && !Exists(log_); ++i) Sleep(50);
    std::string line = Bytes(log_);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }

  std::string recorder_, log_;
};

TEST_F(LaunchTest, OpenAndPrintHandDocumentsToTheirProgram) {
  Write(In("doc.tavixrec"), "");
  std::string answer;
  const std::string folder = temp_.Path();
  // The last field is the show command that the program was started with: 5 is SW_SHOW and 0 is
  // SW_HIDE. OpenFile always shows here, while PrintFile's second argument chooses between the
  // two.
  EXPECT_EQ(Launched([&] { return CallS("OpenFile", {In("doc.tavixrec")}); }, &answer),
            "open|" + In("doc.tavixrec") + "|" + folder + "|5");
  EXPECT_EQ(answer, "1");
  EXPECT_EQ(Launched([&] { return Call("PrintFile", {Lit(In("doc.tavixrec")), "0"}); }, &answer),
            "print|" + In("doc.tavixrec") + "|" + folder + "|0");
  EXPECT_EQ(answer, "1");
  EXPECT_EQ(Launched([&] { return Call("PrintFile", {Lit(In("doc.tavixrec")), "1"}); }, &answer),
            "print|" + In("doc.tavixrec") + "|" + folder + "|5");
  EXPECT_EQ(answer, "1");
  EXPECT_STRCASEEQ(CallS("FindFileAssociation", {In("doc.tavixrec")}).c_str(), Lit(recorder_).c_str());
}

TEST_F(LaunchTest, ExecuteRunsAProgramWithItsParametersInItsFolder) {
  std::string answer;
  // The parameters are passed without Lit because they hold double quotes. The program splits them
  // itself, so "a b" arrives as one argument. The working folder is the program's own, not the
  // current one.
  EXPECT_EQ(Launched([&] { return Call("Execute", {Lit(recorder_), "exec \"a b\""}); }, &answer),
            "exec|a b|" + ProgramFolder() + "|5");
  EXPECT_EQ(answer, "1");
}

TEST_F(LaunchTest, AddressesAndBareNamesStartInTheCurrentFolder) {
  // The address's text up to its colon is no folder to start in.
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  std::string answer;
  EXPECT_EQ(Launched([&] { return CallS("OpenURL", {"tavixrec:some\\where"}); }, &answer),
            "address|tavixrec:some\\where|" + temp_.Path() + "|5");
  EXPECT_EQ(answer, "1");
  Write(In("doc.tavixrec"), "");
  // The call gives a bare name, yet the program receives the full one, so it can find the document
  // whatever folder it starts in.
  EXPECT_EQ(Launched([&] { return CallS("OpenFile", {"doc.tavixrec"}); }, &answer),
            "open|" + In("doc.tavixrec") + "|" + temp_.Path() + "|5");
  EXPECT_EQ(answer, "1");
}

TEST_F(LaunchTest, NamesWithoutAProgramOpenNothing) {
  Write(In("doc.tavixnone"), "");
  DeleteFileA(log_.c_str());
  // Two different reasons to open nothing: the first file exists but its extension has no program,
  // the second has a registered extension but does not exist.
  for (const std::string& name : {In("doc.tavixnone"), In("missing.tavixrec")}) {
    EXPECT_EQ(CallS("OpenFile", {name}), "0") << name;
    EXPECT_EQ(CallS("FindFileAssociation", {name}), Lit("")) << name;
  }
  EXPECT_EQ(CallS("Execute", {In("missing.exe"), ""}), "0");
  // A launch would show up only some time after the call, so the log is looked for after a pause.
  // Checked at once, its absence would prove nothing.
  Sleep(500);
  EXPECT_FALSE(Exists(log_)) << "something was launched";
  EXPECT_EQ(Answered(), 0u);
}

TEST_F(InfoShellTest, FileDirPropertiesAnswersNothingAndShowsNoError) {
  Write(In("f.txt"), "x");
  EXPECT_EQ(CallS("FileDirProperties", {In("f.txt")}), kVoid);
  // An error box about the missing file would be caught by the loop below, since a dialog's
  // caption must name f.txt. Taking the dialogs there also keeps TearDown from failing the test
  // over a property sheet.
  EXPECT_EQ(CallS("FileDirProperties", {In("missing.txt")}), kVoid);
  // Wine has no sheet to show; where the system shows one, it stays open after the call and the
  // watcher closes it.
  for (const auto& sheet : watcher_.TakeUnexpected()) EXPECT_NE(sheet.caption.find("f.txt"), std::string::npos);
}

TEST_F(InfoShellTest, MsgBoxGivesTheButtonThatClosedIt) {
  struct Case {
    int type, button;
  };
  // OK; OK/Cancel; Abort/Retry/Ignore; Yes/No; Retry/Cancel.
  const Case cases[] = {{0, IDOK}, {1, IDCANCEL}, {2, IDIGNORE}, {4, IDNO}, {5, IDRETRY}};
  // The button pressed has to be one that the box of that type has. The method answers with the
  // button's system number, so type 4 closed with No gives "7".
  for (const auto& c : cases) {
    watcher_.Expect(DialogWatcher::Press(c.button));
    EXPECT_EQ(Call("MsgBox", {Lit("The title"), Lit("The text"), std::to_string(c.type)}), std::to_string(c.button))
        << c.type;
    const auto seen = watcher_.TakeAnswered();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "The title");
    EXPECT_NE(seen[0].Joined().find("The text\n"), std::string::npos) << seen[0].Joined();
  }
}

TEST_F(InfoShellTest, ChooseDirectoryGivesThePickedFolder) {
  MakeFolder("picked");
  watcher_.Expect(DialogWatcher::SelectFolderAndOK(In("picked")));
  EXPECT_EQ(CallS("ChooseDirectory", {"Where to?"}), Lit(In("picked")));
  const auto seen = watcher_.TakeAnswered();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].Joined().find("Where to?\n"), std::string::npos) << seen[0].Joined();

  watcher_.Expect(DialogWatcher::Press(IDCANCEL));
  // Cancelling gives an empty string and not void, so a script can treat the answer as text either
  // way.
  EXPECT_EQ(CallS("ChooseDirectory", {"Where to?"}), Lit(""));
  EXPECT_EQ(Answered(), 1u);
}

// The file dialog's file-name box and file-type list.
constexpr int kFileNameBox = 0x47C;
constexpr int kFileTypeList = 0x470;

TEST_F(InfoShellTest, ChooseFileGivesThePickedFileFromTheFilters) {
  Write(In("a.txt"), "");
  struct Case {
    std::string filter;
    std::vector<std::string> types;
  };
  // The filter is a row of pairs, a label and its mask, with "|" between all parts. The list in
  // the dialog shows the labels alone, so two pairs must give exactly two entries, and a single
  // pair must leave no stray entry after it.
  const Case cases[] = {
      {"Text|*.txt", {"Text"}},
      {"Text|*.txt|Everything|*.*", {"Text", "Everything"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> types;
    // The watcher fills types through the pointer while the dialog is up, so the vector has to
    // outlive the call. It is read after CallS has returned. The typed a.txt is a bare name,
    // completed from the folder that the call passed.
    watcher_.Expect(DialogWatcher::ReadComboThen(kFileTypeList, &types,
                                                 DialogWatcher::TypeAndPress(kFileNameBox, "a.txt", IDOK)));
    EXPECT_EQ(CallS("ChooseFile", {temp_.Path(), c.filter}), Lit(In("a.txt"))) << c.filter;
    EXPECT_EQ(types, c.types) << c.filter;
    EXPECT_EQ(Answered(), 1u);
  }
  watcher_.Expect(DialogWatcher::Press(IDCANCEL));
  EXPECT_EQ(CallS("ChooseFile", {temp_.Path(), "Text|*.txt"}), Lit(""));
  EXPECT_EQ(Answered(), 1u);
}

// Names from just at the system's path length (with their final zero) to far beyond it: the
// lengths at which the shell's own calls overflowed their buffers.
constexpr size_t kLongLengths[] = {MAX_PATH - 1, 280, 600, 1000, 1500, 100000};

// The length is that of the whole name, start included: a start of 30 characters and a length of
// 259 add 229. The start must not be longer than the length, or the unsigned subtraction wraps
// round.
std::string NameOfLength(const std::string& start, size_t length) {
  return start + std::string(length - start.size(), 'n');
}

TEST_F(InfoShellTest, NamesTooLongForTheShellAreRefusedBeforeItSeesThem) {
  MakeTree("src");
  Write(In("doc.txt"), "d");
  for (const size_t length : kLongLengths) {
    SCOPED_TRACE(length);
    const std::string name = NameOfLength(In("n"), length);
    // 129 is the shell's own number for a name that is too long, DE_FILENAMETOOLONG. Every length
    // must give it, from the first that no longer fits up to 100000 characters.
    EXPECT_EQ(Call("DeleteFileDir", {Lit(name), "0"}), "129");
    EXPECT_EQ(CallS("FileDirToTrash", {name}), "129");
    EXPECT_EQ(CallS("CopyDirectory", {In("src"), name}), "129");
    EXPECT_EQ(CallS("CopyDirectoryWithProgress", {In("src"), name}), "129");
    EXPECT_EQ(Call("CopyDirContent", {Lit(In("src")), Lit("*.*"), "0", Lit(name), "0"}), "129");
    EXPECT_EQ(CallS("CopyDirectory", {name, In("dest")}), kVoid) << "no folder of that name";
    EXPECT_EQ(CallS("CopyDirectoryWithProgress", {name, In("dest")}), "-1");
    EXPECT_EQ(Call("CopyDirContent", {Lit(name), Lit("*.*"), "0", Lit(In("dest")), "0"}), "-1");
    EXPECT_EQ(CallS("OpenFile", {name}), "0");
    EXPECT_EQ(CallS("OpenURL", {"tavixrec:" + name}), "0");
    EXPECT_EQ(Call("PrintFile", {Lit(name), "0"}), "0");
    EXPECT_EQ(CallS("Execute", {name, ""}), "0");
    EXPECT_EQ(CallS("FindFileAssociation", {name}), Lit(""));
    EXPECT_EQ(CallS("FileDirProperties", {name}), kVoid);
    // A shortcut's target and working folder are held to the limit, while the shortcut file itself
    // may have a longer name, as an earlier test shows.
    EXPECT_EQ(CallS("CreateShortCut", {name, "", "", In("target.lnk")}), "0");
    EXPECT_EQ(CallS("CreateShortCut", {In("doc.txt"), "", name, In("folder.lnk")}), "0");
  }
  // Parameters and shortcut arguments name nothing; the system takes them at any length.
  EXPECT_EQ(CallS("Execute", {In("missing.exe"), std::string(100000, 'p')}), "0");
  EXPECT_EQ(CallS("CreateShortCut", {In("doc.txt"), std::string(100000, 'a'), "", In("arguments.lnk")}), "1");
  EXPECT_FALSE(Exists(In("dest")));
  EXPECT_FALSE(Exists(In("target.lnk")));
  EXPECT_FALSE(Exists(In("folder.lnk")));
  EXPECT_EQ(Bytes(In("src\\a.txt")), "a");
  EXPECT_EQ(Answered(), 0u);
}

TEST_F(InfoShellTest, ARelativeNameIsMeasuredAtItsFullLength) {
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  // The longest full name the shell takes, and one more character.
  const std::string fits = NameOfLength(In("f"), MAX_PATH - 2).substr(temp_.Path().size() + 1);
  // Both names are built at full length, 258 and 259 characters, and then cut back to the part
  // after the temporary folder. The relative texts are well below the limit, so the refusal of one
  // shows that the full name is what counts.
  const std::string over = NameOfLength(In("o"), MAX_PATH - 1).substr(temp_.Path().size() + 1);
  Write(In(fits), "f");
  Write(In(over), "o");
  EXPECT_EQ(Call("DeleteFileDir", {Lit(over), "0"}), "129");
  EXPECT_TRUE(Exists(In(over)));
  EXPECT_EQ(Call("DeleteFileDir", {Lit(fits), "0"}), "0");
  EXPECT_FALSE(Exists(In(fits)));
}

// A copy's destination and the shell's error number that refuses it.
struct RefusedDestination {
  std::string dest, result;
};

TEST_F(InfoShellTest, ACopyThatWouldDoNothingIsAFailure) {
  MakeTree("src");
  Write(In("file.txt"), "f");
  // 118 means that the destination is the source or lies below it. The temporary folder gives 113
  // because the copy would go there under its own name and land on src itself. 126 is a
  // destination that is a file. 124 is a name that cannot be one: a wildcard, a device or nothing.
  const RefusedDestination cases[] = {
      {In("src"), "118"},        {In("src\\s"), "118"},    {In("src\\new"), "118"}, {temp_.Path(), "113"},
      {In("file.txt"), "126"},   {In("d*"), "124"},        {In("d?"), "124"},       {In("NUL"), "124"},
      {In("new\\COM1"), "124"}, {"", "124"},
  };
  for (const char* method : {"CopyDirectory", "CopyDirectoryWithProgress"})
    for (const auto& c : cases) EXPECT_EQ(CallS(method, {In("src"), c.dest}), c.result) << method << " to " << c.dest;
  EXPECT_EQ(Bytes(In("file.txt")), "f");
  EXPECT_FALSE(Exists(In("src\\new")));
  EXPECT_FALSE(Exists(In("src\\src")));
  EXPECT_FALSE(Exists(In("new")));
  EXPECT_EQ(Answered(), 0u);
}

TEST_F(InfoShellTest, CopyDirContentRefusesADestinationItCannotCopyInto) {
  MakeTree("src");
  Write(In("file.txt"), "f");
  // Here src itself gives 113 and not 118: its content would be copied onto itself, a.txt onto
  // a.txt. A folder below src would have to receive the subfolder that holds it, hence 118.
  const RefusedDestination cases[] = {
      {In("src"), "113"},  {In("src\\s"), "118"}, {In("src\\s\\t\\new"), "118"}, {In("file.txt"), "126"},
      {In("d*"), "124"},   {In("NUL"), "124"},    {"", "124"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Call("CopyDirContent", {Lit(In("src")), Lit("*.*"), "0", Lit(c.dest), "0"}), c.result) << c.dest;
  EXPECT_EQ(Bytes(In("file.txt")), "f");
  EXPECT_FALSE(Exists(In("src\\s\\a.txt")));
  EXPECT_FALSE(Exists(In("src\\s\\t\\new")));
}

TEST_F(InfoShellTest, CopyDirContentCopiesIntoTheDestinationWhateverTheNumberOfItems) {
  MakeFolder("one file");
  Write(In("one file\\a.txt"), "a");
  MakeFolder("one folder");
  MakeFolder("one folder\\s");
  Write(In("one folder\\s\\c.txt"), "c");
  MakeFolder("two");
  Write(In("two\\a.txt"), "a");
  MakeFolder("two\\s");
  Write(In("two\\s\\c.txt"), "c");
  // Single items are the delicate case, because a lone folder copied to a name that does not exist
  // becomes that name. Copied that way, s would arrive as dest\c.txt; the test demands
  // dest\s\c.txt, the same layout as with two items.
  const struct {
    std::string source;
    std::vector<std::pair<std::string, std::string>> copied;
  } cases[] = {
      {"one file", {{"a.txt", "a"}}},
      {"one folder", {{"s\\c.txt", "c"}}},
      {"two", {{"a.txt", "a"}, {"s\\c.txt", "c"}}},
  };
  for (const auto& c : cases) {
    for (const bool existing : {false, true}) {
      // A missing destination is made, the folders above it too.
      const std::string dest = In(c.source + (existing ? " there" : " new\\deeper"));
      if (existing) MakeFolder(c.source + " there");
      EXPECT_EQ(Call("CopyDirContent", {Lit(In(c.source)), Lit("*.txt"), "0", Lit(dest), "0"}), "0") << dest;
      for (const auto& [file, bytes] : c.copied) EXPECT_EQ(Bytes(dest + "\\" + file), bytes) << dest << "\\" << file;
    }
  }
  Write(In("file.txt"), "f");
  // A lone file copied onto an existing file is something the shell could do by replacing it. The
  // method treats its destination as a folder, so it must refuse.
  EXPECT_EQ(Call("CopyDirContent", {Lit(In("one file")), Lit("*.txt"), "0", Lit(In("file.txt")), "0"}), "126");
  EXPECT_EQ(Bytes(In("file.txt")), "f") << "a destination that is a file stays as it was";
}

TEST_F(InfoShellTest, CreateShortCutToADeviceWritesNothingAndSaysSo) {
  const std::string target = ProgramFolder() + "\\launch_recorder.exe";
  // Writing to a device can succeed with nothing stored, so success could be reported for a
  // shortcut that does not exist. An extension or a folder in front does not make these ordinary
  // names. The last one is a folder, which cannot become the shortcut file either.
  for (const std::string& name : {std::string("NUL"), In("COM1.lnk"), In("nul.lnk"), In("CON"), temp_.Path()})
    EXPECT_EQ(CallS("CreateShortCut", {target, "", "", name}), "0") << name;
}

TEST_F(InfoShellTest, ChooseFileStartsWhereTheSystemChoosesForNoFolder) {
  Write(In("a.txt"), "");
  const std::string folders[] = {"NUL", "CON", "COM1", "AUX", "S:\\x\\NUL", In("missing"), In("a.txt"),
                                 NameOfLength(In("n"), 100000)};
  // A start folder that cannot be used must not keep the dialog from opening: each name brings
  // exactly one, which is then cancelled. The messages cut the name to 40 characters because one
  // of them has 100000.
  for (const auto& folder : folders) {
    watcher_.Expect(DialogWatcher::Press(IDCANCEL));
    EXPECT_EQ(CallS("ChooseFile", {folder, "All|*.*"}), Lit("")) << folder.substr(0, 40);
    EXPECT_EQ(Answered(), 1u) << folder.substr(0, 40);
  }
  // Texts that name nothing: a long filter and a long title.
  watcher_.Expect(DialogWatcher::Press(IDCANCEL));
  EXPECT_EQ(CallS("ChooseFile", {temp_.Path(), "All|" + std::string(100000, '*')}), Lit(""));
  watcher_.Expect(DialogWatcher::Press(IDCANCEL));
  EXPECT_EQ(CallS("ChooseDirectory", {std::string(100000, 't')}), Lit(""));
  EXPECT_EQ(Answered(), 2u);
}

TEST_F(LaunchTest, ALongDocumentNameOpensUpToTheLimit) {
  // Wine's shell itself finds no file of a name longer than 255 characters.
  const std::string fits = NameOfLength(In("doc"), 250 - 9) + ".tavixrec";
  // The extension has 9 characters, so this name has 259 in full, the first length to be refused,
  // and the other has 250. Both files exist, so length is the only thing that can stop the second.
  const std::string over = NameOfLength(In("doc"), MAX_PATH - 1 - 9) + ".tavixrec";
  Write(fits, "");
  Write(over, "");
  std::string answer;
  EXPECT_EQ(Launched([&] { return CallS("OpenFile", {fits}); }, &answer), "open|" + fits + "|" + temp_.Path() + "|5");
  EXPECT_EQ(answer, "1");
  // The first launch has written the log, so it has to go before its absence can show that the
  // second call launched nothing.
  DeleteFileA(log_.c_str());
  EXPECT_EQ(CallS("OpenFile", {over}), "0");
  EXPECT_EQ(CallS("FindFileAssociation", {over}), Lit(""));
  EXPECT_STRCASEEQ(CallS("FindFileAssociation", {fits}).c_str(), Lit(recorder_).c_str());
  Sleep(500);
  EXPECT_FALSE(Exists(log_)) << "something was launched";
}

// A temporary folder seen as a drive of its own, so that the names of a root can be tried with
// no real drive at stake. Wine's mount manager gives it a free letter and takes it back.
class MappedDrive {
 public:
  MappedDrive() {
    const std::string unixPath = UnixName(folder_.Path());
    // Bit 0 stands for A:, so R: is bit 17. The search tries R to Y and stops at Z, which is not
    // used. With no free letter, no Unix path or a refused request, letter_ stays 0 and Ready
    // answers false.
    const DWORD present = GetLogicalDrives();
    char letter = 'R';
    while (letter < 'Z' && (present & (1u << (letter - 'A')))) ++letter;
    if (!unixPath.empty() && letter < 'Z' && Define(letter, unixPath)) letter_ = letter;
  }
  // This runs before the members are destroyed, so the letter is taken back while the folder
  // behind it is still there. A letter that was never obtained is left alone.
  ~MappedDrive() {
    if (letter_) Define(letter_, "");
  }
  // Two copies would both give back the same letter, the second perhaps after someone else had
  // taken it.
  MappedDrive(const MappedDrive&) = delete;
  MappedDrive& operator=(const MappedDrive&) = delete;

  // The drive is there and shows the folder.
  bool Ready() const {
    // Without a letter the root's text starts with a zero byte and reads as an empty name, so the
    // lookup merely fails and the answer is false.
    const DWORD attributes = GetFileAttributesA(Root().c_str());
    return letter_ && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  std::string Letter() const { return std::string(1, letter_) + ":"; }
  std::string Root() const { return Letter() + "\\"; }
  std::string File(const std::string& name) const { return Root() + name; }

 private:
  // The mount manager's drive record as Wine reads it, followed by the Unix path.
  struct UnixDrive {
    // Order and sizes are fixed by the receiver. Four 32-bit fields fill 16 bytes, the 64-bit
    // field ends at 24, and the letter and three offsets of two bytes each bring the record to 32.
    // Offsets count bytes from the start of the record.
    ULONG size, type, fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset, deviceOffset, labelOffset;
  };

  // Maps the letter to the Unix path; an empty path takes the letter back.
  static bool Define(char letter, const std::string& unixPath) {
    // The buffer holds the record, the path and its final zero: for /tmp/x that is 32 + 6 + 1 = 39
    // bytes. It starts out zeroed, so the fields not set below are 0.
    std::vector<char> record(sizeof(UnixDrive) + unixPath.size() + 1, '\0');
    auto* drive = reinterpret_cast<UnixDrive*>(record.data());
    drive->size = static_cast<ULONG>(record.size());
    // Taking a letter back uses the same request, with the type for no drive and no offset to a
    // path. Just the final zero is then copied behind the record.
    drive->type = unixPath.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_FIXED;
    drive->letter = static_cast<WCHAR>(letter);
    if (!unixPath.empty()) drive->mountPointOffset = sizeof(UnixDrive);
    std::memcpy(record.data() + sizeof(UnixDrive), unixPath.c_str(), unixPath.size() + 1);
    const HANDLE manager = CreateFileA("\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (manager == INVALID_HANDLE_VALUE) return false;
    // The access bits are part of the request's code and go with the read and write access the
    // handle was opened with. The request returns no data, so there is no output buffer.
    constexpr DWORD kDefineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
    DWORD returned = 0;
    const BOOL done = DeviceIoControl(manager, kDefineUnixDrive, record.data(), static_cast<DWORD>(record.size()),
                                      nullptr, 0, &returned, nullptr);
    CloseHandle(manager);
    return done;
  }

  TempFolder folder_;
  char letter_ = 0;
};

// The names of a whole drive or folder, tried on the tests' own drive with its root as the
// current folder: a fault there deletes only what the test put on it.
class RootNamesTest : public InfoShellTest {
 protected:
  // The base goes first because it notes the current folder before this method moves it to the
  // drive. TearDown moves it back, and drive_ is destroyed after that, so the drive is no longer
  // the current folder when its letter is given up.
  void SetUp() override {
    InfoShellTest::SetUp();
    if (!drive_.Ready()) GTEST_SKIP() << "no drive of the tests' own";
    // These two files, one in the root and one a level down, are what a copy or deletion that went
    // too far would touch; the tests look at them afterwards.
    Write(drive_.File("keep.txt"), "k");
    ASSERT_TRUE(CreateDirectoryA(drive_.File("k").c_str(), nullptr));
    Write(drive_.File("k\\keep.txt"), "k");
    ASSERT_TRUE(SetCurrentDirectoryA(drive_.Root().c_str()));
    // "\" and "." must name that drive's root and no other.
    ASSERT_STRCASEEQ(CurrentFolder().c_str(), drive_.Root().c_str());
  }

  MappedDrive drive_;
};

TEST_F(RootNamesTest, NoCopyOrDeleteTakesARootWhole) {
  const std::string root = drive_.Root();
  const std::string letter = drive_.Letter();
  // As written, relative, root-relative, and as a wildcard's folder.
  const std::string folders[] = {root, letter, "\\", ".", "...", root + "k\\.."};
  // A wildcard is refused for the folder it works in: *.txt would match a single file here, but
  // its folder is the root. These go to the delete methods alone, since the copy methods take a
  // folder.
  const std::string wildcards[] = {root + "*.*", "*", letter + "*.txt", "\\*"};
  const std::string dest = In("copy");
  for (const auto& name : folders) {
    EXPECT_EQ(CallS("CopyDirectory", {name, dest}), "116") << name;
    EXPECT_EQ(CallS("CopyDirectoryWithProgress", {name, dest}), "116") << name;
  }
  std::vector<std::string> names(std::begin(folders), std::end(folders));
  names.insert(names.end(), std::begin(wildcards), std::end(wildcards));
  for (const auto& name : names) {
    EXPECT_EQ(Call("DeleteFileDir", {Lit(name), "0"}), "116") << name;
    // Even with asking switched on, the refusal comes before a question could, so a user cannot
    // confirm such a deletion.
    EXPECT_EQ(Call("DeleteFileDir", {Lit(name), "1"}), "116") << name;
    EXPECT_EQ(CallS("FileDirToTrash", {name}), "116") << name;
  }
  EXPECT_EQ(Answered(), 0u) << "nothing to ask about";
  EXPECT_EQ(Bytes(drive_.File("keep.txt")), "k");
  EXPECT_EQ(Bytes(drive_.File("k\\keep.txt")), "k");
  EXPECT_FALSE(Exists(dest));

  // What lies below the root is no root.
  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {"k", dest}), "0");
  EXPECT_EQ(Bytes(In("copy\\keep.txt")), "k");
  EXPECT_EQ(Call("DeleteFileDir", {Lit("k"), "0"}), "0");
  EXPECT_FALSE(Exists(drive_.File("k")));
}

TEST_F(RootNamesTest, TheCurrentFolderIsNotDeletedWhole) {
  // With k as the current folder, the drive's letter without a backslash means k and no longer the
  // root. It therefore gives 16, the system's ERROR_CURRENT_DIRECTORY, where the test above gets
  // 116 for the same text.
  ASSERT_TRUE(SetCurrentDirectoryA(drive_.File("k").c_str()));
  for (const std::string& name : {std::string("."), std::string("..."), drive_.Letter(), drive_.File("k"),
                                  drive_.File("k\\"), std::string("..\\k")})
    EXPECT_EQ(Call("DeleteFileDir", {Lit(name), "0"}), "16") << name;
  EXPECT_EQ(Bytes(drive_.File("k\\keep.txt")), "k");

  // A copy of it goes under its own name; its files by a wildcard are no deletion of it.
  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {".", In("dest")}), "0");
  EXPECT_EQ(Bytes(In("dest\\keep.txt")), "k");
  // The same kind of wildcard is refused in a root. Here its folder is k, so the matching files go
  // and the folder stays.
  EXPECT_EQ(Call("DeleteFileDir", {Lit("*.txt"), "0"}), "0");
  EXPECT_FALSE(Exists(drive_.File("k\\keep.txt")));
  EXPECT_TRUE(Exists(drive_.File("k")));
  EXPECT_EQ(Answered(), 0u);
}

}  // namespace
