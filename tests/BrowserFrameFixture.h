// A top-level test window as the frame's parent, and message pumping with a bound.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

namespace tavix::testing {

// Runs the thread's messages until done() holds or the bound passes; answers done().
inline bool PumpUntil(const std::function<bool()>& done, DWORD boundMs = 5000) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (done && done()) return true;
    if (GetTickCount() - start > boundMs) return done && done();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

inline void Pump(DWORD ms) { PumpUntil(nullptr, ms); }

class ParentWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA c = {};
    c.lpfnWndProc = DefWindowProcA;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "BrowserFrameTestParent";
    RegisterClassA(&c);
    parent_ = CreateWindowExA(0, c.lpszClassName, "browser frame test", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                              600, nullptr, nullptr, c.hInstance, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    if (IsWindow(parent_)) DestroyWindow(parent_);
    Pump(0);
  }

  HWND parent_ = nullptr;
};

}  // namespace tavix::testing
