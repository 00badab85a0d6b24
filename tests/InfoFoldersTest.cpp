// TavixInfo's system folders, drives, fonts and icons against the system's own answers. Fonts
// come from a font file the test makes and are removed again; icons go into stand-in members.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ImportPatch.h"
#include "InfoSession.h"
#include "RegistryTestKey.h"
#include "SystemFolders.h"
#include "TestFont.h"

using namespace testing_support;

namespace {

// The items of a Lingo-list text (whose items hold no double quote).
std::vector<std::string> ListItems(const std::string& literal) {
  // Reads back what ListLit writes. Text that is no list fails the test at once and gives no
  // items, so the caller still gets a usable value.
  std::vector<std::string> items;
  const std::string text = literal.substr(1, literal.size() - 2);  // the string's own quotes
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
    ADD_FAILURE() << "no list: " << literal;
    return items;
  }
  // At each turn at stands on an opening quote. In ["C","D"] it starts at 1, the closing quote is
  // at 3, and 3 + 2 = 5 is the next opening quote. For [] the condition fails at once.
  for (size_t at = 1; at < text.size() - 1;) {
    const size_t end = text.find('"', at + 1);
    items.push_back(text.substr(at + 1, end - at - 1));
    at = end + 2;  // past the quote and the comma
  }
  return items;
}

// The reverse of ListItems: brackets, quoted items with commas between them, and the whole as a
// Lingo string.
std::string ListLit(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const auto& item : items) text += (text.size() > 1 ? ",\"" : "\"") + item + "\"";
  return Lit(text + "]");
}

// Gives "" if the shell has no such folder, so callers check for that before they compare two
// answers.
std::string ShellFolder(int csidl) {
  char path[MAX_PATH + 1] = {};
  return SUCCEEDED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, path)) ? path : "";
}

int CompareIgnoringCase(const std::string& a, const std::string& b) {
  // CompareStringA answers 1, 2 or 3 for less, equal and greater; taking away CSTR_EQUAL, 2, turns
  // this into the usual -1, 0 and 1. The order is that of the user's locale, not of the byte
  // values.
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) - CSTR_EQUAL;
}

class InfoFoldersTest : public InfoSessionTest {
 protected:
  // A fixture member outlives the test's local objects, so a font or file object made from it is
  // gone before the folder is.
  TempFolder temp_;
};

TEST_F(InfoFoldersTest, EverySystemFolderIsTheOneTheSystemNames) {
  // The keywords and the system's folder numbers, as movies have always named them.
  const std::pair<const char*, int> shellFolders[] = {
      {"programs", 2},          {"documentsdir", 5},      {"startmenudir", 11},   {"startup", 7},
      {"desktopdir", 16},       {"favoritesdir", 6},      {"fontsdir", 20},       {"programfiles", 38},
      {"sendto", 9},            {"commondesktopdir", 25}, {"commonprograms", 23}, {"commonstartmenu", 22},
      {"commonstartup", 24},    {"commonfavorites", 31},  {"commonprogramfiles", 43},
  };
  for (const auto& [keyword, csidl] : shellFolders) {
    const std::string path = ShellFolder(csidl);
    // Without this check two failures, "" on both sides, would count as agreement.
    EXPECT_NE(path, "") << keyword;
    EXPECT_EQ(Call("GetSystemFolder", {Lit(keyword)}), Lit(path)) << keyword;
  }
  char windows[MAX_PATH + 1] = {}, system[MAX_PATH + 1] = {};
  GetWindowsDirectoryA(windows, sizeof windows);
  GetSystemDirectoryA(system, sizeof system);
  EXPECT_EQ(Call("GetSystemFolder", {Lit("windowsdir")}), Lit(windows));
  // The system gives the folder without a closing backslash, and the method passes it on like
  // that.
  EXPECT_NE(std::string(windows).back(), '\\');
  EXPECT_EQ(Call("GetSystemFolder", {Lit("systemdir")}), Lit(system));

  // Keywords match in any letter case but otherwise exactly: the trailing space and the added path
  // below are not trimmed away.
  EXPECT_EQ(Call("GetSystemFolder", {Lit("DesktopDir")}), Lit(ShellFolder(CSIDL_DESKTOPDIRECTORY)));
  EXPECT_EQ(Call("GetSystemFolder", {Lit("WINDOWSDIR")}), Lit(windows));
  for (const char* unknown : {"tempdir", "", "desktopdir ", "programfiles\\x"})
    EXPECT_EQ(Call("GetSystemFolder", {Lit(unknown)}), Lit("")) << unknown;
  EXPECT_EQ(Call("GetSystemFolder"), Lit(""));
  EXPECT_EQ(Call("GetSystemFolder", {"16"}), Lit("")) << "a number is no keyword";
}

