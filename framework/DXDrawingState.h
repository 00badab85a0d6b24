// A device context's drawing mode and state around one host drawing call (a thumbnail, a
// transition step): plain pen copy while the call draws, and both given back on the way out,
// also when the call raises.
#pragma once

#include <windows.h>

namespace dx {

class DXDrawingState {
 public:
  explicit DXDrawingState(HDC dc) : dc_(dc), rop_(SetROP2(dc, R2_COPYPEN)), saved_(SaveDC(dc)) {}
  ~DXDrawingState() {
    RestoreDC(dc_, saved_);
    SetROP2(dc_, rop_);
  }
  DXDrawingState(const DXDrawingState&) = delete;
  DXDrawingState& operator=(const DXDrawingState&) = delete;

 private:
  HDC dc_;
  int rop_;
  int saved_;
};

}  // namespace dx
