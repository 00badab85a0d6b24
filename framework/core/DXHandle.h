// A kernel handle closed by Close when it goes: a file, a search, a process.
#pragma once

#include <windows.h>

namespace dx {

template <BOOL(WINAPI* CloseFunction)(HANDLE)>
class DXHandle {
 public:
  explicit DXHandle(HANDLE h) : h_(h) {}
  ~DXHandle() { Close(); }
  DXHandle(const DXHandle&) = delete;
  DXHandle& operator=(const DXHandle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE Get() const { return h_; }
  // Closed now, before the owner goes (a file that must be shut before it is renamed).
  void Close() {
    if (Valid()) CloseFunction(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_;
};

using DXFileHandle = DXHandle<CloseHandle>;
using DXFindHandle = DXHandle<FindClose>;

}  // namespace dx