// A folder call that claims more than it was offered, recording what it was offered.
UINT gOffered = 0;
// Stands in for both folder functions, which share this signature. A return value above the size
// offered is how the system says that the buffer is too small.
UINT WINAPI OverlongFolder(LPSTR path, UINT size) {
  gOffered = size;
  std::memset(path, 'w', size);  // no terminator anywhere
  return size + 40;
}

TEST_F(InfoFoldersTest, AWindowsFolderLongerThanItsBufferIsAFailure) {
  HMODULE plugin = GetModuleHandleA("TavixInfo.x32");
  // The patch lives for one round of the loop, so only one of the two functions is replaced at a
  // time.
  for (const auto& [keyword, call] : {std::pair<const char*, const char*>{"windowsdir", "GetWindowsDirectoryA"},
                                      {"systemdir", "GetSystemDirectoryA"}}) {
    ImportPatch overlong(plugin, "kernel32.dll", call, reinterpret_cast<void*>(&OverlongFolder));
    ASSERT_TRUE(overlong.Applied()) << call;
    // Reset in each round, so that the size found afterwards proves that this round's function was
    // really called.
    gOffered = 0;
    EXPECT_EQ(Call("GetSystemFolder", {Lit(keyword)}), Lit("")) << keyword;
    EXPECT_EQ(gOffered, UINT{MAX_PATH + 1}) << keyword;
  }
}

// Sets an environment variable of the process for the test and puts the old value back.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    char old[4096];
    // On success the count leaves out the closing zero; for a buffer that is too small it is the
    // size needed, and for a missing variable it is 0. Only a count between those limits means
    // that old holds the text.
    const DWORD n = GetEnvironmentVariableA(name, old, sizeof old);
    had_ = n > 0 && n < sizeof old;
    if (had_) old_.assign(old, n);
    SetEnvironmentVariableA(name, value);
  }
  // A null value removes the variable, which restores the state of one that was not set before.
  ~EnvironmentVariable() { SetEnvironmentVariableA(name_.c_str(), had_ ? old_.c_str() : nullptr); }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  std::string name_;
  bool had_ = false;
  std::string old_;
};

// HKEY_LOCAL_MACHINE seen through a test key while this lives.
class LocalMachineSandbox {
 public:
  // Opens a sub-key of the test key and has the whole process use it as HKEY_LOCAL_MACHINE. If
  // either step fails, redirected_ stays false and the test skips instead of writing to the real
  // registry.
  explicit LocalMachineSandbox(const RegistryTestKey& key) {
    key.CreateKey("Machine");
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (key.Path() + "\\Machine").c_str(), 0, KEY_ALL_ACCESS, &sandbox_) ==
        ERROR_SUCCESS)
      redirected_ = RegOverridePredefKey(HKEY_LOCAL_MACHINE, sandbox_) == ERROR_SUCCESS;
  }
  ~LocalMachineSandbox() {
    // The redirection is lifted first, so that HKEY_LOCAL_MACHINE never refers to a key that is
    // already closed.
    if (redirected_) RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    if (sandbox_) RegCloseKey(sandbox_);
  }
  LocalMachineSandbox(const LocalMachineSandbox&) = delete;
  LocalMachineSandbox& operator=(const LocalMachineSandbox&) = delete;
  bool Redirected() const { return redirected_; }

 private:
  HKEY sandbox_ = nullptr;
  bool redirected_ = false;
};

