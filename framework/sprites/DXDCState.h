// A device context's state and raster operation, set to a plain pen copy for a drawing and given
// back however the drawing ends.
#pragma once

#include <windows.h>

namespace dx {

class DXSavedDCState {
 public:
  explicit DXSavedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)), rop_(SetROP2(dc, R2_COPYPEN)) {}
  ~DXSavedDCState() {
    if (rop_) SetROP2(dc_, rop_);
    if (saved_) RestoreDC(dc_, saved_);
  }
  DXSavedDCState(const DXSavedDCState&) = delete;
  DXSavedDCState& operator=(const DXSavedDCState&) = delete;

 private:
  HDC dc_;
  int saved_;
  int rop_;
};

}  // namespace dx
