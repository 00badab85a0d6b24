#include "TavixTreeViewSprite.h"

#include "DXError.h"
#include "DXGuard.h"
#include "TavixTreeView.h"
#include "TreeCursors.h"
#include "TreeSpriteScripting.h"
#include "TreeSymbols.h"

namespace tavix {

using namespace dx;

namespace {

// Where the tree window finds its sprite (its user data is the control's).
constexpr char kSpriteProp[] = "TavixTreeViewSprite";

NodeFont NodeFontOf(const TDXFont& font) { return NodeFont{font.Name, font.Size, font.Style, static_cast<int32_t>(font.Color)}; }

}  // namespace

TavixTreeViewSprite::TavixTreeViewSprite() {
  DXStageContainer::Client& client = *this;
  container_ = std::make_unique<DXStageContainer>(client, GetHostWindow());
  tree_ = std::make_unique<TBTreeView>(container_->Window(), RECT{0, 0, 0, 0});
  if (!tree_->Ok()) throw dx::EDXError("tree control");
  // Until the first image says otherwise the movie is being edited: the author's clicks go by.
  EnableWindow(tree_->Frame(), FALSE);
  ::SetPropA(tree_->Window(), kSpriteProp, this);
  treeProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(tree_->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TreeProc)));
  frameHold_.Hold(*this, tree_->Frame());
  // GetNodeTextAt, the movies' most frequent read, bound with its signature.
  TypedMethods.Bind(TreeSymbolValue(tsGetNodeTextAt), DXTyped<&TavixTreeViewSprite::NodeTextAt>(1));
  tree_->events.editBox = [this](HWND box) { editHold_.Hold(*this, box); };
  tree_->dragAutomatic = true;
  if (TavixTreeView* member = Member()) ApplyToView(member->Settings, NodeFontOf(member->Font), false);
  scripting_ = std::make_unique<TreeSpriteScripting>(*this, *tree_, view.rightClickSelect);
  drag_ = std::make_unique<TreeSpriteDrag>(*this, *tree_, [this] { scripting_->Events().StartDrag(); },
                                           [this] { scripting_->Events().EndDrag(); });
}

TavixTreeViewSprite::~TavixTreeViewSprite() {
  drag_.reset();
  scripting_.reset();
  editHold_.Release();
  frameHold_.Release();
  if (tree_ && tree_->Window() && treeProc_) {
    SetWindowLongPtrA(tree_->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(treeProc_));
    ::RemovePropA(tree_->Window(), kSpriteProp);
  }
  tree_.reset();
  container_.reset();
}

TavixTreeView* TavixTreeViewSprite::Member() { return static_cast<TavixTreeView*>(Asset.Get()); }

void TavixTreeViewSprite::ApplyToView(const TreeViewSettings& s, const NodeFont& font, bool skipGroup) {
  TBTreeView& t = *tree_;
  t.SetStyle(TreeStyle::kEditLabels, !s.ReadOnly);
  t.SetStyle(TreeStyle::kShowSelectionAlways, !s.HideSelection);
  t.SetStyle(TreeStyle::kHotTrack, s.HotTrack);
  ShowPictures(s.WithPictures);
  t.SetStyle(TreeStyle::kSingleExpand, s.AutoExpand);
  t.SetStyle(TreeStyle::kButtons, s.ShowButtons);
  t.SetStyle(TreeStyle::kLines, s.ShowLines);
  t.SetStyle(TreeStyle::kLinesAtRoot, s.ShowRoot);
  t.SetFont(font);
  view.color = s.Color;
  t.SetColor(static_cast<int32_t>(s.Color));
  view.ctl3D = s.Ctl3D;
  view.withBorder = s.WithBorder;
  ApplyBorder();
  t.allowDrop = s.AllowDrop;
  t.SetTypeDragDrop(s.TypeDragDrop);
  t.SetMultiSelect(s.MultiSelect);
  view.rightClickSelect = s.RightClickSelect;
  if (!skipGroup) {
    t.SetCheckBoxMode(s.CheckBoxMode);
    t.Nodes().SetSortedMode(s.Sorted);
  }
  // Last: the member's drag setting wins over what its drop type implied.
  t.dragAutomatic = s.AllowDrag;
}

