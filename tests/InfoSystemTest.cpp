// TavixInfo's system, cursor, clipboard and power methods against the system's own answers.
// What a test changes of the session (cursor, clipboard, screen saver) it puts back; the session
// is never ended: the plug-in's call that would end it reaches a recorder.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ImportPatch.h"
#include "InfoSession.h"

using namespace testing_support;

namespace {

const std::string kVoid = "<Void>";

std::string Point(long x, long y) { return "point(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The cursor's place, confinement, display counter and shape, put back at the end.
class CursorKeeper {
 public:
  CursorKeeper() : shape_(GetCursor()), count_(DisplayCount()) {
    GetCursorPos(&position_);
    GetClipCursor(&clip_);
  }
  ~CursorKeeper() {
    SetCursor(shape_);
    while (DisplayCount() < count_) ShowCursor(TRUE);
    while (DisplayCount() > count_) ShowCursor(FALSE);
    ClipCursor(&clip_);
    SetCursorPos(position_.x, position_.y);
  }
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

  static int DisplayCount() {
    const int count = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    return count;
  }

 private:
  HCURSOR shape_;
  int count_;
  POINT position_{};
  RECT clip_{};
};

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(data))) {
      text.assign(p, strnlen(p, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Puts bytes on the clipboard as text, exactly as given (no zero byte added); none empties it.
void PutClipboardBytes(const std::string* bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  if (bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes->size());
    std::memcpy(GlobalLock(block), bytes->data(), bytes->size());
    GlobalUnlock(block);
    EXPECT_TRUE(SetClipboardData(CF_TEXT, block));
  }
  CloseClipboard();
}

// The clipboard's text, put back at the end (or the clipboard emptied, when it held none).
class ClipboardKeeper {
 public:
  ClipboardKeeper() : hadText_(IsClipboardFormatAvailable(CF_TEXT)), text_(ClipboardText()) {}
  ~ClipboardKeeper() {
    const std::string text = text_ + '\0';
    PutClipboardBytes(hadText_ ? &text : nullptr);
  }
  ClipboardKeeper(const ClipboardKeeper&) = delete;
  ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

 private:
  bool hadText_;
  std::string text_;
};

bool ScreenSaverActive() {
  BOOL active = FALSE;
  SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
  return active != FALSE;
}

// A 32 by 32 cursor file of one bit per pixel: a black square on a clear field.
std::string CursorFileBytes() {
  const int size = 32, rowBytes = 4;
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = size;
  header.biHeight = 2 * size;  // the colour rows, then the mask rows
  header.biPlanes = 1;
  header.biBitCount = 1;
  std::string image(reinterpret_cast<const char*>(&header), sizeof header);
  const RGBQUAD colours[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  image.append(reinterpret_cast<const char*>(colours), sizeof colours);
  image.append(size * rowBytes, '\0');  // black
  for (int row = 0; row < size; ++row) image.append(rowBytes, row >= 8 && row < 24 ? '\x00' : '\xFF');
  std::string file;
  const WORD dir[3] = {0, 2, 1};  // reserved, cursor, one image
  file.append(reinterpret_cast<const char*>(dir), sizeof dir);
  const BYTE entry[4] = {size, size, 0, 0};
  file.append(reinterpret_cast<const char*>(entry), sizeof entry);
  const WORD hotspot[2] = {16, 16};
  file.append(reinterpret_cast<const char*>(hotspot), sizeof hotspot);
  const DWORD place[2] = {static_cast<DWORD>(image.size()), 22};
  file.append(reinterpret_cast<const char*>(place), sizeof place);
  return file + image;
}

bool IsLiveCursor(HCURSOR cursor) {
  ICONINFO info{};
  if (!GetIconInfo(cursor, &info)) return false;
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return true;
}

// What the plug-in asked of ExitWindowsEx, and what the stand-in answers.
struct ExitWindowsRecord {
  int calls = 0;
  UINT flags = 0;
  DWORD reason = 0;
  BOOL answer = FALSE;
} gExitWindows;

BOOL WINAPI RecordExitWindows(UINT flags, DWORD reason) {
  ++gExitWindows.calls;
  gExitWindows.flags = flags;
  gExitWindows.reason = reason;
  return gExitWindows.answer;
}

// What the plug-in asked of ClipCursor.
struct ClipCursorRecord {
  int calls = 0;
  std::string rect;
} gClip;

BOOL WINAPI RecordClipCursor(const RECT* rect) {
  ++gClip.calls;
  gClip.rect = rect ? std::to_string(rect->left) + "," + std::to_string(rect->top) + "," +
                          std::to_string(rect->right) + "," + std::to_string(rect->bottom)
                    : "free";
  return TRUE;
}

// What the plug-in's clipboard calls met, with stand-ins for the system's failures.
struct ClipboardTrace {
  HANDLE offered = nullptr;
  std::vector<HGLOBAL> freed;
  HGLOBAL given = nullptr;  // what GetClipboardData gives
} gClipboard;

HANDLE WINAPI RefuseClipboardData(UINT, HANDLE data) {
  gClipboard.offered = data;
  return nullptr;
}
HGLOBAL WINAPI RecordGlobalFree(HGLOBAL block) {
  gClipboard.freed.push_back(block);
  return GlobalFree(block);
}
HGLOBAL WINAPI RefuseGlobalAlloc(UINT, SIZE_T) { return nullptr; }
HANDLE WINAPI GiveClipboardData(UINT) { return gClipboard.given; }

// Nobody holds the clipboard open: a window of this thread can open it.
bool ClipboardIsClosed() {
  HWND window = CreateWindowExA(0, "STATIC", "probe", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const bool opened = OpenClipboard(window) != FALSE;
  if (opened) CloseClipboard();
  DestroyWindow(window);
  return opened;
}

// Wine tells a program the system version set for its file name: dxhost under a name of its own,
// given a version, then removed with its setting.
class DxhostAsVersion {
 public:
  DxhostAsVersion(const TempFolder& temp, const char* version)
      : name_("tavixver" + std::to_string(GetCurrentProcessId()) + ".exe"),
        key_("Software\\Wine\\AppDefaults\\" + name_),
        exe_(temp.File(name_)) {
    // dxhost lies beside the test programs, one folder over from the plug-ins.
    CopyFileA(PluginPath("..\\bin\\dxhost.exe").c_str(), exe_.c_str(), FALSE);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
      RegSetValueExA(key, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), std::strlen(version) + 1);
      RegCloseKey(key);
    }
  }
  ~DxhostAsVersion() {
    RegDeleteKeyA(HKEY_CURRENT_USER, key_.c_str());
    DeleteFileA(exe_.c_str());
  }
  DxhostAsVersion(const DxhostAsVersion&) = delete;
  DxhostAsVersion& operator=(const DxhostAsVersion&) = delete;

  // What "dxhost call" prints.
  std::string Call(const std::string& calls) const {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0)) return "(no pipe)";
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = write;
    start.hStdError = write;
    PROCESS_INFORMATION process{};
    std::string line = "\"" + exe_ + "\" call \"" + PluginPath("TavixInfo.x32") + "\" --exact " + calls;
    const BOOL started =
        CreateProcessA(exe_.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
    CloseHandle(write);
    std::string out;
    char buffer[512];
    for (DWORD n = 0; started && ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0;) out.append(buffer, n);
    CloseHandle(read);
    if (!started) return "(not started)";
    WaitForSingleObject(process.hProcess, 30000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return out;
  }

 private:
  std::string name_;
  std::string key_;
  std::string exe_;
};

class InfoSystemTest : public InfoSessionTest {
 protected:
  TempFolder temp_;
};

TEST_F(InfoSystemTest, VersionScreenAndNamesAreTheSystemsOwn) {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  ASSERT_TRUE(GetVersionExA(&v));
  ASSERT_EQ(v.dwPlatformId, DWORD{VER_PLATFORM_WIN32_NT});
  const std::string name = v.dwMajorVersion < 5 ? "Windows NT" : "Windows XP";
  EXPECT_EQ(Call("GetOSVersion"), Lit("[" + name + "," + std::to_string(v.dwMajorVersion) + "," +
                                      std::to_string(v.dwMinorVersion) + "," + std::to_string(v.dwBuildNumber) +
                                      "," + v.szCSDVersion + "]"));
  EXPECT_EQ(Call("ScreenSize"), Point(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));

  char user[261] = {}, computer[261] = {};
  DWORD size = 260;
  ASSERT_TRUE(GetUserNameA(user, &size));
  size = 260;
  ASSERT_TRUE(GetComputerNameA(computer, &size));
  EXPECT_EQ(Call("GetUserName"), Lit(user));
  EXPECT_EQ(Call("GetComputerName"), Lit(computer));
  EXPECT_NE(std::string(user), "");
}

TEST_F(InfoSystemTest, OlderSystemsAreNamedByTheirPlatformAndVersion) {
  struct Case {
    const char* version;
    std::string text;
  };
  const Case cases[] = {
      {"winxp", "[Windows XP,5,1,2600,Service Pack 3]"},
      {"nt40", "[Windows NT,4,0,1381,Service Pack 6a]"},
      // The build number field holds the version in its upper half.
      {"win95", "[Windows 95,4,0,67109814,]"},
  };
  for (const auto& c : cases) {
    DxhostAsVersion dxhost(temp_, c.version);
    const std::string out = dxhost.Call("GetOSVersion , GetDiskFreeSpace C:\\");
    const size_t end = out.find_first_of("\r\n");
    EXPECT_EQ(out.substr(0, end), Lit(c.text)) << c.version;
    // Such builds are all asked for the disk's free space.
    const size_t space = out.find_first_not_of("\r\n", end);
    ASSERT_NE(space, std::string::npos) << c.version << ": " << out;
    EXPECT_NE(out.compare(space, 4, "0.0\r"), 0) << c.version << ": " << out;
    EXPECT_NE(out.find('.', space), std::string::npos) << c.version << ": " << out;
  }
}

TEST_F(InfoSystemTest, DiskFreeSpaceIsAFloatOfTheBytesFreeToTheUser) {
  ULARGE_INTEGER available{}, total{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceExA(temp_.Path().c_str(), &available, &total, &free));
  const std::string answer = Call("GetDiskFreeSpace", {Lit(temp_.Path())});
  ASSERT_NE(answer.find('.'), std::string::npos) << answer;
  // Other programs may write meanwhile.
  EXPECT_NEAR(std::strtod(answer.c_str(), nullptr), static_cast<double>(available.QuadPart), 64.0 * 1024 * 1024);

  const DWORD drives = GetLogicalDrives();
  char missing = 'Q';
  while (drives & (1u << (missing - 'A'))) ++missing;
  EXPECT_EQ(Call("GetDiskFreeSpace", {Lit(std::string(1, missing) + ":\\")}), "0.0");
}

TEST_F(InfoSystemTest, CursorMovesToAPointOrToTwoIntegers) {
  CursorKeeper keep;
  POINT at{};
  EXPECT_EQ(Call("SetCursorPos", {Point(10, 20)}), kVoid);
  GetCursorPos(&at);
  EXPECT_EQ(Point(at.x, at.y), Point(10, 20));
  EXPECT_EQ(Call("SetCursorPos", {"30", "40"}), kVoid);
  GetCursorPos(&at);
  EXPECT_EQ(Point(at.x, at.y), Point(30, 40));
}

// Wine keeps a confinement only while it holds an X pointer grab, which a window-less test does
// not get: the rectangle handed to the system is checked instead.
TEST_F(InfoSystemTest, RestrictCursorConfinesItAndAnEmptyRectangleSetsItFree) {
  ImportPatch patch(GetModuleHandleA("TavixInfo.x32"), "user32.dll", "ClipCursor",
                    reinterpret_cast<void*>(&RecordClipCursor));
  ASSERT_TRUE(patch.Applied());
  struct Case {
    std::string rect;
    std::string clip;
  };
  const Case cases[] = {
      {"rect(10, 10, 100, 100)", "10,10,100,100"},
      {"rect(-20, 30, 200, 31)", "-20,30,200,31"},
      {"rect(0, 0, 0, 0)", "free"},
      {"rect(100, 10, 10, 100)", "free"},  // the right edge not right of the left one
      {"rect(10, 100, 100, 100)", "free"},
      {"point(5, 5)", "free"},  // read as a rectangle: none
  };
  for (const auto& c : cases) {
    gClip = {};
    EXPECT_EQ(Call("RestrictCursor", {c.rect}), kVoid);
    EXPECT_EQ(gClip.calls, 1) << c.rect;
    EXPECT_EQ(gClip.rect, c.clip) << c.rect;
  }
}

TEST_F(InfoSystemTest, ShowCursorCountsEachCall) {
  CursorKeeper keep;
  const int start = CursorKeeper::DisplayCount();
  Call("ShowCursor", {"0"});
  Call("ShowCursor", {"0"});
  Call("ShowCursor", {"1"});
  EXPECT_EQ(CursorKeeper::DisplayCount(), start - 1) << "hidden twice, shown once";
  Call("ShowCursor", {"TRUE"});
  EXPECT_EQ(CursorKeeper::DisplayCount(), start);
  Call("ShowCursor");
  EXPECT_EQ(CursorKeeper::DisplayCount(), start - 1) << "as the message table declares it: no argument hides";
}

TEST_F(InfoSystemTest, SetCursorLoadsAFileAndFreesTheCursorItSetBefore) {
  CursorKeeper keep;
  std::ofstream(temp_.File("c.cur"), std::ios::binary) << CursorFileBytes();
  std::ofstream(temp_.File("not.cur"), std::ios::binary) << "no cursor";
  const HCURSOR before = GetCursor();

  EXPECT_EQ(Call("SetCursor", {Lit(temp_.File("c.cur"))}), kVoid);
  const HCURSOR first = GetCursor();
  EXPECT_NE(first, before);
  EXPECT_TRUE(IsLiveCursor(first));

  for (const std::string& name : {temp_.File("not.cur"), temp_.File("missing.cur"), std::string()}) {
    Call("SetCursor", {Lit(name)});
    EXPECT_EQ(GetCursor(), first) << name << " leaves the cursor as it was";
  }
  EXPECT_TRUE(IsLiveCursor(first));

  Call("SetCursor", {Lit(temp_.File("c.cur"))});
  const HCURSOR second = GetCursor();
  EXPECT_NE(second, first);
  EXPECT_TRUE(IsLiveCursor(second));
  EXPECT_FALSE(IsLiveCursor(first)) << "replaced, the cursor loaded before is destroyed";
}

TEST_F(InfoSystemTest, ScreenSaverSwitchesOffAndOn) {
  const bool was = ScreenSaverActive();
  EXPECT_EQ(Call("DeactivateScreenSaver"), "1");
  EXPECT_FALSE(ScreenSaverActive());
  EXPECT_EQ(Call("ActivateScreenSaver"), "1");
  EXPECT_TRUE(ScreenSaverActive());
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, was, nullptr, 0);
}

TEST_F(InfoSystemTest, ClipboardTextRoundTrips) {
  ClipboardKeeper keep;
  const std::string cases[] = {"hello", "", "two\r\nlines", std::string(70000, 'x')};
  for (const auto& text : cases) {
    EXPECT_EQ(Call("CopyToClipboard", {Lit(text)}), kVoid);
    EXPECT_EQ(ClipboardText(), text);
    EXPECT_EQ(Call("PasteFromClipboard"), Lit(text)) << text.size();
  }
  PutClipboardBytes(nullptr);
  EXPECT_EQ(Call("PasteFromClipboard"), Lit("")) << "no text";
}

TEST_F(InfoSystemTest, PasteReadsAForeignBlockOnlyToItsEnd) {
  ClipboardKeeper keep;
  const std::string parts("ab\0cd", 5);
  PutClipboardBytes(&parts);
  EXPECT_EQ(Call("PasteFromClipboard"), Lit("ab"));
  // The system ends every text block it takes with a zero byte; another program's block, as
  // the clipboard gives it, need not.
  const std::string bytes(64, 'y');
  gClipboard = {};
  gClipboard.given = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  ASSERT_EQ(GlobalSize(gClipboard.given), bytes.size());
  std::memcpy(GlobalLock(gClipboard.given), bytes.data(), bytes.size());
  GlobalUnlock(gClipboard.given);
  {
    ImportPatch foreign(GetModuleHandleA("TavixInfo.x32"), "user32.dll", "GetClipboardData",
                        reinterpret_cast<void*>(&GiveClipboardData));
    ASSERT_TRUE(foreign.Applied());
    EXPECT_EQ(Call("PasteFromClipboard"), Lit(bytes));
  }
  GlobalFree(gClipboard.given);
}

TEST_F(InfoSystemTest, AClipboardHeldOpenElsewhereIsLeftAlone) {
  ClipboardKeeper keep;
  Call("CopyToClipboard", {Lit("kept")});
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Held by a window: the system shares a clipboard opened with no window between threads.
  std::thread holder([&] {
    HWND window = CreateWindowExA(0, "STATIC", "holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const BOOL open = OpenClipboard(window);
    SetEvent(opened);
    WaitForSingleObject(done, 10000);
    if (open) CloseClipboard();
    DestroyWindow(window);
  });
  WaitForSingleObject(opened, 10000);
  EXPECT_EQ(Call("PasteFromClipboard"), Lit(""));
  EXPECT_EQ(Call("CopyToClipboard", {Lit("lost")}), kVoid);
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);
  EXPECT_EQ(ClipboardText(), "kept");
}

TEST_F(InfoSystemTest, AClipboardFailureLosesNoBlockAndLeavesTheClipboardClosed) {
  ClipboardKeeper keep;
  HMODULE plugin = GetModuleHandleA("TavixInfo.x32");
  gClipboard = {};
  {
    ImportPatch refuse(plugin, "user32.dll", "SetClipboardData", reinterpret_cast<void*>(&RefuseClipboardData));
    ImportPatch free(plugin, "kernel32.dll", "GlobalFree", reinterpret_cast<void*>(&RecordGlobalFree));
    ASSERT_TRUE(refuse.Applied() && free.Applied());
    Call("CopyToClipboard", {Lit("refused")});
    ASSERT_NE(gClipboard.offered, nullptr);
    EXPECT_EQ(std::count(gClipboard.freed.begin(), gClipboard.freed.end(), gClipboard.offered), 1)
        << "a block the clipboard did not take is freed";
    EXPECT_TRUE(ClipboardIsClosed());
  }
  gClipboard = {};
  {
    ImportPatch noMemory(plugin, "kernel32.dll", "GlobalAlloc", reinterpret_cast<void*>(&RefuseGlobalAlloc));
    ImportPatch refuse(plugin, "user32.dll", "SetClipboardData", reinterpret_cast<void*>(&RefuseClipboardData));
    ASSERT_TRUE(noMemory.Applied() && refuse.Applied());
    Call("CopyToClipboard", {Lit("no memory")});
    EXPECT_EQ(gClipboard.offered, nullptr) << "nothing to hand over";
    EXPECT_TRUE(ClipboardIsClosed());
  }
  // A discarded block cannot be locked.
  gClipboard.given = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 16);
  GlobalDiscard(gClipboard.given);
  {
    ImportPatch unlockable(plugin, "user32.dll", "GetClipboardData", reinterpret_cast<void*>(&GiveClipboardData));
    ASSERT_TRUE(unlockable.Applied());
    ASSERT_EQ(GlobalLock(gClipboard.given), nullptr);
    EXPECT_EQ(Call("PasteFromClipboard"), Lit(""));
    EXPECT_TRUE(ClipboardIsClosed());
  }
  GlobalFree(gClipboard.given);
}