TEST(OldShellFolders, ProgramFoldersComeFromTheEnvironmentThenTheRegistryThenTheShell) {
  EXPECT_GE(tavix::ShellMajorVersion(), 5) << "the system's own shell knows every folder";
  RegistryTestKey key;
  const std::string version = "Machine\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  const std::string longPath = "E:\\" + std::string(300, 'p');
  // Declared after key, and so destroyed before it: the redirection ends while the test key still
  // exists.
  LocalMachineSandbox machine(key);
  if (!machine.Redirected()) GTEST_SKIP() << "HKEY_LOCAL_MACHINE cannot be redirected here";
  {
    // These values last only for this block. Below it the variables are removed, so that the
    // registry gets its turn.
    EnvironmentVariable programFiles("ProgramFiles", "D:\\Env Programs");
    EnvironmentVariable commonFiles("CommonProgramFiles", "D:\\Env Common");
    // The second argument is the shell's major version. Below 5 the environment is asked first;
    // from 5 on the shell answers and the variable does not count.
    EXPECT_EQ(tavix::SystemFolderPath("programfiles", 4), "D:\\Env Programs");
    EXPECT_EQ(tavix::SystemFolderPath("CommonProgramFiles", 4), "D:\\Env Common");
    EXPECT_EQ(tavix::SystemFolderPath("programfiles", 5), ShellFolder(CSIDL_PROGRAM_FILES)) << "a newer shell asks itself";
  }
  EnvironmentVariable programFiles("ProgramFiles", nullptr);
  EnvironmentVariable commonFiles("CommonProgramFiles", nullptr);
  // No variable and no key: the shell's answer, which under this registry is its default.
  const std::string fallback = tavix::SystemFolderPath("programfiles", 4);
  const std::string tail = "\\Program Files";
  // The length is compared first because the subtraction is unsigned and would wrap round for a
  // shorter text. Only the tail is checked, since the drive may differ.
  EXPECT_TRUE(fallback.size() > tail.size() && fallback.compare(fallback.size() - tail.size(), tail.size(), tail) == 0)
      << fallback;
  // The 20 characters of the path and the closing zero make 21, so the value is stored with its
  // terminator, which must not appear in the result.
  key.SetValue(version, "ProgramFilesDir", REG_SZ, std::string("E:\\Registry Programs\0", 21));
  key.SetValue(version, "CommonFilesDir", REG_SZ, longPath + '\0');
  EXPECT_EQ(tavix::SystemFolderPath("programfiles", 4), "E:\\Registry Programs");
  // The path has 303 characters, more than MAX_PATH, and version 0 takes the same way as 4.
  EXPECT_EQ(tavix::SystemFolderPath("commonprogramfiles", 0), longPath) << "read whole, past any path buffer";
  // Other keywords have no variable or registry step; the shell answers them whatever its version.
  EXPECT_EQ(tavix::SystemFolderPath("desktopdir", 4), ShellFolder(CSIDL_DESKTOPDIRECTORY));
}

TEST_F(InfoFoldersTest, DrivesAndVolumesAreTheSystemsOwn) {
  char roots[256] = {};
  const DWORD length = GetLogicalDriveStringsA(sizeof roots, roots);
  std::vector<std::string> drives;
  // The buffer holds one zero-ended root after another, as in "C:\", "D:\" and then an empty
  // string. Each step skips the text and its zero, 4 bytes for "C:\".
  for (const char* r = roots; r < roots + length && *r; r += std::strlen(r) + 1) drives.push_back(r);
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(Call("GetLstDrive"), ListLit(drives));

  char label[MAX_PATH] = {}, fileSystem[MAX_PATH] = {};
  DWORD serial = 0, longest = 0, flags = 0;
  ASSERT_TRUE(GetVolumeInformationA("C:\\", label, sizeof label, &serial, &longest, &flags, fileSystem,
                                    sizeof fileSystem));
  const std::vector<std::string> items = ListItems(Call("GetDriveInfo", {Lit("C:\\")}));
  // The list holds the label, the file system, the serial number as an unsigned decimal and the
  // drive type; 3 is DRIVE_FIXED, so C: has to be a fixed disk here.
  EXPECT_EQ(items, (std::vector<std::string>{label, fileSystem, std::to_string(serial), "3"}));

  const DWORD present = GetLogicalDrives();
  char missing = 'Q';
  while (present & (1u << (missing - 'A'))) ++missing;
  EXPECT_EQ(Call("GetDriveInfo", {Lit(std::string(1, missing) + ":\\")}), Lit("[]"));
  // Text that is no root directory gives the same empty list as a drive that does not exist.
  EXPECT_EQ(Call("GetDriveInfo", {Lit("no root")}), Lit("[]"));
}

// A window of the test that counts the font-change messages sent to every top-level window.
class FontChangeListener {
 public:
  FontChangeListener() {
    WNDCLASSA c{};
    c.lpfnWndProc = &Procedure;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "TavixFontChangeListener";
    // The class stays registered for the process. When a later test registers it again the call
    // fails, and the window is made from the first registration.
    RegisterClassA(&c);
    // A popup without a parent is a top-level window, so broadcasts reach it although it is never
    // shown. A message-only window would not get them.
    window_ = CreateWindowExA(0, c.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, c.hInstance, nullptr);
    // Static, because the window procedure has no object to work on; it therefore starts again at
    // 0 for each listener.
    count_ = 0;
  }
  ~FontChangeListener() { DestroyWindow(window_); }
  FontChangeListener(const FontChangeListener&) = delete;
  FontChangeListener& operator=(const FontChangeListener&) = delete;

  static int Count() { return count_; }

