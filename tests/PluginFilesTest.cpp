// The built plug-in files as the host sees them: exactly five exports, only system DLLs imported,
// the version resource and the cast icon.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "TestSupport.h"

using namespace testing_support;

namespace {

// Reads the names of a PE file's exports and imported DLLs from its bytes.
class PeFile {
 public:
  explicit PeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
    if (bytes_.size() < sizeof(IMAGE_DOS_HEADER)) return;
    auto* dos = At<IMAGE_DOS_HEADER>(0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return;
    nt_ = At<IMAGE_NT_HEADERS32>(dos->e_lfanew);
    if (!nt_ || nt_->Signature != IMAGE_NT_SIGNATURE) nt_ = nullptr;
  }
  bool Valid() const { return nt_ != nullptr; }
  WORD Machine() const { return nt_->FileHeader.Machine; }

  std::vector<std::string> Exports() const {
    std::vector<std::string> names;
    const auto& dir = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    auto* exp = AtRva<IMAGE_EXPORT_DIRECTORY>(dir.VirtualAddress);
    if (!exp) return names;
    auto* nameRvas = AtRva<DWORD>(exp->AddressOfNames);
    for (DWORD i = 0; nameRvas && i < exp->NumberOfNames; ++i) names.push_back(Text(nameRvas[i]));
    // Every function has a name: no export by ordinal alone.
    if (exp->NumberOfFunctions != exp->NumberOfNames) names.push_back("(unnamed)");
    return names;
  }

  // The names of sections that only a debugger reads, and the COFF symbol table, which holds
  // the long names of those sections ("/4" stands for ".debug_info").
  std::vector<std::string> DebugParts() const {
    std::vector<std::string> parts;
    if (nt_->FileHeader.PointerToSymbolTable || nt_->FileHeader.NumberOfSymbols) parts.push_back("symbol table");
    auto* section = IMAGE_FIRST_SECTION(nt_);
    for (WORD i = 0; i < nt_->FileHeader.NumberOfSections; ++i, ++section) {
      const auto* text = reinterpret_cast<const char*>(section->Name);
      const std::string name(text, strnlen(text, IMAGE_SIZEOF_SHORT_NAME));
      if (name.rfind(".debug", 0) == 0 || name.rfind("/", 0) == 0) parts.push_back(name);
    }
    return parts;
  }

  std::vector<std::string> ImportedDlls() const {
    std::vector<std::string> names;
    const auto& dir = nt_->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* imp = AtRva<IMAGE_IMPORT_DESCRIPTOR>(dir.VirtualAddress); imp && imp->Name; ++imp)
      names.push_back(Text(imp->Name));
    return names;
  }

 private:
  template <class T>
  const T* At(size_t offset) const {
    return offset + sizeof(T) <= bytes_.size() ? reinterpret_cast<const T*>(bytes_.data() + offset) : nullptr;
  }
  size_t Offset(DWORD rva) const {
    auto* section = IMAGE_FIRST_SECTION(nt_);
    for (WORD i = 0; i < nt_->FileHeader.NumberOfSections; ++i, ++section)
      if (rva >= section->VirtualAddress && rva < section->VirtualAddress + section->Misc.VirtualSize)
        return rva - section->VirtualAddress + section->PointerToRawData;
    return bytes_.size();
  }
  template <class T>
  const T* AtRva(DWORD rva) const {
    return rva ? At<T>(Offset(rva)) : nullptr;
  }
  std::string Text(DWORD rva) const {
    const size_t at = Offset(rva);
    std::string s;
    for (size_t i = at; i < bytes_.size() && bytes_[i]; ++i) s += bytes_[i];
    return s;
  }

