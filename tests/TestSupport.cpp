#include "TestSupport.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace testing_support {

namespace {
std::string BuildTreePath(const std::string& folder, const std::string& fileName) {
  char exe[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string path(exe, n);
  path = path.substr(0, path.find_last_of('\\'));  // ...\bin
  path = path.substr(0, path.find_last_of('\\'));  // the build tree
  return path + "\\" + folder + "\\" + fileName;
}
}  // namespace

std::string PluginPath(const std::string& fileName) { return BuildTreePath("plugins", fileName); }
std::string TestPluginPath(const std::string& fileName) { return BuildTreePath("test-plugins", fileName); }

std::string GoldenText(const std::string& fileName) {
  std::ifstream in(std::string(DX_GOLDEN_DIR) + "\\" + fileName, std::ios::binary);
  if (!in) return "(missing golden file " + fileName + ")";
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int StackBytesTakenBySlot(void* iface, int slot, int argCount) {
  void* fn = (*static_cast<void***>(iface))[slot - 1];
  const int pushed = 4 * (argCount + 1);
  int left;
  // Pushes argCount zeros and the interface pointer, calls, and measures what is still pushed;
  // esi keeps the stack pointer from before (the callee preserves it) to put it back whatever
  // the callee took.
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "1:\n\t"
      "testl %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "pushl $0\n\t"
      "decl %%ecx\n\t"
      "jmp 1b\n\t"
      "2:\n\t"
      "pushl %%ebx\n\t"
      "call *%%edi\n\t"
      "movl %%esi, %%eax\n\t"
      "subl %%esp, %%eax\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(left), "+c"(argCount)
      : "b"(iface), "D"(fn)
      : "esi", "edx", "memory", "cc");
  return pushed - left;
}

namespace {
void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const std::string full = path + "\\" + name;
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveDirectoryA(full.c_str());  // a folder link: what it points at is not ours to delete
      } else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full);
      } else {
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}
}  // namespace

TempFolder::TempFolder() {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  for (unsigned i = GetTickCount();; ++i) {
    path_ = std::string(base) + "dxtest" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(i);
    if (CreateDirectoryA(path_.c_str(), nullptr)) break;
  }
}

TempFolder::~TempFolder() { RemoveTree(path_); }

void HostTest::SetUp() { Reload(); }

void HostTest::Reload() {
  EndHost();
  host_ = std::make_unique<host::StandInHost>();
  std::string error;
  ASSERT_TRUE(host_->Load(PluginFile(), &error)) << error;
}

void HostTest::EndHost() {
  if (!host_) return;
  EXPECT_EQ(host_->CanUnloadNow(), dx::dxrOK) << "a framework object outlived the test";
  host_->FreeEndedRecords();
  for (const auto& leak : host_->LeakReport()) ADD_FAILURE() << leak;
  EXPECT_EQ(host_->Allocator().LiveBlocks(), 0u) << "host memory not given back";
  host_.reset();
}

void HostTest::TearDown() { EndHost(); }

std::string UnixName(const std::string& name) {
  using UnixNameFn = char*(CDECL*)(LPCWSTR);
  auto unixName = reinterpret_cast<UnixNameFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (!unixName) return "";
  const std::wstring wide(name.begin(), name.end());
  char* text = unixName(wide.c_str());
  if (!text) return "";
  std::string result = text;
  HeapFree(GetProcessHeap(), 0, text);
  return result;
}

}  // namespace testing_support