 private:
  // Messages sent from the window's own thread enter here directly, so the count is right without
  // a message loop in the test.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_FONTCHANGE) ++count_;
    return DefWindowProcA(window, message, w, l);
  }
  static int count_;
  HWND window_;
};
int FontChangeListener::count_ = 0;

TEST_F(InfoFoldersTest, FontListIsSortedWithDefault) {
  const std::vector<std::string> fonts = ListItems(Call("FontList"));
  ASSERT_GE(fonts.size(), 2u) << "Default and the system's families";
  EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Default"), fonts.end());
  // A family that the system reports again later, not next to its first report, stays twice.
  for (size_t i = 1; i < fonts.size(); ++i) {
    EXPECT_LE(CompareIgnoringCase(fonts[i - 1], fonts[i]), 0) << fonts[i - 1] << " before " << fonts[i];
    // A face name has room for LF_FACESIZE characters with its closing zero, so 31 remain for the
    // name.
    EXPECT_LE(fonts[i].size(), size_t{LF_FACESIZE - 1});
  }
}

TEST_F(InfoFoldersTest, AnInstalledFontIsListedUntilItIsRemoved) {
  FontChangeListener listener;
  TestFontFile font(temp_);
  // Asks the plug-in anew at each call, so it shows the state after the latest step.
  auto listed = [&] {
    const std::vector<std::string> fonts = ListItems(Call("FontList"));
    return std::find(fonts.begin(), fonts.end(), font.Family()) != fonts.end();
  };
  // The later checks mean something only if the family is not on this system already.
  ASSERT_FALSE(listed());
  EXPECT_EQ(Call("InstallFont", {Lit(font.Path()), "1"}), "1");
  // One installation sends one message; removing the font below brings the count to 2.
  EXPECT_EQ(FontChangeListener::Count(), 1);
  EXPECT_TRUE(listed());
  EXPECT_EQ(Call("UnInstallFont", {Lit(font.Path()), "1"}), "1");
  EXPECT_EQ(FontChangeListener::Count(), 2);
  EXPECT_FALSE(listed());

  EXPECT_EQ(Call("InstallFont", {Lit(font.Path()), "0"}), "1");
  EXPECT_TRUE(listed());
  EXPECT_EQ(Call("UnInstallFont", {Lit(font.Path()), "0"}), "1");
  EXPECT_FALSE(listed());
  EXPECT_EQ(FontChangeListener::Count(), 2) << "without ForAllApp nobody is told";
}

TEST_F(InfoFoldersTest, AFileThatIsNoFontIsRefusedAndStillAnnouncedByInstallFont) {
  FontChangeListener listener;
  const std::string file = temp_.File("not.ttf");
  std::ofstream(file, std::ios::binary) << "no font here";
  struct Case {
    const char* method;
    std::string forAllApp;
    int told;
  };
  // told is the number of messages expected. InstallFont with "1" announces even a refused file,
  // while UnInstallFont keeps quiet unless it removed something.
  const Case cases[] = {
      {"InstallFont", "1", 1}, {"InstallFont", "0", 0}, {"UnInstallFont", "1", 0}, {"UnInstallFont", "0", 0},
  };
  for (const auto& c : cases) {
    // The count runs on through the table, so each row is judged by the difference.
    const int before = FontChangeListener::Count();
    EXPECT_EQ(Call(c.method, {Lit(file), c.forAllApp}), "0") << c.method;
    EXPECT_EQ(FontChangeListener::Count() - before, c.told) << c.method << " " << c.forAllApp;
  }
  EXPECT_EQ(Call("InstallFont", {Lit(temp_.File("missing.ttf")), "0"}), "0");
}

// A top-level window whose thread stops taking messages until it is let go, or for half a
// minute at most: a broadcast that waits for it fails the test instead of hanging it.
class HungWindow {
 public:
  // Both events are manual-reset: once set they stay set, so it does not matter which thread comes
  // to its wait first.
  HungWindow() : release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = CreateThread(nullptr, 0, &Main, this, 0, nullptr);
    // Waits until the window exists. Should that take over ten seconds, the test goes on and
    // Shown() reports the failure.
    WaitForSingleObject(ready_, 10000);
  }
  ~HungWindow() {
    // The order counts: the thread has to be released and finished before its handles are closed,
    // since it uses the events and this object to the end.
    SetEvent(release_);
    WaitForSingleObject(thread_, INFINITE);
    for (HANDLE h : {thread_, release_, ready_}) CloseHandle(h);
  }
  HungWindow(const HungWindow&) = delete;
  HungWindow& operator=(const HungWindow&) = delete;

  bool Shown() const { return window_ != nullptr; }
  // It has not answered anything so far.
  bool StillHung() const { return !gaveUp_; }

 private:
  static DWORD WINAPI Main(void* self) {
    auto& hung = *static_cast<HungWindow*>(self);
    // Made on this thread, because a window's messages wait for the thread that created it, and
    // this one now stops taking them.
    hung.window_ = CreateWindowExA(0, "STATIC", "hung", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Set only after window_ is stored, so the constructor's thread reads a finished value.
    SetEvent(hung.ready_);
    // True only if the half minute ran out, which means that the test was held up for that long.
    hung.gaveUp_ = WaitForSingleObject(hung.release_, 30000) == WAIT_TIMEOUT;
    // Handles what has piled up meanwhile before the window goes; PeekMessage also delivers the
    // messages sent from other threads.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    // Only the thread that created a window can destroy it, so this cannot be left to the
    // destructor.
    DestroyWindow(hung.window_);
    return 0;
  }

  HANDLE release_, ready_, thread_ = nullptr;
  HWND window_ = nullptr;
  bool gaveUp_ = false;
};

