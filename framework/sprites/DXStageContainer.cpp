#include "DXStageContainer.h"

#include "DXClass.h"
#include "DXError.h"
#include "DXGuard.h"
#include "DXStageRouting.h"

namespace dx {
namespace {

constexpr char kClassName[] = "DXStageContainer";

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// The class is registered by the first container and unregistered with the last, never from the
// library's start-up or shutdown, and never left behind for a later load of the library at
// another address.
int liveContainers = 0;

void AddContainerClass(WNDPROC proc) {
  if (liveContainers++ > 0) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = ThisModule();
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    --liveContainers;
    throw EDXError("container window class");
  }
}

void DropContainerClass() {
  if (--liveContainers == 0) UnregisterClassA(kClassName, ThisModule());
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

DXStageContainer::DXStageContainer(Client& client, HWND hostWindow) : client_(client) {
  AddContainerClass(&WindowProc);
  // Made hidden and parentless, then turned into a child: a child style needs a parent, and the
  // host may have no main window to give.
  window_ = CreateWindowExA(0, kClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ThisModule(), this);
  if (!window_) {
    DropContainerClass();
    throw EDXError("container window");
  }
  SetWindowLongA(window_, GWL_STYLE, WS_CHILD);
  if (hostWindow) SetParent(window_, hostWindow);
}

DXStageContainer::~DXStageContainer() {
  if (window_) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  DropContainerClass();
}

void DXStageContainer::Place(const RECT& rect) {
  last_ = rect;
  if (window_) MoveWindow(window_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

void DXStageContainer::MoveToStage(HWND stage, const RECT& rect, bool show) {
  stage_ = stage;
  Place(rect);
  if (!window_) return;
  SetParent(window_, stage);
  if (show) ShowWindow(window_, SW_SHOWNA);
}

bool DXStageContainer::Follow(const RECT& rect) {
  if (SameRect(rect, last_)) return false;
  Place(rect);
  return true;
}

void DXStageContainer::Show(bool show) {
  if (window_) ShowWindow(window_, show ? SW_SHOWNA : SW_HIDE);
}

LRESULT DXStageContainer::Route(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT origin = client_.ContainerOrigin();
  const StageDecision d = DecideStageMessage(client_.ContainerEditMode(), message, static_cast<uint32_t>(wParam),
                                             static_cast<uint32_t>(lParam), origin.x, origin.y);
  if (d.forward && stage_) SendMessageA(stage_, d.forwardMessage, 0, static_cast<LPARAM>(d.forwardLParam));
  if (d.activateStage && stage_) SendMessageA(stage_, WM_ACTIVATE, 0, 0);
  if (d.callDefault) return DefWindowProcA(window_, message, wParam, static_cast<LPARAM>(d.lParam));
  return d.result;
}

LRESULT CALLBACK DXStageContainer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<DXStageContainer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // Before the constructor has the handle, and after the destructor let go of the window.
  if (!self || self->window_ != window) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // The stage went and took its children: nothing of this window may be used again.
    self->window_ = nullptr;
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return DefWindowProcA(window, message, wParam, lParam);
  }
  // Nothing thrown may unwind into the system's message dispatch, and a sprite the host ends
  // meanwhile waits for this message to be done.
  TDXClass* owner = self->client_.ContainerOwner();
  if (!owner) return GuardedValue<LRESULT>(0, [&] { return self->Route(message, wParam, lParam); });
  DXCallScope scope(owner);
  if (!scope.Open()) return DefWindowProcA(window, message, wParam, lParam);
  return GuardedValue<LRESULT>(0, [&] { return self->Route(message, wParam, lParam); });
}

void EnableSpriteControl(HWND control, bool enabled, HWND focusOut) {
  if (!control) return;
  EnableWindow(control, enabled);
  if (enabled) return;
  const HWND focus = GetFocus();
  if (focus && (focus == control || IsChild(control, focus))) SetFocus(focusOut);
}

}  // namespace dx
