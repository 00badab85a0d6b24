// TavixInfo's dispatcher as Lingo reaches it.
#include "InfoScriptTest.h"
#include "ScriptSession.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

class TavixInfoTest : public HostTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixInfo.x32"); }
};

TEST_F(TavixInfoTest, SelectorsPastTheTableGiveNoValue) {
  host::ScriptSession session(*host_);
  ASSERT_TRUE(session.Ready()) << session.Error();
  EXPECT_EQ(session.Selector("FileExists"), 0);
  EXPECT_EQ(session.Selector("CopyDirContent"), 68);
  EXPECT_EQ(session.Methods().size(), 69u);
  for (int32_t selector : {69, -1, 1000, static_cast<int32_t>(0x80000000)}) {
    const auto r = session.CallSelector(selector, {"\"x\""});
    EXPECT_EQ(r.status, dx::dxrOK);
    EXPECT_EQ(r.value, "<Void>") << selector;
  }
}

TEST_F(TavixInfoTest, TheTextSymbolIsMadeAtTheFirstInstance) {
  host::ScriptSession session(*host_);
  ASSERT_TRUE(session.Ready());
  // Symbols are numbered as they are made: one the plug-in made comes before this probe's.
  const int32_t after = host_->Values().Symbol("probe-after");
  EXPECT_LT(host_->Values().Symbol("text"), after);
}


// The kind of a result as Lingo sees it, from its literal.
std::string KindOf(const std::string& literal) {
  if (literal == kVoid) return "void";
  if (literal.rfind('"', 0) == 0) return "string";
  if (literal.rfind("point(", 0) == 0) return "point";
  return literal.find('.') == std::string::npos ? "integer" : "float";
}

class TavixInfoArgumentsTest : public InfoScriptTest {};

// Every method called without its arguments, and with an integer for each of them (a text read
// as an integer's string is empty): each answers its own failure result, of its own kind.
// Left out: the modal dialogs and message box, the session's end, the writes (they would write
// the root key's unnamed value), and the cursor, screen-saver and clipboard methods, whose state
// the system suite checks at the same time.
TEST_F(TavixInfoArgumentsTest, EveryMethodAnswersMissingOrMistypedArgumentsWithItsFailureResult) {
  ASSERT_TRUE(SetCurrentDirectoryA(temp_.Path().c_str()));
  const struct {
    const char* method;
    const char* missing;  // the literal, or "=kind" where the machine decides the value
    const char* integers;
  } cases[] = {
      {"FileExists", "0", "0"},
      {"DirectoryExists", "0", "0"},
      {"FileAge", "<Void>", "<Void>"},
      {"FileSize", "-1", "-1"},
      {"RenameFile", "0", "0"},
      {"DeleteFile", "0", "0"},
      {"CopyFile", "0", "0"},
      {"CreateDirectory", "<Void>", "<Void>"},
      {"DeleteDirectory", "0", "0"},
      {"FileVersion", "\"\"", "\"\""},
      {"FileDirToTrash", "0", "0"},
      {"CopyDirectory", "<Void>", "<Void>"},
      {"OpenFile", "0", "0"},
      {"PrintFile", "0", "0"},
      {"Execute", "0", "0"},
      {"OpenURL", "0", "0"},
      {"FileDirProperties", "<Void>", "<Void>"},
      {"ListSubDir", "<Void>", "<Void>"},
      {"ListFileInDir", "\"[]\"", "\"[]\""},
      {"ExtractFileName", "\"\"", "\"\""},
      {"ExtractFilePath", "\"\"", "\"\""},
      {"ExtractFileExt", "\"\"", "\"\""},
      {"ChangeFileExt", "\"\"", "\"\""},
      {"GetOSVersion", "=string", "=string"},
      {"GetSystemFolder", "\"\"", "\"\""},
      {"GetLstDrive", "=string", "=string"},
      {"GetDriveInfo", "\"[]\"", "\"[]\""},
      {"FindFileAssociation", "\"\"", "\"\""},
      {"FontList", "=string", "=string"},
      {"ScreenSize", "=point", "=point"},
      {"RegistryReadString", "\"\"", "\"\""},
      {"RegistryReadInteger", "0", "0"},
      {"RegistryReadFloat", "0", "0"},
      {"RegistryDeleteValue", "<Void>", "<Void>"},
      {"RegistryDeleteKey", "<Void>", "<Void>"},
      {"RegistryGetSubKeys", "=string", "=string"},
      {"RegistryGetValueNames", "=string", "=string"},
      {"GetUserName", "=string", "=string"},
      {"GetComputerName", "=string", "=string"},
      {"LoadTextFile", "0", "0"},
      {"CreateFile", "0", "0"},
      {"CreateTextFile", "0", "0"},
      {"AddTextToFile", "-1", "-1"},
      {"GetDiskFreeSpace", "=float", "=float"},
      {"DeleteFileDir", "0", "0"},
      {"CopyDirectoryWithProgress", "-1", "-1"},
      {"ExtractIcon", "0", "0"},
      {"InstallFont", "0", "0"},
      {"UnInstallFont", "0", "0"},
      {"GetFileAttributes", "-1", "-1"},
      {"SetFileAttributes", "0", "0"},
      {"CopyDirContent", "-1", "-1"},
  };
  const auto expect = [](const std::string& answer, const std::string& wanted, const std::string& what) {
    if (wanted.front() == '=')
      EXPECT_EQ(KindOf(answer), wanted.substr(1)) << what << " gave " << answer;
    else
      EXPECT_EQ(answer, wanted) << what;
  };
  for (const auto& c : cases) {
    expect(Call(c.method), c.missing, std::string(c.method) + " without arguments");
    // Integers where texts are wanted; the integer and boolean arguments get 0.
    expect(Call(c.method, {"0", "0", "0", "0", "0"}), c.integers, std::string(c.method) + " with integers");
  }
  EXPECT_EQ(session_->Methods().size(), 69u);
}

}  // namespace