TEST_F(InfoFoldersTest, AFontBroadcastGivesUpOnAWindowThatHangs) {
  FontChangeListener listener;
  TestFontFile font(temp_);
  HungWindow hung;
  ASSERT_TRUE(hung.Shown());
  // The hung window does not turn the answer into a failure: the font itself was added.
  EXPECT_EQ(Call("InstallFont", {Lit(font.Path()), "1"}), "1");
  EXPECT_EQ(Call("UnInstallFont", {Lit(font.Path()), "1"}), "1");
  EXPECT_TRUE(hung.StillHung()) << "the broadcast waited until the window answered";
  EXPECT_EQ(FontChangeListener::Count(), 2) << "the windows that answer are told";
}

// Pixels of a 32-bit image, bottom row first, without their unused top byte.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
};

// The icon on a white field, drawn by the test itself.
Pixels IconOnWhite(HICON icon) {
  // Stays empty if anything below fails, and SamePixels never accepts an empty image.
  Pixels p;
  ICONINFO info{};
  // GetIconInfo hands out copies of both bitmaps that belong to the caller, which is why they are
  // deleted further down.
  if (!GetIconInfo(icon, &info)) return p;
  BITMAP bitmap{};
  GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  p.width = bitmap.bmWidth;
  // An icon without a colour bitmap keeps two masks one above the other in a single bitmap, so its
  // real height is half: a 32 by 64 mask is a 32 by 32 icon.
  p.height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = p.width;
  // A positive height stores the bottom row first, the same order that ImageOf expects, so the two
  // can be compared word by word.
  header.biHeight = p.height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP section = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, section);
  const RECT all{0, 0, p.width, p.height};
  // Transparent parts of the icon leave the background as it is, so the field has to be white
  // before the icon is drawn.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, p.width, p.height, 0, nullptr, DI_NORMAL);
  // GDI may put off its drawing; this finishes it before the bits are read straight from memory.
  GdiFlush();
  const auto* words = static_cast<const uint32_t*>(bits);
  for (int i = 0; i < p.width * p.height; ++i) p.rgb.push_back(words[i] & 0xFFFFFF);
  // A bitmap cannot be deleted properly while it is selected, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(section);
  DeleteDC(dc);
  return p;
}

// The pixels of a member's packed 32-bit image.
Pixels ImageOf(const host::HostMember& member) {
  Pixels p;
  const std::vector<uint8_t>& dib = member.Image();
  BITMAPINFOHEADER header{};
  if (dib.size() < sizeof header) return p;
  std::memcpy(&header, dib.data(), sizeof header);
  EXPECT_EQ(header.biBitCount, 32) << "the screen's depth";
  // A negative height would mean rows from top to bottom, which could not be compared with
  // IconOnWhite's.
  if (header.biBitCount != 32 || header.biHeight <= 0) return p;
  p.width = header.biWidth;
  p.height = header.biHeight;
  const size_t count = static_cast<size_t>(p.width) * p.height;
  // At 32 bits a row needs no padding, so the pixels take exactly 4 bytes each: a 32 by 32 image
  // with a 40-byte header needs 40 + 4096 = 4136 bytes.
  if (dib.size() < header.biSize + 4 * count) return p;
  for (size_t i = 0; i < count; ++i) {
    uint32_t word;
    // Copied rather than read through a cast pointer, since the bytes need not be aligned for a
    // 32-bit word.
    std::memcpy(&word, dib.data() + header.biSize + 4 * i, 4);
    p.rgb.push_back(word & 0xFFFFFF);
  }
  return p;
}

