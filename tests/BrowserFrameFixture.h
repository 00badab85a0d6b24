// A top-level test window as the frame's parent, and message pumping with a bound.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "FrameWeb.h"

namespace tavix::testing {

// Runs the thread's messages until done() holds or the bound passes; answers done().
inline bool PumpUntil(const std::function<bool()>& done, DWORD boundMs = 5000) {
  // The unsigned difference taken from this stays right when the tick count wraps: a start of
  // 0xFFFFFFF0 and a reading of 0x10 give 32 ms.
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // The queue is drained before done() is asked, so it sees the effect of every message handled.
    // An empty done never ends the loop early; then only the bound does, and the answer is false.
    if (done && done()) return true;
    if (GetTickCount() - start > boundMs) return done && done();
    // Wakes at the first input or after 10 ms, so done() is also asked again when no message
    // arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

inline void Pump(DWORD ms) { PumpUntil(nullptr, ms); }

// Runs each command named in raises and expects it to raise EBrowserFailure or not, as given.
inline void ExpectCommandsRaise(TFrameWeb& frame, const std::map<std::string, bool>& raises) {
  struct Command {
    const char* name;
    void (*run)(TFrameWeb&);
  };
  static const Command commands[] = {
      {"Back", [](TFrameWeb& f) { f.BtnPrecedentClick(); }}, {"Foward", [](TFrameWeb& f) { f.BtnSuivantClick(); }},
      {"Home", [](TFrameWeb& f) { f.BtnHomeClick(); }},      {"Stop", [](TFrameWeb& f) { f.BtnStopClick(); }},
      {"Reload", [](TFrameWeb& f) { f.BtnReloadClick(); }},  {"Find", [](TFrameWeb& f) { f.BtnFindClick(); }},
      {"Print", [](TFrameWeb& f) { f.BtnPrintClick(); }},    {"SaveAs", [](TFrameWeb& f) { f.SaveAs(nullptr); }},
      {"URLsClick", [](TFrameWeb& f) { f.URLsClick(); }},
  };
  // The commands run in the table's order, not in the map's sorted one, and those the map doesn't
  // name are skipped.
  for (const Command& c : commands) {
    const auto expected = raises.find(c.name);
    if (expected == raises.end()) continue;
    if (expected->second) {
      EXPECT_THROW(c.run(frame), EBrowserFailure) << c.name;
    } else {
      EXPECT_NO_THROW(c.run(frame)) << c.name;
    }
  }
}

class ParentWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA c = {};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "BrowserFrameTestParent";
    // The class stays registered after the first test, so later calls fail harmlessly; the check
    // on parent_ is the one that counts.
    RegisterClassA(&c);
    parent_ = CreateWindowExA(0, c.lpszClassName, "browser frame test", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                              600, nullptr, nullptr, c.hInstance, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    // A test may have destroyed the parent itself.
    if (IsWindow(parent_)) DestroyWindow(parent_);
    Pump(0);
  }

  HWND parent_ = nullptr;
};

}  // namespace tavix::testing
