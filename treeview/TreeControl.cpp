#include "TreeControl.h"

#include <cstring>

namespace tavix {
namespace {

constexpr char kFrameClass[] = "TavixTreeFrame";
int liveFrames = 0;

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// The frame class lives while a frame does: a plug-in that is unloaded leaves no class behind
// that points into its code.
bool RegisterFrameClass(WNDPROC proc) {
  if (liveFrames++ > 0) return true;
  WNDCLASSA frame = {};
  frame.lpfnWndProc = proc;
  frame.hInstance = ThisModule();
  frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
  frame.lpszClassName = kFrameClass;
  return RegisterClassA(&frame) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void UnregisterFrameClass() {
  if (--liveFrames == 0) UnregisterClassA(kFrameClass, ThisModule());
}

struct StyleBit {
  TreeStyle style;
  DWORD bit;
};

const StyleBit kStyleBits[] = {
    {TreeStyle::kEditLabels, TVS_EDITLABELS},   {TreeStyle::kShowSelectionAlways, TVS_SHOWSELALWAYS},
    {TreeStyle::kHotTrack, TVS_TRACKSELECT},    {TreeStyle::kSingleExpand, TVS_SINGLEEXPAND},
    {TreeStyle::kButtons, TVS_HASBUTTONS},      {TreeStyle::kLines, TVS_HASLINES},
    {TreeStyle::kLinesAtRoot, TVS_LINESATROOT}, {TreeStyle::kBorder, WS_BORDER},
};

DWORD BitOf(TreeStyle style) {
  for (const auto& entry : kStyleBits)
    if (entry.style == style) return entry.bit;
  return 0;
}

// The control's own text order (its TVM_SORTCHILDREN), for Sort and sorted mode.
int CompareSystem(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()); }

// Deeper than this below a deleted item, the control's recursion is not trusted with the stack.
constexpr int kShallowLevels = 256;

// Keeps a counter up for a scope.
class Raise {
 public:
  explicit Raise(int& counter) : counter_(counter) { ++counter_; }
  ~Raise() { --counter_; }
  Raise(const Raise&) = delete;
  Raise& operator=(const Raise&) = delete;

 private:
  int& counter_;
};

}  // namespace

TBTreeView::TBTreeView(HWND parent, const RECT& bounds) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  model_.SetCompare(CompareSystem);
  registered_ = RegisterFrameClass(FrameProc);
  if (!registered_) {
    --liveFrames;
    return;
  }
  frame_ = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left, bounds.top,
                           bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr, ThisModule(), nullptr);
  if (!frame_) return;
  SetWindowLongPtrA(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  tree_ = CreateWindowExA(0, WC_TREEVIEWA, "",
                          WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                          0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top, frame_, nullptr,
                          ThisModule(), nullptr);
  if (!tree_) return;
  SetWindowLongPtrA(tree_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  treeProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(tree_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TreeProc)));
  model_.SetBackend(this);
}

TBTreeView::~TBTreeView() {
  // No notification of the window's end reaches the model or the owner.
  destroying_ = true;
  model_.SetBackend(nullptr);
  if (tree_) {
    BeginUpdate();
    DeleteDeepItems(nullptr);
  }
  if (frame_) DestroyWindow(frame_);
  if (registered_) UnregisterFrameClass();
  if (detachedStates_) ImageList_Destroy(detachedStates_);
  items_.clear();
}

LRESULT TBTreeView::Control(UINT message, WPARAM wParam, LPARAM lParam) const {
  return CallWindowProcA(treeProc_, tree_, message, wParam, lParam);
}

Node* TBTreeView::NodeFromItem(HTREEITEM item) const {
  const auto found = items_.find(item);
  return found == items_.end() ? nullptr : found->second;
}

int32_t TBTreeView::GetNodeCheckState(const Node* node) const {
  if (!node->viewItem) return static_cast<int32_t>(node->State()) - 1;
  const auto state = Control(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node->viewItem), TVIS_STATEIMAGEMASK);
  return static_cast<int32_t>((state & TVIS_STATEIMAGEMASK) >> 12) - 1;
}