bool SamePixels(const Pixels& a, const Pixels& b) {
  // Two empty images are not the same here: they mean that both sides failed to give a picture.
  return a.width == b.width && a.height == b.height && a.rgb == b.rgb && !a.rgb.empty();
}

bool HasColour(const Pixels& p) {
  // Tells a drawn icon from the bare white field, so that a comparison of two blank images cannot
  // pass for a success.
  return std::any_of(p.rgb.begin(), p.rgb.end(), [](uint32_t c) { return c != 0xFFFFFF; });
}

Pixels ProgramIcon(const std::string& file) {
  // ExtractIconA gives null for a file without icons; IconOnWhite then returns an empty image and
  // there is nothing to destroy.
  HICON icon = ExtractIconA(GetModuleHandleA(nullptr), file.c_str(), 0);
  Pixels p = IconOnWhite(icon);
  if (icon) DestroyIcon(icon);
  return p;
}

Pixels ShellIcon(const std::string& file) {
  SHFILEINFOA info{};
  // The icon that SHGFI_ICON returns belongs to the caller, so it is destroyed after drawing.
  if (!SHGetFileInfoA(file.c_str(), 0, &info, sizeof info, SHGFI_ICON)) return {};
  Pixels p = IconOnWhite(info.hIcon);
  DestroyIcon(info.hIcon);
  return p;
}

// The GDI objects and icons the plug-in makes and frees while the trace is on, and whether the
// bitmap it stores is still selected into a device context when its bits are read.
struct GdiTrace {
  // Bitmaps and device contexts share this set. A handle enters when a traced call creates it and
  // leaves when it is freed, so what remains at the end was never freed.
  std::set<HGDIOBJ> live;
  std::set<HICON> liveIcons;
  int readWhileSelected = 0;
  int reads = 0;
} gGdi;

HBITMAP WINAPI TraceCreateCompatibleBitmap(HDC dc, int width, int height) {
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  if (bitmap) gGdi.live.insert(bitmap);
  return bitmap;
}
HDC WINAPI TraceCreateCompatibleDC(HDC dc) {
  HDC memory = CreateCompatibleDC(dc);
  if (memory) gGdi.live.insert(memory);
  return memory;
}
BOOL WINAPI TraceDeleteObject(HGDIOBJ object) {
  // Objects that were never recorded may come here too; erasing an unknown handle does nothing.
  gGdi.live.erase(object);
  return DeleteObject(object);
}
BOOL WINAPI TraceDeleteDC(HDC dc) {
  gGdi.live.erase(dc);
  return DeleteDC(dc);
}
HICON WINAPI TraceExtractIcon(HINSTANCE instance, LPCSTR file, UINT index) {
  HICON icon = ExtractIconA(instance, file, index);
  // The value 1 is no icon but the answer for a file that is not a program, library or icon file,
  // so there is nothing to free.
  if (icon && icon != reinterpret_cast<HICON>(1)) gGdi.liveIcons.insert(icon);
  return icon;
}
DWORD_PTR WINAPI TraceShellFileInfo(LPCSTR file, DWORD attributes, SHFILEINFOA* info, UINT size, UINT flags) {
  const DWORD_PTR answer = SHGetFileInfoA(file, attributes, info, size, flags);
  // The structure is looked at only after a successful call, as its content counts only then.
  if (answer && info->hIcon) gGdi.liveIcons.insert(info->hIcon);
  return answer;
}
BOOL WINAPI TraceDestroyIcon(HICON icon) {
  gGdi.liveIcons.erase(icon);
  return DestroyIcon(icon);
}
// A bitmap can be selected into one device context at a time.
int WINAPI TraceGetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
  ++gGdi.reads;
  HDC probe = CreateCompatibleDC(nullptr);
  // SelectObject gives null if the bitmap is still held by another device context, and this is
  // counted. Otherwise the probe gives it back at once, so that the real read below finds it as
  // before.
  HGDIOBJ old = SelectObject(probe, bitmap);
  if (old) SelectObject(probe, old);
  else ++gGdi.readWhileSelected;
  DeleteDC(probe);
  return GetDIBits(dc, bitmap, start, lines, bits, info, usage);
}

