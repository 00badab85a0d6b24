// Holds a framework object for every message of one window whose messages may run the object's
// code: a window it owns (a frame, a control, a control's edit box) or one whose notifications it
// hears. A handler such a message leads to may end the object: the end waits until the message,
// the window's own code included, is done. Through the system's subclassing, so that it stacks
// with a control's own and with other holds on the same window.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

namespace dx {

class TDXClass;

class DXWindowHold {
 public:
  DXWindowHold() = default;
  DXWindowHold(TDXClass& owner, HWND window) { Hold(owner, window); }
  ~DXWindowHold() { Release(); }
  DXWindowHold(const DXWindowHold&) = delete;
  DXWindowHold& operator=(const DXWindowHold&) = delete;

  // Window instead of the one held so far; false (nothing held) when it cannot be subclassed.
  bool Hold(TDXClass& owner, HWND window);
  // Lets the window go; nothing to do once the window has gone.
  void Release();
  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR);

  TDXClass* owner_ = nullptr;
  HWND window_ = nullptr;
};

// Holds for a window and every window under it when asked: the windows an object made together.
class DXWindowHolds {
 public:
  void HoldWithChildren(TDXClass& owner, HWND top);
  void Release() { holds_.clear(); }

 private:
  std::vector<std::unique_ptr<DXWindowHold>> holds_;
};

}  // namespace dx