  std::vector<char> bytes_;
  const IMAGE_NT_HEADERS32* nt_ = nullptr;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string VersionText(const std::vector<char>& info, const std::string& key) {
  char* value = nullptr;
  UINT length = 0;
  const std::string path = "\\StringFileInfo\\040C04E4\\" + key;
  if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
  return std::string(value, strnlen(value, length));
}

struct PluginFile {
  const char* file;
  const char* fileVersion;
  const char* productVersion;
};

class PluginFileTest : public ::testing::TestWithParam<PluginFile> {};

TEST_P(PluginFileTest, ExportsExactlyTheFiveEntryPoints) {
  PeFile pe(PluginPath(GetParam().file));
  ASSERT_TRUE(pe.Valid());
  EXPECT_EQ(pe.Machine(), IMAGE_FILE_MACHINE_I386);
  auto exports = pe.Exports();
  std::sort(exports.begin(), exports.end());
  const std::vector<std::string> expected = {"DllCanUnloadNow", "DllGetClassForm", "DllGetClassInfo",
                                             "DllGetClassObject", "DllGetInterface"};
  EXPECT_EQ(exports, expected);
}

TEST_P(PluginFileTest, ImportsOnlySystemLibraries) {
  const std::set<std::string> system = {"kernel32.dll", "user32.dll",  "gdi32.dll",   "advapi32.dll",
                                        "ole32.dll",    "oleaut32.dll", "comctl32.dll", "version.dll",
                                        "shell32.dll",  "comdlg32.dll", "shfolder.dll", "msvcrt.dll"};
  PeFile pe(PluginPath(GetParam().file));
  ASSERT_TRUE(pe.Valid());
  for (const auto& dll : pe.ImportedDlls()) EXPECT_TRUE(system.count(Lower(dll))) << dll;
}

// Plug-ins travel with movies: a release build carries no debug information.
TEST_P(PluginFileTest, CarriesNoDebugSections) {
  PeFile pe(PluginPath(GetParam().file));
  ASSERT_TRUE(pe.Valid());
  EXPECT_EQ(pe.DebugParts(), std::vector<std::string>{});
}

TEST_P(PluginFileTest, CarriesItsVersionInTheFrenchWesternTable) {
  const std::string path = PluginPath(GetParam().file);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));
  EXPECT_EQ(VersionText(info, "FileVersion"), GetParam().fileVersion);
  EXPECT_EQ(VersionText(info, "ProductVersion"), GetParam().productVersion);
  EXPECT_FALSE(VersionText(info, "FileDescription").empty());
  WORD* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  ASSERT_GE(length, 4u);
  EXPECT_EQ(translation[0], 0x040C);
  EXPECT_EQ(translation[1], 0x04E4);
}

TEST_P(PluginFileTest, CarriesTheCastIconAndNoBlackAndWhiteOne) {
  HMODULE module = LoadLibraryExA(PluginPath(GetParam().file).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  HRSRC icon = FindResourceA(module, "DXLIB_ICON", MAKEINTRESOURCEA(2));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(SizeofResource(module, icon), 232u);
  auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, icon)));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->biWidth, 16);
  EXPECT_EQ(header->biHeight, 16);
  EXPECT_EQ(header->biBitCount, 4);
  EXPECT_EQ(FindResourceA(module, "DXLIB_ICON_BW", MAKEINTRESOURCEA(2)), nullptr);
  FreeLibrary(module);
}

// A user copies the folder into the host: no plug-in made for the tests may be among them.
TEST(PluginFolder, HoldsOnlyTheThreeDeliverables) {
  std::vector<std::string> found;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(PluginPath("*.x32").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do found.push_back(data.cFileName);
    while (FindNextFileA(find, &data));
    FindClose(find);
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"TavixInfo.x32", "TavixTreeView.x32", "TavixWebBrowser.x32"}));
}

INSTANTIATE_TEST_SUITE_P(Plugins, PluginFileTest,
                         ::testing::Values(PluginFile{"TavixInfo.x32", "1.7.0.0", "1.3.0.0"},
                                           PluginFile{"TavixTreeView.x32", "3.9.1.0", "1.8.0.0"},
                                           PluginFile{"TavixWebBrowser.x32", "1.4.0.0", "1.0.0.0"}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

}  // namespace