// Puts the tracers in place of the plug-in's calls while it lives.
class GdiTracer {
 public:
  GdiTracer() {
    // Emptied before the first patch is in place, so nothing from an earlier test is counted.
    gGdi = {};
    HMODULE plugin = GetModuleHandleA("TavixInfo.x32");
    const struct {
      const char* dll;
      const char* function;
      void* tracer;
    } calls[] = {
        {"gdi32.dll", "CreateCompatibleBitmap", reinterpret_cast<void*>(&TraceCreateCompatibleBitmap)},
        {"gdi32.dll", "CreateCompatibleDC", reinterpret_cast<void*>(&TraceCreateCompatibleDC)},
        {"gdi32.dll", "DeleteObject", reinterpret_cast<void*>(&TraceDeleteObject)},
        {"gdi32.dll", "DeleteDC", reinterpret_cast<void*>(&TraceDeleteDC)},
        {"gdi32.dll", "GetDIBits", reinterpret_cast<void*>(&TraceGetDIBits)},
        {"shell32.dll", "ExtractIconA", reinterpret_cast<void*>(&TraceExtractIcon)},
        {"shell32.dll", "SHGetFileInfoA", reinterpret_cast<void*>(&TraceShellFileInfo)},
        {"user32.dll", "DestroyIcon", reinterpret_cast<void*>(&TraceDestroyIcon)},
    };
    for (const auto& c : calls) {
      // ImportPatch can be neither copied nor moved, so the vector holds pointers. The patches
      // stay in force until the tracer is destroyed.
      patches_.push_back(std::make_unique<ImportPatch>(plugin, c.dll, c.function, c.tracer));
      // Collects the names that could not be replaced. The test insists that there are none,
      // because an untraced call would make a leak invisible.
      if (!patches_.back()->Applied()) missing_ += std::string(c.function) + " ";
    }
  }
  const std::string& Missing() const { return missing_; }

 private:
  std::vector<std::unique_ptr<ImportPatch>> patches_;
  std::string missing_;
};

class ExtractIconTest : public InfoFoldersTest {
 protected:
  void SetUp() override {
    InfoFoldersTest::SetUp();
    char windows[MAX_PATH + 1] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    notepad_ = std::string(windows) + "\\notepad.exe";
    // A program with no icon of its own: a copy of the plug-in under a program's name.
    ASSERT_TRUE(CopyFileA(PluginPath("TavixInfo.x32").c_str(), temp_.File("noicon.exe").c_str(), FALSE));
    // The same bytes under an upper-case extension, so that only the spelling of the name can make
    // a difference.
    ASSERT_TRUE(CopyFileA(PluginPath("TavixInfo.x32").c_str(), temp_.File("upper.EXE").c_str(), FALSE));
    std::ofstream(temp_.File("a.txt")) << "text";
  }
  // Cast 1 "Internal": 1 "Pic" (bitmap), 2 "Story" (text); cast 2 "Extra": 1 "Other", 3 "Third"
  // (bitmaps).
  void OpenMovie() {
    // Not part of SetUp, since some tests first call the plug-in without a movie. Until this runs
    // the member pointers are null.
    host::HostMovie& movie = host_->Player().OpenMovie();
    host::HostCast& internal = movie.AppendCast("Internal");
    pic_ = internal.AddMember(1, "Pic", "bitmap");
    story_ = internal.AddMember(2, "Story", "text");
    host::HostCast& extra = movie.AppendCast("Extra");
    other_ = extra.AddMember(1, "Other", "bitmap");
    third_ = extra.AddMember(3, "Third", "bitmap");
  }
  // The members that can take an image; Story is left out because a text member has none.
  std::vector<host::HostMember*> Bitmaps() const { return {pic_, other_, third_}; }

  std::string notepad_;
  host::HostMember* pic_ = nullptr;
  host::HostMember* story_ = nullptr;
  host::HostMember* other_ = nullptr;
  host::HostMember* third_ = nullptr;
};

TEST_F(ExtractIconTest, TheIconOfAFileBecomesTheMembersImage) {
  OpenMovie();
  struct Case {
    std::string file;
    Pixels expected;
  };
  const Case cases[] = {
      {notepad_, ProgramIcon(notepad_)},
      {temp_.File("a.txt"), ShellIcon(temp_.File("a.txt"))},
      // Only ".exe" in lower case is read as a program: this name gets the shell's icon.
      {temp_.File("upper.EXE"), ShellIcon(temp_.File("upper.EXE"))},
  };
  for (const auto& c : cases) {
    // A blank expected image would match a blank result, so the sample has to show something
    // first.
    ASSERT_TRUE(HasColour(c.expected)) << c.file;
    // Emptied before each call, so that the picture compared is not left over from the row before.
    pic_->SetImage({});
    EXPECT_EQ(Call("ExtractIcon", {Lit(c.file), "1", "1"}), "1") << c.file;
    EXPECT_TRUE(SamePixels(ImageOf(*pic_), c.expected)) << c.file;
    EXPECT_EQ(pic_->ImageOptions() & 0x10000, 0x10000) << "stored with the flag";
  }
}

