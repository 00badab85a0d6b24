// The image request: the sprite's rectangle, ink and colours recorded, the stage window's change
// told, then the sprite drawn onto the stage or into its offscreen DIB, which the host copies
// with the sprite's ink.
#include "DXDCState.h"
#include "DXGraphics.h"
#include "DXSprite.h"

namespace dx {
namespace {

void DrawGuarded(TDXSprite& sprite, HDC dc, const RECT& rect) {
  try {
    sprite.Draw(dc, rect);
  } catch (...) {
  }
}

}  // namespace

void TDXSprite::FreeOffscreen() {
  OffscreenGC.Reset();
  DXFreeDIB(OffscreenBitmap, OffscreenDC);
  OffscreenBits = nullptr;
  OffscreenWidth = 0;
  OffscreenHeight = 0;
}

bool TDXSprite::PrepareOffscreen() {
  if (OffscreenGC && OffscreenWidth == Width && OffscreenHeight == Height) return true;
  FreeOffscreen();
  if (Width <= 0 || Height <= 0) return false;
  if (!DXCreateDIB24(Width, Height, OffscreenBitmap, OffscreenDC, OffscreenHeader, OffscreenBits)) {
    FreeOffscreen();
    return false;
  }
  const DibDescription dib{kDibDescriptionKind, 0, &OffscreenHeader, OffscreenBits, 0};
  if (auto utilities = QueryAs<IHostUtilities>(HostCallback().Get(), IID_IHostUtilities))
    utilities->NewDibGC(&dib, OffscreenGC.Out());
  if (!OffscreenGC) {
    FreeOffscreen();
    return false;
  }
  OffscreenWidth = Width;
  OffscreenHeight = Height;
  return true;
}

HRESULT TDXSprite::Image(const SpriteInfo* info, const PlayerState* state, IMoaMmGC* gc) {
  if (!Begun || !info) return dxrOK;
  EditMode = (!state || state->playing == 0) && IsAuthoring();
  Ink = info->ink;
  ForeColor = ColorToRGB(info->inkParams.foreColor);
  BackColor = ColorToRGB(info->inkParams.backColor);
  Blend = info->inkParams.blend;
  const HostRect& r = info->rect;
  Left = r.left;
  Top = r.top;
  Width = r.right - r.left;
  Height = r.bottom - r.top;
  SpriteRect = RECT{r.left, r.top, r.right, r.bottom};

  GCNativeInfo native{};
  if (gc) gc->GetNativeInfo(&native);
  if (native.kind == gcWindow && native.window != StageWindow) {
    StageWindow = native.window;
    TellEditMode(EditMode);
    WindowChanged(native.window);
  }
  // A context without a device context has nothing to draw into.
  if (!native.hdc) return dxrOK;
  if (EditMode != toldEditMode_) TellEditMode(EditMode);
  DXSavedDCState stageState(native.hdc);
  if (!offscreen_) {
    DrawGuarded(*this, native.hdc, SpriteRect);
    return dxrOK;
  }
  if (!PrepareOffscreen()) return dxrOK;
  const RECT all{0, 0, Width, Height};
  HBRUSH brush = CreateSolidBrush(BackColor);
  FillRect(OffscreenDC, &all, brush);
  DeleteObject(brush);
  DrawGuarded(*this, OffscreenDC, all);
  GdiFlush();
  const HostRect source{0, 0, Height, Width};
  gc->Copy(&info->rect, OffscreenGC.Get(), &source, info->ink, &info->inkParams, 0);
  return dxrOK;
}

}  // namespace dx
