// TavixInfo's shell operations, shortcuts, dialogs and message box, called as a movie calls them,
// on real files in a fresh temporary folder. A watcher answers every dialog in place of a
// person; documents, print jobs and addresses go to the tests' launch recorder; the trash is the
// scratch folder that XDG_DATA_HOME names.
#include <windows.h>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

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
#include "ShellOpen.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string CurrentFolder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}

// The folder of the test programs (and of the launch recorder).
std::string ProgramFolder() {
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
    InfoScriptTest::SetUp();
  }
  void TearDown() override {
    InfoScriptTest::TearDown();
    for (const auto& dialog : watcher_.TakeUnexpected())
      ADD_FAILURE() << "unexpected dialog \"" << dialog.caption << "\":\n" << dialog.Joined();
    EXPECT_EQ(watcher_.Pending(), 0u) << "an expected dialog never came";
    if (comReady_) CoUninitialize();
  }

  // The dialogs answered since the last look.
  size_t Answered() { return watcher_.TakeAnswered().size(); }

  // a.txt, b.doc and s\c.txt, s\t\d.txt below folder.
  void MakeTree(const std::string& folder) {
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
  for (const auto& c : cases) {
    const auto request = tavix::MakeShellFileRequest(tavix::ShellOperation::Copy, {"C:\\a"}, "C:\\b", c.showProgress,
                                                     c.noConfirmation, c.permanent);
    EXPECT_EQ(request.flags, c.flags) << c.showProgress << c.noConfirmation << c.permanent;
  }
  TempFolder temp;
  const std::string cwd = CurrentFolder();
  ASSERT_TRUE(SetCurrentDirectoryA(temp.Path().c_str()));
  const auto request =
      tavix::MakeShellFileRequest(tavix::ShellOperation::Delete, {"x.txt", "C:\\y\\*.log"}, "", false, false, false);
  SetCurrentDirectoryA(cwd.c_str());
  EXPECT_EQ(request.operation, tavix::ShellOperation::Delete);
  EXPECT_EQ(request.from, temp.File("x.txt") + '\0' + "C:\\y\\*.log" + '\0' + '\0');
  EXPECT_EQ(request.to, std::string(2, '\0'));
}

TEST(ShellOpenTest, OnlyAnExistingFolderIsAWorkingFolder) {
  TempFolder temp;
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
    std::string folder = std::string("Z:") + data;
    for (char& c : folder) c = c == '/' ? '\\' : c;
    CreateDirectoryA(folder.c_str(), nullptr);  // without it the shell deletes for good
    trash_ = folder + "\\Trash";
    name_ = "trashed-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    InfoShellTest::SetUp();
  }
  void TearDown() override {
    if (!trash_.empty()) {
      SHFILEOPSTRUCTA remove{};
      remove.wFunc = FO_DELETE;
      const std::string from = Trashed() + '\0' + trash_ + "\\info\\" + name_ + ".trashinfo" + '\0';
      remove.pFrom = from.c_str();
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
  watcher_.Expect(DialogWatcher::Press(IDNO));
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
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  watcher_.Expect(DialogWatcher::Press(IDYES));
  EXPECT_EQ(CallS("FileDirToTrash", {name_}), "0");
  EXPECT_FALSE(Exists(In(name_)));
  EXPECT_EQ(Bytes(Trashed() + "\\f.txt"), "f");
}

TEST_F(TrashTest, DeleteFileDirDeletesForGoodAskingOnlyWhenTold) {
  Write(In(name_), "x");
  EXPECT_EQ(Call("DeleteFileDir", {Lit(In(name_)), "0"}), "0");
  EXPECT_EQ(Answered(), 0u);
  EXPECT_FALSE(Exists(In(name_)));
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
  EXPECT_NE(Call("DeleteFileDir", {Lit(In("missing")), "0"}), "0");
  EXPECT_EQ(Call("DeleteFileDir", {Lit(""), "0"}), "0");
}

TEST_F(InfoShellTest, CopyDirectoryCopiesTheFolderWhole) {
  MakeTree("src");
  EXPECT_EQ(CallS("CopyDirectory", {In("missing"), In("dest")}), kVoid);
  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {In("missing"), In("dest")}), "-1");
  EXPECT_EQ(CallS("CopyDirectory", {In("src\\a.txt"), In("dest")}), kVoid) << "a file is no folder";
  EXPECT_FALSE(Exists(In("dest")));

  // A new destination becomes the copy; into an existing one the folder is copied by its name.
  EXPECT_EQ(CallS("CopyDirectory", {In("src"), In("dest")}), "0");
  EXPECT_EQ(Bytes(In("dest\\s\\t\\d.txt")), "d");
  EXPECT_EQ(CallS("CopyDirectoryWithProgress", {In("src"), In("dest")}), "0");
  EXPECT_EQ(Bytes(In("dest\\src\\b.doc")), "b");
  EXPECT_EQ(Answered(), 0u);
}

