/*
 * Has the window's procedure draw the area to paint into a bitmap and copies that to the window,
 * or lets it draw straight on the paint DC when there is no bitmap.
 */
#include "TreePaint.h"

#include "DXGraphics.h"


namespace tavix {
namespace {

class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() {
    if (dc_) EndPaint(window_, &paint_);
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Dc() const { return dc_; }
  const RECT& Area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  // Must stand before dc_: members are initialised in this order, and clearing it after BeginPaint
  // would wipe what that call filled in.
  PAINTSTRUCT paint_{};
  HDC dc_;
};

}  // namespace

void PaintBuffered(HWND window, WNDPROC procedure) {
  const PaintScope paint(window);
  if (!paint.Dc()) return;
  // Only what shows of the area to paint: a sprite may be far larger than the stage.
  RECT area{};
  if (GetClipBox(paint.Dc(), &area) == NULLREGION) return;
  const int width = area.right - area.left, height = area.bottom - area.top;
  constexpr LPARAM kWhole = PRF_CLIENT | PRF_ERASEBKGND;
  dx::DXMemoryBitmap buffer(width > 0 && height > 0 ? CreateCompatibleBitmap(paint.Dc(), width, height) : nullptr);
  if (!buffer.Ready()) {
    CallWindowProcA(procedure, window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(paint.Dc()), kWhole);
    return;
  }
  // With area.left 100 and area.top 40, window point (100, 40) lands on bitmap point (0, 0).
  SetViewportOrgEx(buffer.DC(), -area.left, -area.top, nullptr);
  CallWindowProcA(procedure, window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.DC()), kWhole);
  // BitBlt reads its source through this origin, so it goes back to 0 first.
  SetViewportOrgEx(buffer.DC(), 0, 0, nullptr);
  BitBlt(paint.Dc(), area.left, area.top, width, height, buffer.DC(), 0, 0, SRCCOPY);
}

}  // namespace tavix