Node* TBTreeView::NodeAt(int x, int y, UINT* flags) {
  FlushRedraw();
  TVHITTESTINFO hit = {};
  hit.pt = {x, y};
  const auto item = reinterpret_cast<HTREEITEM>(Control(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (flags) *flags = hit.flags;
  return item ? NodeFromItem(item) : nullptr;
}

void TBTreeView::SetStyle(TreeStyle style, bool on) {
  const DWORD bit = BitOf(style);
  const auto old = static_cast<DWORD>(GetWindowLongA(tree_, GWL_STYLE));
  const DWORD now = on ? (old | bit) : (old & ~bit);
  if (now == old) return;
  SetWindowLongA(tree_, GWL_STYLE, static_cast<LONG>(now));
  SetWindowPos(tree_, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(tree_, nullptr, TRUE);
}

bool TBTreeView::HasStyle(TreeStyle style) const {
  return (static_cast<DWORD>(GetWindowLongA(tree_, GWL_STYLE)) & BitOf(style)) != 0;
}

void TBTreeView::SetColor(int32_t color) { Control(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(ResolveColor(color))); }

void TBTreeView::SetFont(const NodeFont& font) {
  model_.SetControlFont(font);
  SendMessageA(tree_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(font)), TRUE);
  Control(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(ResolveColor(font.color)));
}

void TBTreeView::ShowImages(bool on) {
  Control(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(on ? images_.Handle() : nullptr));
}

HWND TBTreeView::EditLabel(Node* node) {
  if (!node->viewItem) return nullptr;
  FlushRedraw();
  return reinterpret_cast<HWND>(SendMessageA(tree_, TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(node->viewItem)));
}

void TBTreeView::SetSelectedBit(Node* node, bool on) {
  if (!node->viewItem) return;
  TVITEMA item = {};
  item.mask = TVIF_STATE;
  item.hItem = ItemOf(node);
  item.stateMask = TVIS_SELECTED;
  item.state = on ? TVIS_SELECTED : 0;
  Control(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

// The control marks only its caret selected: in multi-select the model's other marks are put back.
void TBTreeView::KeepCaretBits(Node* previousCaret) {
  if (!model_.MultiSelect()) return;
  if (previousCaret && previousCaret != model_.Selected() && previousCaret->Selected()) SetSelectedBit(previousCaret, true);
  if (Node* caret = model_.Selected()) SetSelectedBit(caret, caret->Selected());
}

void TBTreeView::Select(Node* node, SelectHow how) {
  Raise selecting(selecting_);
  Node* previous = model_.Selected();
  model_.Select(node, how);
  Node* caret = model_.Selected();
  Control(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(caret ? caret->viewItem : nullptr));
  KeepCaretBits(previous);
}

void TBTreeView::RedrawOn() {
  SetHidden(false);
  SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(tree_, nullptr, TRUE);
}

// Only the bit: the screen keeps the last picture until the window paints again.
void TBTreeView::SetHidden(bool on) {
  const auto style = static_cast<DWORD>(GetWindowLongA(tree_, GWL_STYLE));
  if (on && !hidden_ && (style & WS_VISIBLE)) {
    hidden_ = true;
    SetWindowLongA(tree_, GWL_STYLE, static_cast<LONG>(style & ~WS_VISIBLE));
  } else if (!on && hidden_) {
    hidden_ = false;
    SetWindowLongA(tree_, GWL_STYLE, static_cast<LONG>(style | WS_VISIBLE));
  }
}

// Inside an update the control is also out of sight, as the default window procedure does it:
// no longer visible, it stops laying out its items after every change (three times faster
// expanding under Wine).
void TBTreeView::BeginUpdate() {
  if (updates_++ > 0) return;
  if (!redrawDeferred_) SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
  SetHidden(true);
}

void TBTreeView::EndUpdate() {
  if (--updates_ > 0) return;
  if (redrawDeferred_)
    SetHidden(false);
  else
    RedrawOn();
}

// The window stays visible: the stage and captures go on showing the tree between the changes
// of a long handler (a paint lays the items out first); lone inserts cost no more so.
void TBTreeView::DeferRedraw() {
  if (updates_ > 0 || redrawDeferred_) return;
  redrawDeferred_ = true;
  SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
  PostMessageA(tree_, WM_TREE_REDRAW, 0, 0);
}

void TBTreeView::FlushRedraw() {
  if (!redrawDeferred_) return;
  redrawDeferred_ = false;
  if (updates_ == 0) RedrawOn();
}

bool TBTreeView::Show(const std::vector<Node*>& roots) {
  // Redraw is the model's to bracket: turning it back on makes the control lay out all items.
  Raise quiet(quiet_);
  DeferRedraw();
  if (roots.size() > 1) items_.reserve(static_cast<size_t>(model_.Count()));
  std::vector<Node*> added;
  added.reserve(roots.size());
  std::vector<Node*> queue(roots.begin(), roots.end());
  bool ok = true;
  // Breadth first: every parent is in before its children, and each insert goes at the end of
  // its sibling list unless a later sibling is already there.
  for (size_t next = 0; next < queue.size(); ++next) {
    Node* n = queue[next];
    Node* parent = n->Parent();
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent ? ItemOf(parent) : TVI_ROOT;
    if (n->NextSibling() && n->NextSibling()->viewItem)
      insert.hInsertAfter = n->PrevSibling() && n->PrevSibling()->viewItem ? ItemOf(n->PrevSibling()) : TVI_FIRST;
    else
      insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | (n->State() ? TVIF_STATE : 0);
    insert.item.pszText = const_cast<char*>(n->Text().c_str());
    insert.item.iImage = n->ImageIndex();
    insert.item.iSelectedImage = n->SelectedIndex();
    insert.item.lParam = reinterpret_cast<LPARAM>(n);
    insert.item.stateMask = TVIS_STATEIMAGEMASK;
    insert.item.state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(n->State()));
    auto item = reinterpret_cast<HTREEITEM>(Control(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!item) {
      ok = false;
      break;
    }
    n->viewItem = item;
    items_.emplace(item, n);
    added.push_back(n);
    for (Node* c = n->FirstChild(); c; c = c->NextSibling()) queue.push_back(c);
  }
  if (!ok) {
    // Children first, so that each delete takes one item.
    for (auto it = added.rbegin(); it != added.rend(); ++it) {
      Control(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>((*it)->viewItem));
      items_.erase(ItemOf(*it));
      (*it)->viewItem = nullptr;
    }
  }
  return ok;
}

void TBTreeView::Forget(Node* root) {
  for (Node* n = root; n; n = n->NextBelow(root)) {
    items_.erase(ItemOf(n));
    n->viewItem = nullptr;
  }
}

void TBTreeView::DeleteDeepItems(Node* root) {
  std::vector<Node*> deep;
  int level = 0;
  Node* n = root ? root : model_.First();
  while (n) {
    if (level > 0 && level % kShallowLevels == 0 && n->viewItem) deep.push_back(n);
    if (n->FirstChild()) {
      n = n->FirstChild();
      ++level;
      continue;
    }
    while (n && n != root && !n->NextSibling()) {
      n = n->Parent();
      --level;
    }
    n = n && n != root ? n->NextSibling() : nullptr;
  }
  for (auto it = deep.rbegin(); it != deep.rend(); ++it) {
    Control(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>((*it)->viewItem));
    items_.erase(ItemOf(*it));
    (*it)->viewItem = nullptr;
  }
}

void TBTreeView::Hide(Node* root) {
  if (dragHooks.removing) dragHooks.removing(root);
  if (!root->viewItem) return;
  Raise quiet(quiet_);
  DeferRedraw();
  // Deleting the selected item would make the control select another one by itself.
  auto caret = reinterpret_cast<HTREEITEM>(Control(TVM_GETNEXTITEM, TVGN_CARET, 0));
  Node* selected = caret ? NodeFromItem(caret) : nullptr;
  if (selected && (selected == root || Tree::IsAncestor(root, selected)))
    Control(TVM_SELECTITEM, TVGN_CARET, 0);
  DeleteDeepItems(root);
  Control(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(root->viewItem));
  Forget(root);
}

void TBTreeView::HideAll() {
  if (dragHooks.removing) dragHooks.removing(nullptr);
  Raise quiet(quiet_);
  BeginUpdate();
  Control(TVM_SELECTITEM, TVGN_CARET, 0);
  DeleteDeepItems(nullptr);
  Control(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  for (auto& entry : items_) entry.second->viewItem = nullptr;
  items_.clear();
  EndUpdate();
}

void TBTreeView::Changed(Node* node, unsigned what) {
  if (!node->viewItem) return;
  Raise quiet(quiet_);
  TVITEMA item = {};
  item.hItem = ItemOf(node);
  if (what & kText) {
    item.mask |= TVIF_TEXT;
    item.pszText = const_cast<char*>(node->Text().c_str());
  }
  if (what & kImages) {
    item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.iImage = node->ImageIndex();
    item.iSelectedImage = node->SelectedIndex();
  }
  if (what & kState) {
    item.mask |= TVIF_STATE;
    item.stateMask = TVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(node->State()));
  }
  if (item.mask) Control(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  if (what & kExpansion)
    Control(TVM_EXPAND, node->Expanded() ? TVE_EXPAND : TVE_COLLAPSE, reinterpret_cast<LPARAM>(item.hItem));
  if ((what & kSelection) && model_.MultiSelect()) SetSelectedBit(node, node->Selected());
  if (what & kFont) {
    FlushRedraw();
    RECT rect = {};
    std::memcpy(&rect, &item.hItem, sizeof item.hItem);  // the message takes the item in the rectangle
    if (Control(TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&rect))) InvalidateRect(tree_, &rect, TRUE);
  }
}

int CALLBACK TBTreeView::CompareByPosition(LPARAM a, LPARAM b, LPARAM self) {
  const auto& positions = reinterpret_cast<TBTreeView*>(self)->sortPositions_;
  const auto pa = positions.find(reinterpret_cast<Node*>(a)), pb = positions.find(reinterpret_cast<Node*>(b));
  if (pa == positions.end() || pb == positions.end()) return 0;
  return pa->second - pb->second;
}

void TBTreeView::Reordered(Node* parent) {
  if (parent && !parent->viewItem) return;
  Raise quiet(quiet_);
  // The items take the order their nodes have now among their siblings.
  sortPositions_.clear();
  int position = 0;
  for (Node* n = parent ? parent->FirstChild() : model_.First(); n; n = n->NextSibling()) sortPositions_[n] = position++;
  TVSORTCB sort = {};
  sort.hParent = parent ? ItemOf(parent) : TVI_ROOT;
  sort.lpfnCompare = &CompareByPosition;
  sort.lParam = reinterpret_cast<LPARAM>(this);
  Control(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort));
}

void TBTreeView::Moved(Node* node) {
  if (!node->viewItem) return;
  // A leaf goes out and in again at its place: two messages, where a sort has the control
  // compare all its siblings. Not an item the control or a handler still holds by its handle:
  // the one being edited or dragged, or the selected one.
  const auto caret = reinterpret_cast<HTREEITEM>(Control(TVM_GETNEXTITEM, TVGN_CARET, 0));
  if (node->HasChildren() || dragging || editingItem_ || endingEdit_ || caret == ItemOf(node)) {
    Reordered(node->Parent());
    return;
  }
  Raise quiet(quiet_);
  DeferRedraw();
  Control(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(node->viewItem));
  Forget(node);
  if (Show({node}) && node->Selected() && model_.MultiSelect()) SetSelectedBit(node, true);
}

void TBTreeView::CheckBoxModeChanged(bool on) {
  Raise quiet(quiet_);
  const auto style = static_cast<DWORD>(GetWindowLongA(tree_, GWL_STYLE));
  if (on) {
    // A state list we took away goes back; the control gives every item an empty box itself.
    SetWindowLongA(tree_, GWL_STYLE, static_cast<LONG>(style | TVS_CHECKBOXES));
    if (detachedStates_) {
      HIMAGELIST made = reinterpret_cast<HIMAGELIST>(
          Control(TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(detachedStates_)));
      detachedStates_ = nullptr;
      if (made) ImageList_Destroy(made);
    }
    // Only the ticks differ from the control's fresh boxes.
    for (Node* n = model_.First(); n; n = Tree::Next(n))
      if (n->viewItem && n->State() != kUnchecked) Changed(n, kState);
  } else {
    // Clearing the style leaves the boxes drawn: the state list goes; the ticks stay.
    SetWindowLongA(tree_, GWL_STYLE, static_cast<LONG>(style & ~TVS_CHECKBOXES));
    auto old = reinterpret_cast<HIMAGELIST>(Control(TVM_SETIMAGELIST, TVSIL_STATE, 0));
    if (old && !detachedStates_) detachedStates_ = old;
    else if (old) ImageList_Destroy(old);
  }
  InvalidateRect(tree_, nullptr, TRUE);
}

void TBTreeView::SyncState(Node* node) {
  if (!node->viewItem) return;
  const int32_t state = GetNodeCheckState(node) + 1;
  model_.NoteState(node, static_cast<NodeState>(state < 0 ? 0 : state > 2 ? 2 : state));
}

}  // namespace tavix