TEST_F(InfoSystemTest, RestartAndLogOffAskTheSystemWithTheirFlags) {
  ImportPatch patch(GetModuleHandleA("TavixInfo.x32"), "user32.dll", "ExitWindowsEx",
                    reinterpret_cast<void*>(&RecordExitWindows));
  // Without the stand-in the call would end the session.
  ASSERT_TRUE(patch.Applied());
  struct Case {
    const char* method;
    BOOL answer;
    UINT flags;
    std::string result;
  };
  const Case cases[] = {
      {"RestartWindows", TRUE, EWX_REBOOT | EWX_FORCEIFHUNG, "1"},
      {"RestartWindows", FALSE, EWX_REBOOT | EWX_FORCEIFHUNG, "0"},  // no shutdown privilege
      {"PowerOff", TRUE, EWX_LOGOFF | EWX_FORCEIFHUNG, "1"},
      {"PowerOff", FALSE, EWX_LOGOFF | EWX_FORCEIFHUNG, "0"},
  };
  for (const auto& c : cases) {
    gExitWindows = {};
    gExitWindows.answer = c.answer;
    EXPECT_EQ(Call(c.method), c.result) << c.method;
    EXPECT_EQ(gExitWindows.calls, 1) << c.method;
    EXPECT_EQ(gExitWindows.flags, c.flags) << c.method;
    EXPECT_EQ(gExitWindows.reason, DWORD{1}) << c.method;
  }
}

}  // namespace
