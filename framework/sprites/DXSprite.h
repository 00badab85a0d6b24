// TDXSprite: the base of sprite actors, one object per sprite of a member on the stage. It answers
// the host's sprite-actor interface, keeps the sprite's rectangle, ink and colours from the last
// image request, and turns the host's calls and events into virtual operations an Xtra's sprite
// class overrides.
#pragma once

#include <windows.h>

#include <cstdint>

#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXLiveLink.h"
#include "DXOptional.h"
#include "DXPublishedSymbols.h"
#include "DXSpriteEvents.h"
#include "DXStageContainer.h"
#include "DXTypedMethod.h"

namespace dx {

class TDXSprite : public TDXClass, protected DXStageContainer::Client {
  DX_KIND_BASE(TDXSprite, TDXClass, DXKind::Sprite)

  TDXSprite();
  ~TDXSprite() override;

  // The member that had this sprite made, taken from CreatingAsset; holds no reference and
  // reads null once the member has ended.
  DXLink<TDXAsset> Asset;
  // True while the host is the authoring environment and the movie does not play.
  bool EditMode = false;
  // The host's callbacks, as the last SetCallback gave them; the last two may be empty.
  ComPtr<IMoaMmSpriteCallback> MmCallback;
  ComPtr<IMoaDrSpriteCallback> DrCallback;
  ComPtr<IMoaAwSpriteCallback> AwCallback;
  // The sprite at the last image request, in the coordinates of the window the stage is drawn in.
  int32_t Width = 0, Height = 0, Left = 0, Top = 0;
  HWND StageWindow = nullptr;
  RECT SpriteRect{};
  int32_t Ink = 0;
  uint32_t ForeColor = 0, BackColor = 0;  // RGB, red lowest
  int32_t Blend = 0;
  // How deeply host function calls on this sprite are nested now.
  int32_t CallDepth = 0;
  // A begin-sprite event passed the gate: property and image requests are served from then on.
  bool Begun = false;
  // The class's methods bound with their signatures (bound by its constructor): a symbol bound
  // here takes the call instead of CallFunction.
  DXTypedMethods TypedMethods;

  // What an offscreen sprite draws into: made at the first image request of a size, kept while
  // the size stays.
  int32_t OffscreenWidth = 0, OffscreenHeight = 0;
  HBITMAP OffscreenBitmap = nullptr;
  HDC OffscreenDC = nullptr;
  ComPtr<IMoaMmGC> OffscreenGC;
  BITMAPINFOHEADER OffscreenHeader{};
  void* OffscreenBits = nullptr;

  // Virtual operations, in the order the Xtras know them.
  virtual bool HasOption0();
  virtual bool HasOption1();
  // Handled comes in False; an override that answers sets it True.
  virtual void GetProp(int32_t symbol, IDXValue* value, bool& handled);
  virtual void SetProp(int32_t symbol, IDXValue* value, bool& handled);
  // Args holds the Lingo arguments after the sprite itself.
  virtual void CallFunction(int32_t symbol, IDXArgList* args, IDXValue* result, bool& handled);
  virtual void Notify(int32_t code, int32_t refCon);
  // Rect is the sprite rectangle when drawing onto the stage, (0, 0, Width, Height) offscreen.
  virtual void Draw(HDC dc, const RECT& rect);
  virtual void WindowChanged(HWND window);
  // Sprite-relative coordinates, as in every mouse operation.
  virtual bool HitTest(int32_t x, int32_t y, bool& inside);
  virtual void HostEvent23(bool& handled);
  virtual void HostEvent24(bool& handled);
  virtual void HostEvent25(int32_t x, int32_t y, bool& handled);
  virtual void MouseDown(int32_t button, int32_t x, int32_t y, bool& handled);
  virtual void MouseUp(int32_t button, int32_t x, int32_t y, bool& handled);
  virtual void MouseUpOutside(int32_t button, int32_t x, int32_t y, bool& handled);
  virtual void KeyDown(int32_t key, TShiftState shift, int32_t ch, bool& handled);
  virtual void KeyUp(int32_t key, TShiftState shift, int32_t ch, bool& handled);
  virtual void HostEvent13();
  virtual void BeginSprite(bool& handled);
  virtual void EndSprite(bool& handled);
  virtual void PlayStarted();
  virtual void PlayStopped();
  virtual void HostEventFlag(bool flag);
  // Edit mode as the sprite should apply it (a live control takes input only while the movie
  // plays): told at a new stage window, at play start and stop, and when a draw finds edit mode
  // changed since it was last told.
  virtual void EditModeChanged(bool editMode);

