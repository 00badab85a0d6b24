// Text between the browser (wide strings, BSTRs) and the frame and Lingo (8-bit, the ANSI code page).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace tavix {

std::wstring ToWide(const std::string& text);
// Characters outside the ANSI code page are lost, as the host's 8-bit strings cannot hold them.
std::string ToAnsi(const std::wstring& text);

// A BSTR owned for one call.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const std::wstring& text) : b_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(b_); }

  BSTR Get() const { return b_; }
  BSTR* Out() {
    SysFreeString(b_);
    b_ = nullptr;
    return &b_;
  }
  std::wstring Text() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

 private:
  BSTR b_ = nullptr;
};

}  // namespace tavix
