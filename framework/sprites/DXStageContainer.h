// The window a sprite keeps over its rectangle of the stage, holding the sprite's control: hidden
// and owned by the host's main window until the sprite's first image names the stage window,
// then a child of that stage window, moved whenever the sprite's rectangle changes. While the
// movie is edited the mouse passes through it to the stage.
#pragma once

#include <windows.h>

#include <cstdint>

namespace dx {

class TDXClass;

class DXStageContainer {
 public:
  // What the container reads of its sprite at each message.
  class Client {
   public:
    virtual bool ContainerEditMode() const = 0;
    // The sprite rectangle's top-left corner in the stage window.
    virtual POINT ContainerOrigin() const = 0;
    // The framework object the container's messages run on, counted as calls on it; none for a
    // client of no object.
    virtual TDXClass* ContainerOwner() { return nullptr; }

   protected:
    ~Client() = default;
  };

  // A hidden child of hostWindow (none when 0); throws when the window cannot be made.
  DXStageContainer(Client& client, HWND hostWindow);
  ~DXStageContainer();
  DXStageContainer(const DXStageContainer&) = delete;
  DXStageContainer& operator=(const DXStageContainer&) = delete;

  // 0 once the window is gone (the stage may destroy it with itself).
  HWND Window() const { return window_; }
  HWND Stage() const { return stage_; }

  // Into a new stage window at rect (stage coordinates), shown without activation when show.
  void MoveToStage(HWND stage, const RECT& rect, bool show);
  // Kept over rect; false (and no window call) when it is there already.
  bool Follow(const RECT& rect);
  void Show(bool show);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);
  void Place(const RECT& rect);

  Client& client_;
  HWND window_ = nullptr;
  HWND stage_ = nullptr;
  RECT last_{};
};

// EnableWindow for a sprite's control; a disabled one gives a keyboard focus inside it to
// focusOut, since a disabled window keeps the focus it had and the keys still reach it.
void EnableSpriteControl(HWND control, bool enabled, HWND focusOut);

}  // namespace dx
