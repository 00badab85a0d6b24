// TTavixHTMLSprite: the sprite of the web-browser member. It keeps a browser frame in a container
// window over its rectangle of the stage, applies the member's settings to it, carries out the
// Lingo commands and asks the sprite's scripts (PageChanging) before every navigation.
#pragma once

#include <memory>
#include <string>

#include "DXSprite.h"
#include "DXStageContainer.h"
#include "DXWindowHold.h"
#include "FrameWeb.h"

namespace tavix {

class TTavixHTML;

class TTavixHTMLSprite final : public dx::TDXSprite {
  DX_CLASS(TTavixHTMLSprite, dx::TDXSprite)

  // Drawn straight onto the stage, never offscreen.
  static void GetSpriteOptions(dx::TDXSpriteOptions& options) { options = dx::soOption3; }

  TTavixHTMLSprite();
  ~TTavixHTMLSprite() override;

  void GetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void SetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void CallFunction(int32_t symbol, dx::IDXArgList* args, dx::IDXValue* result, bool& handled) override;
  void Notify(int32_t code, int32_t refCon) override;
  void Draw(HDC dc, const RECT& rect) override;
  void WindowChanged(HWND window) override;
  void PlayStarted() override;
  // The frame takes input only while the movie plays.
  void EditModeChanged(bool editMode) override;

  // Where new sprites get their browser: the system's control unless a test plug-in puts a double
  // here before making them.
  static BrowserFactory& Browsers();

  // The Lingo commands.
  void SetHint(dx::IDXArgList* args, dx::IDXValue* result);
  void SetImages(dx::IDXArgList* args, dx::IDXValue* result);
  void Back(dx::IDXArgList* args, dx::IDXValue* result);
  void Foward(dx::IDXArgList* args, dx::IDXValue* result);
  void Home(dx::IDXArgList* args, dx::IDXValue* result);
  void Print(dx::IDXArgList* args, dx::IDXValue* result);
  void Find(dx::IDXArgList* args, dx::IDXValue* result);
  void Stop(dx::IDXArgList* args, dx::IDXValue* result);
  void Reload(dx::IDXArgList* args, dx::IDXValue* result);
  void SaveAs(dx::IDXArgList* args, dx::IDXValue* result);
  void Save(dx::IDXArgList* args, dx::IDXValue* result);

 private:
  TTavixHTML* Member();
  void ApplyAssetToFrame();
  void ApplyBarVisibility();
  bool LoadToolbarImages(dx::IDXValue* member, dx::IDXValue* cast);
  // The scripts' answer for url: true cancels the navigation.
  bool FirePageChanging(const std::string& url);

  std::unique_ptr<dx::DXStageContainer> FContainer;
  std::unique_ptr<TFrameWeb> FFrame;
  // The frame's windows run the sprite's code: their buttons and address box navigate.
  dx::DXWindowHolds FHolds;
  HWND FStageWnd = nullptr;
};

}  // namespace tavix