  // Raises handler in the sprite's scripts with args (may be null). The handler's result comes
  // back only through the player's callback; null through the authoring one or none, and null
  // means the action goes ahead.
  ComPtr<IDXValue> CallSpriteHandler(int32_t handler, IDXArgList* args);
  // The host's number for this sprite; 0 without the player's callback.
  int32_t SpriteReference();

  // The host's calls, through the sprite-actor interface.
  HRESULT HostGetProp(int32_t symbol, HostValue* out);
  HRESULT HostSetProp(int32_t symbol, const HostValue* value);
  HRESULT HostCallFunction(int32_t symbol, int32_t argCount, HostValue* args, HostValue* result);
  HRESULT SetCallback(IMoaMmSpriteCallback* callback);
  HRESULT HostNotify(int32_t code, int32_t refCon);
  HRESULT GetCaps(SpriteCaps* out);
  HRESULT HostRelay(int32_t value, IHostRelayTarget* target);
  HRESULT HostHitTest(int32_t unused, const HostPoint* where, int32_t* outInside);
  HRESULT Image(const SpriteInfo* info, const PlayerState* state, IMoaMmGC* gc);
  HRESULT Event(const SpriteEvent* event, const PlayerState* state, int32_t* outHandled);

 protected:
  void* FindInterface(const GUID& iid) override;

  // What the stage container reads of its sprite.
  bool ContainerEditMode() const override { return EditMode; }
  POINT ContainerOrigin() const override { return POINT{Left, Top}; }
  TDXClass* ContainerOwner() override { return this; }

 private:
  class Actor final : public DXHostInterface<IXtraSpriteActor> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) override {
      return Forward<&TDXSprite::HostGetProp>(dxrPropNotHandled, symbol, out);
    }
    HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) override {
      return Forward<&TDXSprite::HostSetProp>(dxrPropNotHandled, symbol, value);
    }
    HRESULT __stdcall CallFunction(int32_t symbol, int32_t argCount, HostValue* args, HostValue* result) override {
      return Forward<&TDXSprite::HostCallFunction>(dxrFuncNotHandled, symbol, argCount, args, result);
    }
    HRESULT __stdcall SetCallback(IMoaMmSpriteCallback* callback) override {
      return Forward<&TDXSprite::SetCallback>(dxrOK, callback);
    }
    HRESULT __stdcall Notify(int32_t code, int32_t refCon) override {
      return Forward<&TDXSprite::HostNotify>(dxrOK, code, refCon);
    }
    HRESULT __stdcall GetCaps(SpriteCaps* out) override { return Forward<&TDXSprite::GetCaps>(dxrOK, out); }
    HRESULT __stdcall Relay(int32_t value, IHostRelayTarget* target) override {
      return Forward<&TDXSprite::HostRelay>(dxrOK, value, target);
    }
    HRESULT __stdcall HitTest(int32_t unused, const HostPoint* where, int32_t* outInside) override {
      return Forward<&TDXSprite::HostHitTest>(dxrOK, unused, where, outInside);
    }
    HRESULT __stdcall Image(const SpriteInfo* info, const PlayerState* state, IMoaMmGC* gc) override {
      return Forward<&TDXSprite::Image>(dxrOK, info, state, gc);
    }
    HRESULT __stdcall Event(const SpriteEvent* event, const PlayerState* state, int32_t* outHandled) override {
      return Forward<&TDXSprite::Event>(dxrOK, event, state, outHandled);
    }
  };

  // A property request: the published accessor of the symbol for use, else operation; false when
  // neither handled it or either raised.
  bool DispatchProperty(DXPublishedUse use, int32_t symbol, IMoaMmValue* values,
                        void (TDXSprite::*operation)(int32_t, IDXValue*, bool&));
  void SendAuthoringMessage(int32_t handler, IDXArgList* args);
  // Remembered, so that a draw tells only a change.
  void TellEditMode(bool editMode);
  // The offscreen DIB, its DC and the host's context over it for the current size; false (all
  // freed, size 0 so that the next request tries again) when any of them cannot be had.
  bool PrepareOffscreen();
  void FreeOffscreen();

  bool option0_ = false, option1_ = false, option3_ = false, offscreen_ = false;
  bool toldEditMode_ = true;
  DXOptionalInterface optional_{this};
  Actor actor_{this};
};

}  // namespace dx
