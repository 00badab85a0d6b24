#include "ClipboardText.h"

#include <windows.h>

#include <cstring>

namespace tavix {

namespace {

// The clipboard, open for the life of the object.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboard(nullptr) != FALSE) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

// A global block locked for the life of the object.
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block) : block_(block), bytes_(block ? static_cast<char*>(GlobalLock(block)) : nullptr) {}
  ~LockedBlock() {
    if (bytes_) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;
  char* Bytes() const { return bytes_; }

 private:
  HGLOBAL block_;
  char* bytes_;
};

}  // namespace

bool CopyTextToClipboard(const std::string& text) {
  OpenedClipboard clipboard;
  if (!clipboard.IsOpen()) return false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block) return false;
  {
    LockedBlock locked(block);
    if (!locked.Bytes()) {
      GlobalFree(block);
      return false;
    }
    std::memcpy(locked.Bytes(), text.c_str(), text.size() + 1);
  }
  // Once taken, the block is the clipboard's; refused, it is still ours.
  if (SetClipboardData(CF_TEXT, block)) return true;
  GlobalFree(block);
  return false;
}

std::string PasteTextFromClipboard() {
  OpenedClipboard clipboard;
  if (!clipboard.IsOpen()) return "";
  HGLOBAL block = GetClipboardData(CF_TEXT);
  LockedBlock locked(block);
  if (!locked.Bytes()) return "";
  // Another program's block need not end with a zero byte.
  const size_t size = GlobalSize(block);
  return std::string(locked.Bytes(), strnlen(locked.Bytes(), size));
}

}  // namespace tavix