TEST_F(InfoShellTest, OnlyCopyDirectoryAsksBeforeReplacingFiles) {
  MakeTree("src");
  MakeFolder("dest");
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
  for (const char* withSubfolders : {"0", "1"}) {
    const std::string dest = In(std::string("dest") + withSubfolders);
    MakeFolder(std::string("dest") + withSubfolders);
    EXPECT_EQ(Call("CopyDirContent", {Lit(In("src")), Lit("*.txt"), withSubfolders, Lit(dest), "0"}), "0");
    EXPECT_EQ(Bytes(dest + "\\a.txt"), "a");
    EXPECT_FALSE(Exists(dest + "\\b.doc"));
    EXPECT_EQ(Bytes(dest + "\\s\\c.txt"), "c") << "subfolders go whole, whatever the mask";
    EXPECT_EQ(Bytes(dest + "\\s\\t\\d.txt"), "d");
  }
  EXPECT_STRCASEEQ(CurrentFolder().c_str(), In("src").c_str()) << "the current folder stays at the source";
  EXPECT_EQ(Answered(), 0u);

  MakeFolder("empty");
  Write(In("empty\\x.doc"), "");
  EXPECT_EQ(Call("CopyDirContent", {Lit(In("empty")), Lit("*.txt"), "1", Lit(In("dest2")), "1"}), "0");
  EXPECT_FALSE(Exists(In("dest2")));
  EXPECT_EQ(Call("CopyDirContent", {Lit(In("missing")), Lit("*.*"), "1", Lit(In("dest3")), "0"}), "-1");
}

TEST_F(InfoShellTest, CopyDirContentWithRelativeNames) {
  MakeTree("src");
  MakeFolder("dest");
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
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

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The show command as the shortcut file stores it (the shell may read back another).
int StoredShowCommand(const std::string& file) {
  const std::string bytes = Bytes(file);
  if (bytes.size() < 64) return -1;
  return static_cast<unsigned char>(bytes[60]) | static_cast<unsigned char>(bytes[61]) << 8;
}

TEST_F(InfoShellTest, CreateShortCutWritesAMinimisedShortcut) {
  const std::string target = ProgramFolder() + "\\launch_recorder.exe";
  // Not a Lingo literal, so it arrives as the string it is.
  const std::string arguments = "one \"two three\"";
  EXPECT_EQ(Call("CreateShortCut", {Lit(target), arguments, Lit(temp_.Path()), Lit(In("rec.lnk"))}), "1");
  const ShortcutFields fields = ReadShortcut(Wide(In("rec.lnk")));
  EXPECT_STRCASEEQ(fields.path.c_str(), target.c_str());
  EXPECT_EQ(fields.arguments, arguments);
  EXPECT_STRCASEEQ(fields.folder.c_str(), temp_.Path().c_str());
  EXPECT_EQ(StoredShowCommand(In("rec.lnk")), SW_SHOWMINIMIZED);

  EXPECT_EQ(CallS("CreateShortCut", {target, "", "", In("plain")}), "1") << "no extension is added";
  EXPECT_TRUE(Exists(In("plain")));
  EXPECT_EQ(CallS("CreateShortCut", {target, "", "", In("missing\\rec.lnk")}), "0");
}

TEST_F(InfoShellTest, CreateShortCutNamesTheFileInTheCodePageWhateverItsLength) {
  const std::string target = ProgramFolder() + "\\launch_recorder.exe";
  // "caf" e-acute in the system's code page, and a name longer than a fixed path buffer.
  const std::string accented = In("caf\xE9.lnk");
  EXPECT_EQ(CallS("CreateShortCut", {target, "", "", accented}), "1");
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
    SetEnvironmentVariableA("TAVIX_LAUNCH_LOG", log_.c_str());
    const std::string command = "\"" + recorder_ + "\" ";
    SetKey(kExtension, "", kType);
    SetKey(std::string(kType) + "\\shell\\open\\command", "", command + "open \"%1\"");
    SetKey(std::string(kType) + "\\shell\\print\\command", "", command + "print \"%1\"");
    SetKey(kScheme, "URL Protocol", "");
    SetKey(std::string(kScheme) + "\\shell\\open\\command", "", command + "address \"%1\"");
  }
  void TearDown() override {
    for (const char* key : {kExtension, kType, kScheme}) SHDeleteKeyA(HKEY_CLASSES_ROOT, key);
    SetEnvironmentVariableA("TAVIX_LAUNCH_LOG", nullptr);
    InfoShellTest::TearDown();
  }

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
    DeleteFileA(log_.c_str());
    *answer = call();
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
  EXPECT_EQ(Launched([&] { return CallS("OpenFile", {"doc.tavixrec"}); }, &answer),
            "open|" + In("doc.tavixrec") + "|" + temp_.Path() + "|5");
  EXPECT_EQ(answer, "1");
}

TEST_F(LaunchTest, NamesWithoutAProgramOpenNothing) {
  Write(In("doc.tavixnone"), "");
  DeleteFileA(log_.c_str());
  for (const std::string& name : {In("doc.tavixnone"), In("missing.tavixrec")}) {
    EXPECT_EQ(CallS("OpenFile", {name}), "0") << name;
    EXPECT_EQ(CallS("FindFileAssociation", {name}), Lit("")) << name;
  }
  EXPECT_EQ(CallS("Execute", {In("missing.exe"), ""}), "0");
  Sleep(500);
  EXPECT_FALSE(Exists(log_)) << "something was launched";
  EXPECT_EQ(Answered(), 0u);
}

TEST_F(InfoShellTest, FileDirPropertiesAnswersNothingAndShowsNoError) {
  Write(In("f.txt"), "x");
  EXPECT_EQ(CallS("FileDirProperties", {In("f.txt")}), kVoid);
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
  const Case cases[] = {
      {"Text|*.txt", {"Text"}},
      {"Text|*.txt|Everything|*.*", {"Text", "Everything"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> types;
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

}  // namespace
