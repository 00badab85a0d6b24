// Replaces one function that a loaded module imports, for the life of the object: the module's
// calls of it reach the replacement instead. The tests put recorders in place of system calls
// that must not run, such as ending the session.
#pragma once

#include <windows.h>

namespace testing_support {

class ImportPatch {
 public:
  ImportPatch(HMODULE module, const char* dll, const char* function, void* replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // False when the module does not import the function by that name: nothing was replaced.
  bool Applied() const { return slot_ != nullptr; }

 private:
  void Write(void* value);

  void** slot_ = nullptr;
  void* original_ = nullptr;
};

}  // namespace testing_support
