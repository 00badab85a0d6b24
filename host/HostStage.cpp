#include "HostStage.h"

namespace host {
namespace {

constexpr char kMainClass[] = "DXHostMain";
constexpr char kStageClass[] = "DXHostStage";

void RegisterStageClasses(WNDPROC stageProc) {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kMainClass;
  RegisterClassA(&wc);
  wc.lpfnWndProc = stageProc;
  wc.hbrBackground = nullptr;
  wc.lpszClassName = kStageClass;
  RegisterClassA(&wc);
  done = true;
}

bool Records(UINT message) {
  return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) || message == WM_ACTIVATE;
}

}  // namespace

HostStage::HostStage(int width, int height) : width_(width), height_(height), buffer_(width, height) {
  RegisterStageClasses(&StageProc);
  // A plain pop-up: no window manager is asked to manage it, so it comes and goes at once.
  main_ = CreateWindowExA(0, kMainClass, "Stand-in host", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  if (!main_) return;
  // Children clipped: presenting a frame leaves the sprites' windows as they are.
  window_ = CreateWindowExA(0, kStageClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height, main_,
                            nullptr, GetModuleHandleA(nullptr), this);
  if (!window_) return;
  ShowWindow(main_, SW_SHOWNOACTIVATE);
  if (!buffer_.Ready()) return;
  frameGC_ = dx::ComPtr<dx::IMoaMmGC>(HostGC::OverDC(buffer_.DC(), dx::gcWindow, window_));
}

HostStage::~HostStage() {
  frameGC_.Reset();
  if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  if (main_) DestroyWindow(main_);
}

LRESULT CALLBACK HostStage::StageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* stage = reinterpret_cast<HostStage*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!stage) return DefWindowProcA(window, message, wParam, lParam);
  if (Records(message)) stage->received_.push_back({message, wParam, lParam});
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (stage->buffer_.Ready()) BitBlt(dc, 0, 0, stage->width_, stage->height_, stage->buffer_.DC(), 0, 0, SRCCOPY);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void HostStage::BeginFrame() {
  if (!buffer_.Ready()) return;
  RECT all{0, 0, width_, height_};
  HBRUSH brush = CreateSolidBrush(color_);
  FillRect(buffer_.DC(), &all, brush);
  DeleteObject(brush);
}

void HostStage::Present() {
  if (!window_) return;
  HDC dc = GetDC(window_);
  BitBlt(dc, 0, 0, width_, height_, buffer_.DC(), 0, 0, SRCCOPY);
  ReleaseDC(window_, dc);
}

COLORREF HostStage::Pixel(int x, int y) const { return buffer_.Pixel(x, y); }

bool HostStage::Capture(const std::string& path) const {
  if (!Ready()) return false;
  // The sprites' windows paint into the stage's surface; the stage's own pixels come from the
  // buffer, painted again around them.
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  HostBitmap picture(width_, height_);
  if (!picture.Ready()) return false;
  HDC windowDC = GetDC(window_);
  BitBlt(picture.DC(), 0, 0, width_, height_, windowDC, 0, 0, SRCCOPY);
  ReleaseDC(window_, windowDC);
  return picture.Save(path);
}

}  // namespace host
