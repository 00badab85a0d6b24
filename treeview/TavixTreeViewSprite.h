// TavixTreeViewSprite: a sprite of a tree-view member, a live tree control over the stage. The
// tree sits in a frame window inside the stage container, kept over the sprite's rectangle; the
// member's notifications re-apply its settings; Lingo reads and sets the sprite's own.
#pragma once

#include <memory>

#include "DXSprite.h"
#include "DXStageContainer.h"
#include "DXWindowHold.h"
#include "TreeControl.h"
#include "TreeDragSprite.h"
#include "TreeViewSettings.h"

namespace tavix {

class TavixTreeView;
class TreeSpriteScripting;

class TavixTreeViewSprite : public dx::TDXSprite {
  DX_CLASS(TavixTreeViewSprite, dx::TDXSprite)

  // Drawn straight onto the stage: the tree is a window of its own, no offscreen picture.
  static void GetSpriteOptions(dx::TDXSpriteOptions& options) { options = dx::soOption3; }

  // The container hidden under the host's main window, the tree with its member's settings.
  TavixTreeViewSprite();
  ~TavixTreeViewSprite() override;

  void GetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void SetProp(int32_t symbol, dx::IDXValue* value, bool& handled) override;
  void CallFunction(int32_t symbol, dx::IDXArgList* args, dx::IDXValue* result, bool& handled) override;
  void Notify(int32_t code, int32_t refCon) override;
  // Keeps the container over the sprite; draws nothing (the stage shows the tree's window).
  void Draw(HDC dc, const RECT& rect) override;
  // Into the new stage window, shown there unless the sprite is hidden.
  void WindowChanged(HWND window) override;
  // The tree takes the mouse only while the movie plays.
  void EditModeChanged(bool editMode) override;

  TBTreeView& Tree() { return *tree_; }
  // The text of the node at index; none (not handled) when no node has it.
  static const std::string* NodeTextAt(TavixTreeViewSprite& self, int32_t index);
  HWND Container() const { return container_ ? container_->Window() : nullptr; }

  // The sprite's own settings the tree control does not keep.
  struct View {
    bool visible = true;
    bool withPictures = false;
    bool ctl3D = true;
    bool withBorder = true;
    bool rightClickSelect = false;
    uint32_t color = kColorWindow;
    int16_t cursor = 0;
  };
  View view;

  // The member's settings onto the tree; check-box mode and sorting only without skipGroup.
  void ApplyToView(const TreeViewSettings& settings, const NodeFont& font, bool skipGroup);
  // The border the two settings give, then the check-box style as the tree's mode says.
  void ApplyBorder();
  void ShowPictures(bool on);
  void SetVisible(bool on);

 private:
  static LRESULT CALLBACK TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeMessage(UINT message, WPARAM wParam, LPARAM lParam);
  TavixTreeView* Member();
  // The frame (and the tree in it) at the sprite's size.
  void FitFrame();
  // A release the stage never sees through the container's parent notification.
  void ForwardRelease(UINT message);

  std::unique_ptr<dx::DXStageContainer> container_;
  std::unique_ptr<TBTreeView> tree_;
  // The Lingo methods and events over the tree; goes before the tree.
  std::unique_ptr<TreeSpriteScripting> scripting_;
  // Its tree as a drag site: made after the scripting, ended before it.
  std::unique_ptr<TreeSpriteDrag> drag_;
  WNDPROC treeProc_ = nullptr;
  // The frame hears the tree's notifications; the edit box of a label edit ends it.
  dx::DXWindowHold frameHold_, editHold_;
  bool releasePending_ = false;  // a right press at playback whose release the stage still waits for
};

}  // namespace tavix
