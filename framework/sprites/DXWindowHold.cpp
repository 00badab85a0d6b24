#include "DXWindowHold.h"

#include <commctrl.h>

#include "DXClass.h"

namespace dx {

bool DXWindowHold::Hold(TDXClass& owner, HWND window) {
  Release();
  if (!window || !SetWindowSubclass(window, &Proc, reinterpret_cast<UINT_PTR>(this), 0)) return false;
  owner_ = &owner;
  window_ = window;
  return true;
}

void DXWindowHold::Release() {
  if (window_) RemoveWindowSubclass(window_, &Proc, reinterpret_cast<UINT_PTR>(this));
  window_ = nullptr;
  owner_ = nullptr;
}

namespace {

BOOL CALLBACK AddWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

void DXWindowHolds::HoldWithChildren(TDXClass& owner, HWND top) {
  std::vector<HWND> windows{top};
  EnumChildWindows(top, &AddWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    auto hold = std::make_unique<DXWindowHold>();
    if (hold->Hold(owner, window)) holds_.push_back(std::move(hold));
  }
}

LRESULT CALLBACK DXWindowHold::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  auto* self = reinterpret_cast<DXWindowHold*>(id);
  if (message == WM_NCDESTROY || !self->owner_) {
    // The window goes: nothing of it is held or let go of later.
    if (message == WM_NCDESTROY) {
      RemoveWindowSubclass(window, &Proc, id);
      self->window_ = nullptr;
    }
    return DefSubclassProc(window, message, wParam, lParam);
  }
  // The object may end while the message runs, and this hold with it: nothing of either is
  // touched once the scope has closed.
  const DXCallScope scope(self->owner_);
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace dx
