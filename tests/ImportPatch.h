// The tests' seam for system calls that cannot be made to fail on demand: while an ImportPatch
// lives, one loaded module's calls of one imported function go to a replacement.
#pragma once

#include <windows.h>

namespace testing_support {

class ImportPatch {
 public:
  // dll as the module imports it ("gdi32.dll", any letter case), function by name.
  ImportPatch(HMODULE module, const char* dll, const char* function, void* replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // False when the module does not import the function by that name.
  bool Applied() const { return slot_ != nullptr; }

 private:
  void** slot_ = nullptr;
  void* original_ = nullptr;
};

}  // namespace testing_support