void TavixTreeViewSprite::ApplyBorder() {
  HWND tree = tree_->Window();
  tree_->SetStyle(TreeStyle::kBorder, view.withBorder && !view.ctl3D);
  const auto ex = static_cast<DWORD>(GetWindowLongA(tree, GWL_EXSTYLE));
  const DWORD wantedEx = view.withBorder && view.ctl3D ? (ex | WS_EX_CLIENTEDGE) : (ex & ~WS_EX_CLIENTEDGE);
  if (wantedEx != ex) {
    SetWindowLongA(tree, GWL_EXSTYLE, static_cast<LONG>(wantedEx));
    SetWindowPos(tree, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A border change must not cost the check boxes.
  const auto style = static_cast<DWORD>(GetWindowLongA(tree, GWL_STYLE));
  if (tree_->CheckBoxMode() && !(style & TVS_CHECKBOXES))
    SetWindowLongA(tree, GWL_STYLE, static_cast<LONG>(style | TVS_CHECKBOXES));
  else if (!tree_->CheckBoxMode() && (style & TVS_CHECKBOXES))
    SetWindowLongA(tree, GWL_STYLE, static_cast<LONG>(style & ~TVS_CHECKBOXES));
}

void TavixTreeViewSprite::ShowPictures(bool on) {
  view.withPictures = on;
  tree_->ShowImages(on);
}

void TavixTreeViewSprite::SetVisible(bool on) {
  // The control takes its own window out of sight while it fills: the frame and the container
  // carry the sprite's visibility.
  view.visible = on;
  ShowWindow(tree_->Frame(), on ? SW_SHOWNA : SW_HIDE);
  if (container_->Stage()) container_->Show(on);
}

void TavixTreeViewSprite::FitFrame() {
  SetWindowPos(tree_->Frame(), nullptr, 0, 0, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TavixTreeViewSprite::EditModeChanged(bool editMode) {
  dx::EnableSpriteControl(tree_->Frame(), !editMode, StageWindow);
}

void TavixTreeViewSprite::WindowChanged(HWND window) {
  FitFrame();
  container_->MoveToStage(window, SpriteRect, view.visible);
}

void TavixTreeViewSprite::Draw(HDC, const RECT& rect) {
  if (container_->Follow(rect)) FitFrame();
}

void TavixTreeViewSprite::Notify(int32_t code, int32_t refCon) {
  TDXSprite::Notify(code, refCon);
  TavixTreeView* member = Member();
  if (!member) return;
  switch (code) {
    case NotifyApplyAll: ApplyToView(member->Settings, NodeFontOf(member->Font), true); break;
    case NotifyCheckBoxModeChanged: tree_->SetCheckBoxMode(member->Settings.CheckBoxMode); break;
    case NotifySortedChanged: tree_->Nodes().SetSortedMode(member->Settings.Sorted); break;
    default: break;
  }
}

void TavixTreeViewSprite::CallFunction(int32_t symbol, IDXArgList* args, IDXValue* result, bool& handled) {
  handled = scripting_ && scripting_->CallFunction(symbol, args, result);
}

const std::string* TavixTreeViewSprite::NodeTextAt(TavixTreeViewSprite& self, int32_t index) {
  const Node* node = self.tree_->NodeByIndex(index);
  return node ? &node->Text() : nullptr;
}

void TavixTreeViewSprite::ForwardRelease(UINT message) {
  HWND stage = container_->Stage();
  if (!stage) return;
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(stage, &p);
  SendMessageA(stage, message, 0, MAKELPARAM(p.x, p.y));
}

LRESULT CALLBACK TavixTreeViewSprite::TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<TavixTreeViewSprite*>(::GetPropA(window, kSpriteProp));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  // The control's click loop runs the message queue, and with it whatever the host does next: a
  // sprite the host ends meanwhile waits for this message to be done.
  DXCallScope scope(self);
  if (!scope.Open()) return CallWindowProcA(self->treeProc_, window, message, wParam, lParam);
  return GuardedValue<LRESULT>(0, [&] { return self->OnTreeMessage(message, wParam, lParam); });
}

LRESULT TavixTreeViewSprite::OnTreeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND tree = tree_->Window();
  if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
    const TreeCursorShape shape = TreeCursorFor(view.cursor);
    if (shape.kind == TreeCursorShape::kNone) {
      SetCursor(nullptr);
      return TRUE;
    }
    if (shape.kind == TreeCursorShape::kSystem) {
      SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(shape.systemCursor)));
      return TRUE;
    }
  }
  if (message == WM_NCDESTROY) {
    ::RemovePropA(tree, kSpriteProp);
    SetWindowLongPtrA(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(treeProc_));
    return CallWindowProcA(treeProc_, tree, message, wParam, lParam);
  }
  // The parent notification carries presses only, and the control keeps the right button's
  // release to itself in its click loop: at playback the stage gets that release from here,
  // when the control passes it on or else once the press is over, where the mouse is then.
  if (message == WM_RBUTTONUP && releasePending_) {
    releasePending_ = false;
    ForwardRelease(WM_RBUTTONUP);
  }
  if (message == WM_RBUTTONDOWN) releasePending_ = !EditMode;
  const LRESULT result = CallWindowProcA(treeProc_, tree, message, wParam, lParam);
  if (message == WM_RBUTTONDOWN && releasePending_ && !(GetAsyncKeyState(VK_RBUTTON) & 0x8000)) {
    releasePending_ = false;
    ForwardRelease(WM_RBUTTONUP);
  }
  return result;
}

}  // namespace tavix
