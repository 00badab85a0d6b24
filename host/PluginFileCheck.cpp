#include "PluginFileCheck.h"

#include <windows.h>

#include <fstream>

namespace host {

namespace {

template <class T>
bool ReadAt(std::ifstream& in, std::streamoff offset, T* out) {
  in.seekg(offset);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out), sizeof *out));
}

}  // namespace

bool CheckPluginFile(const std::string& path, std::string* error) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return (*error = "no such file: " + path), false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return (*error = path + " is a folder, not a plug-in"), false;
  std::ifstream in(path, std::ios::binary);
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS32 nt{};
  const char* why = nullptr;
  if (!in || !ReadAt(in, 0, &dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew <= 0 ||
      !ReadAt(in, dos.e_lfanew, &nt) || nt.Signature != IMAGE_NT_SIGNATURE)
    why = "not a Windows DLL";
  else if (nt.FileHeader.Machine != IMAGE_FILE_MACHINE_I386)
    why = "not a 32-bit (i386) DLL";
  else if (!(nt.FileHeader.Characteristics & IMAGE_FILE_DLL))
    why = "a program, not a DLL";
  if (!why) return true;
  *error = path + " is " + why + ": a plug-in is a 32-bit Windows DLL (.x32)";
  return false;
}

}  // namespace host
