// Text between the browser (wide strings, BSTRs) and the frame and Lingo (8-bit, the ANSI code page).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace tavix {

// The browser's wide text. Traits of its own keep it off the runtime's prebuilt wide string,
// whose code (35 KB) comes whole into the plug-in for the few members used; this one compiles
// only those.
struct WideTraits : std::char_traits<wchar_t> {};
using WideText = std::basic_string<wchar_t, WideTraits>;

WideText ToWide(const std::string& text);
// Characters outside the ANSI code page are lost, as the host's 8-bit strings cannot hold them.
std::string ToAnsi(const WideText& text);

// A BSTR owned for one call.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(const WideText& text) : b_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(b_); }

  BSTR Get() const { return b_; }
  BSTR* Out() {
    SysFreeString(b_);
    b_ = nullptr;
    return &b_;
  }
  WideText Text() const { return b_ ? WideText(b_, SysStringLen(b_)) : WideText(); }

 private:
  BSTR b_ = nullptr;
};

}  // namespace tavix