TEST_F(ExtractIconTest, CastLibAndMembreChooseTheMember) {
  OpenMovie();
  struct Case {
    std::string membre, castLib;
    std::string target;  // the member that takes the image; "" for none
  };
  // A number counts within the chosen cast; 0, -1 and an empty name choose the first one. A name
  // is looked for in all casts, even if castLib says 1, but an unknown cast name still gives 0.
  const Case cases[] = {
      {"1", "1", "Pic"},
      {"1", "0", "Pic"},
      {"1", "-1", "Pic"},
      {"1", Lit(""), "Pic"},
      {"1", "2", "Other"},
      {"1", Lit("Extra"), "Other"},
      {"1", Lit("extra"), "Other"},
      {Lit("Third"), Lit(""), "Third"},  // by name, in any cast
      {Lit("Third"), "1", "Third"},
      {Lit("Third"), Lit("Nobody"), ""},  // an unknown cast ends it all the same
      {"1", "5", ""},
      {"9", "1", ""},
      {Lit("Nobody"), "1", ""},
      {"2", "1", ""},  // a text member takes no image
  };
  for (const auto& c : cases) {
    for (host::HostMember* m : Bitmaps()) m->SetImage({});
    EXPECT_EQ(Call("ExtractIcon", {Lit(notepad_), c.membre, c.castLib}), c.target.empty() ? "0" : "1")
        << c.membre << " " << c.castLib;
    // Checks every bitmap member, not only the target, so an image stored in a wrong place shows.
    // For the rows with target "" no name matches and all have to be empty.
    for (host::HostMember* m : Bitmaps())
      EXPECT_EQ(!m->Image().empty(), m->Name() == c.target) << m->Name() << ": " << c.membre << " " << c.castLib;
  }
}

TEST_F(ExtractIconTest, NoIconOrNoMovieGivesZeroAndChangesNothing) {
  for (const std::string& file : {notepad_, temp_.File("a.txt")})
    EXPECT_EQ(Call("ExtractIcon", {Lit(file), "1", "1"}), "0") << "no active movie";
  OpenMovie();
  // Covers a program without icons and missing files on both ways, the program's icon and the
  // shell's.
  for (const std::string& file : {temp_.File("noicon.exe"), temp_.File("missing.txt"), temp_.File("missing.exe")}) {
    EXPECT_EQ(Call("ExtractIcon", {Lit(file), "1", "1"}), "0") << file;
    EXPECT_TRUE(pic_->Image().empty()) << file;
  }
}

TEST_F(ExtractIconTest, EveryIconBitmapAndDeviceContextIsFreedOnEveryPath) {
  GdiTracer tracer;
  ASSERT_EQ(tracer.Missing(), "");
  struct Case {
    std::string file, membre;
    bool movie;
    std::string result;
  };
  // The row without a movie has to come first: once a movie is open it stays open for the rows
  // after it.
  const Case cases[] = {
      {notepad_, "1", false, "0"},
      {notepad_, "1", true, "1"},
      {temp_.File("a.txt"), "1", true, "1"},
      {notepad_, "9", true, "0"},
      {notepad_, "2", true, "0"},  // the text member refuses the image
      {temp_.File("noicon.exe"), "1", true, "0"},
  };
  for (const auto& c : cases) {
    if (c.movie && !host_->Player().Movie()) OpenMovie();
    // Cleared for each row, so that something left by one row is not blamed on the next. The read
    // counters run on to the end.
    gGdi.live.clear();
    gGdi.liveIcons.clear();
    EXPECT_EQ(Call("ExtractIcon", {Lit(c.file), c.membre, "1"}), c.result) << c.file << " " << c.membre;
    EXPECT_TRUE(gGdi.live.empty()) << c.file << " " << c.membre << ": " << gGdi.live.size() << " GDI objects left";
    EXPECT_TRUE(gGdi.liveIcons.empty()) << c.file << " " << c.membre;
    EXPECT_EQ(gGdi.readWhileSelected, 0) << c.file << " " << c.membre;
  }
  // Rows two, three and five get as far as a member: two store the image and the text member
  // refuses it. With no movie, no member or no icon the bits are never read.
  EXPECT_EQ(gGdi.reads, 3) << "each image handed to a member was read once";
}

TEST_F(ExtractIconTest, AMovieWithoutCastOneGivesZero) {
  // The movie has no cast at all, so both the lookup by number and the one by name have nowhere to
  // start.
  host_->Player().OpenMovie();
  EXPECT_EQ(Call("ExtractIcon", {Lit(notepad_), "1", Lit("")}), "0");
  EXPECT_EQ(Call("ExtractIcon", {Lit(notepad_), Lit("Pic"), "1"}), "0");
}

}  // namespace
