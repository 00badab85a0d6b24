// The stand-in host's stage: the host's main window with the stage window inside (real windows,
// so a display is needed), drawn through a back buffer the way the host draws a frame, with a
// record of the mouse and activation messages the stage window receives.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "DXComPtr.h"
#include "HostGC.h"

namespace host {

class HostStage {
 public:
  HostStage(int width, int height);
  ~HostStage();
  HostStage(const HostStage&) = delete;
  HostStage& operator=(const HostStage&) = delete;

  // False when the windows could not be made (no display).
  bool Ready() const { return window_ != nullptr && buffer_.Ready(); }
  HWND MainWindow() const { return main_; }
  HWND Window() const { return window_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // A frame: the back buffer cleared to the stage colour, then the context sprites image into
  // (the window kind, the stage window, the buffer's DC); Present puts the buffer on the window.
  void BeginFrame();
  dx::IMoaMmGC* FrameGC() const { return frameGC_.Get(); }
  HostGC& FrameContext() const { return *AsHostGC(frameGC_.Get()); }
  void Present();
  void SetColor(COLORREF color) { color_ = color; }

  // The stage as last presented, the shown child windows (sprite containers) drawn over it, as a
  // 24-bit bitmap file.
  bool Capture(const std::string& path) const;
  // One pixel of the back buffer, as a colour number (red lowest).
  COLORREF Pixel(int x, int y) const;

  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // Mouse and activation messages the stage window received, in order.
  const std::vector<Message>& Received() const { return received_; }
  void ClearReceived() { received_.clear(); }

 private:
  static LRESULT CALLBACK StageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int width_, height_;
  HWND main_ = nullptr;
  HWND window_ = nullptr;
  HostBitmap buffer_;
  COLORREF color_ = RGB(255, 255, 255);
  dx::ComPtr<dx::IMoaMmGC> frameGC_;
  std::vector<Message> received_;
};

}  // namespace host
