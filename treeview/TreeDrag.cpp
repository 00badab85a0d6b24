// The drag manager: the registry of the process's trees, and the one drag under way. A hidden
// window of ours holds the mouse capture while a drag lasts, so that the trees see none of the
// mouse meanwhile and a release anywhere ends the drag; a keyboard hook of this thread gives
// Escape to it whichever window has the focus.
#include "TreeDrag.h"

#include <algorithm>
#include <vector>

namespace tavix {

class TreeDragManager {
 public:
  static void Register(TreeDragSite* site) { sites().push_back(site); }
  static void Unregister(TreeDragSite* site);
  static TreeDragSite* SiteOf(HWND window);
  static bool Begin(TreeDragSite& source);
  static void BeginFromControl(TreeDragSite& site, Node* node);
  static bool Active() { return drag() != nullptr; }
  static void Finish(bool drop);

 private:
  struct Drag {
    TreeDragSite* source;
    std::shared_ptr<bool> sourceAlive;
    TreeDragSite* target = nullptr;  // the tree under the cursor at the last move
    std::shared_ptr<bool> targetAlive;
    POINT at = {};                   // there, in the target's client area
    bool accepted = false;
    bool tracking = false;           // a DragOver is being delivered: a release or cancel waits for it
    enum { kGoesOn, kDrop, kCancel } then = kGoesOn;
    bool ending = false;
    HWND window = nullptr;
    HHOOK keys = nullptr;
    HCURSOR cursor = nullptr;        // shown while a drop would be taken
  };
  static std::vector<TreeDragSite*>& sites() {
    static std::vector<TreeDragSite*> all;
    return all;
  }
  static std::unique_ptr<Drag>& drag() {
    static std::unique_ptr<Drag> current;
    return current;
  }
  static bool Live(const std::shared_ptr<bool>& alive) { return alive && *alive; }
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK KeyProc(int code, WPARAM wParam, LPARAM lParam);
  static void Move(POINT screen);
  // Ends the drag with or without a drop, or right after the DragOver under way.
  static void End(bool drop);
};

namespace {

constexpr char kDragClass[] = "TavixTreeDrag";
// Posted by the keyboard hook: the cancel runs from the message loop, not inside the hook.
constexpr UINT WM_TREE_DRAG_CANCEL = WM_APP + 0x2E1;

HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// The arrow with a sheet under it that says "a drop here is taken": '#' black, '.' white, the
// rest shows the screen through.
const char* const kDragCursorArt[] = {
    "#",           "##",          "#.#",         "#..#",          "#...#",          "#....#",
    "#.....#",     "#......#",    "#.......#",   "#........#",    "#.....#####",    "#..#..#",
    "#.# #..#",    "##  #..#",    "#    #..#",   "      #..#",    "   #####.####",  "   #.........#",
    "   #.........#", "   #.........#", "   #.........#", "   ###########",
};

HCURSOR MakeDragCursor() {
  constexpr int kSize = 32, kRowBytes = kSize / 8;
  BYTE andMask[kSize * kRowBytes], xorMask[kSize * kRowBytes] = {};
  std::fill(std::begin(andMask), std::end(andMask), 0xFF);
  int row = 0;
  for (const char* line : kDragCursorArt) {
    for (int column = 0; line[column] && column < kSize; ++column) {
      const BYTE bit = static_cast<BYTE>(0x80 >> (column % 8));
      BYTE& a = andMask[row * kRowBytes + column / 8];
      BYTE& x = xorMask[row * kRowBytes + column / 8];
      if (line[column] == '#') a &= static_cast<BYTE>(~bit);
      if (line[column] == '.') a &= static_cast<BYTE>(~bit), x |= bit;
    }
    ++row;
  }
  return CreateCursor(ThisModule(), 0, 0, kSize, kSize, andMask, xorMask);
}

}  // namespace

void TreeDragManager::Unregister(TreeDragSite* site) {
  auto& all = sites();
  all.erase(std::remove(all.begin(), all.end(), site), all.end());
  // A drag whose tree went ends with it; there is nobody left to tell of its end.
  if (Drag* d = drag().get(); d && d->source == site && !d->ending) Finish(false);
}

TreeDragSite* TreeDragManager::SiteOf(HWND window) {
  // The frame counts too: while its redraw is put off the control is hidden in it.
  for (HWND w = window; w; w = GetParent(w))
    for (TreeDragSite* site : sites())
      if (site->View().Window() == w || site->View().Frame() == w) return site;
  return nullptr;
}

void TreeDragManager::BeginFromControl(TreeDragSite& site, Node* node) {
  if (!site.View().dragAutomatic || Active()) return;
  // The dragged node is the selected one: the press selects it first, as a click would.
  const std::shared_ptr<bool> alive = site.Alive();
  const HTREEITEM item = site.View().ItemOf(node);
  if (site.View().Nodes().Selected() != node) site.View().Select(node);
  if (!*alive || site.View().NodeFromItem(item) != node) return;
  Begin(site);
}

bool TreeDragManager::Begin(TreeDragSite& source) {
  if (Active() || !source.View().Nodes().Selected()) return false;
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = &WindowProc;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kDragClass;
  if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  auto made = std::make_unique<Drag>();
  made->source = &source;
  made->sourceAlive = source.Alive();
  made->window = CreateWindowExA(WS_EX_TOOLWINDOW, kDragClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, ThisModule(),
                                 nullptr);
  if (!made->window) {
    UnregisterClassA(kDragClass, ThisModule());
    return false;
  }
  made->cursor = MakeDragCursor();
  drag() = std::move(made);
  Drag& d = *drag();
  source.sink_.StartDrag();
  // The StartDrag handler may have ended the tree, and with it the drag.
  if (drag().get() != &d) return false;
  d.keys = SetWindowsHookExA(WH_KEYBOARD, &KeyProc, nullptr, GetCurrentThreadId());
  SetCapture(d.window);
  SetCursor(LoadCursor(nullptr, IDC_NO));
  return true;
}

LRESULT CALLBACK TreeDragManager::KeyProc(int code, WPARAM wParam, LPARAM lParam) {
  const bool pressed = (static_cast<DWORD>(lParam) & 0x80000000u) == 0;
  if (code == HC_ACTION && wParam == VK_ESCAPE && drag()) {
    if (pressed) PostMessageA(drag()->window, WM_TREE_DRAG_CANCEL, 0, 0);
    return 1;  // the key ends the drag and goes nowhere else
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK TreeDragManager::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Drag* d = drag().get();
  if (!d || d->window != window || d->ending) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_MOUSEMOVE: {
      POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ClientToScreen(window, &at);
      // A release that went elsewhere: the button is up, the drag ends here.
      if (!(wParam & MK_LBUTTON)) {
        End(true);
        return 0;
      }
      Move(at);
      return 0;
    }
    case WM_LBUTTONUP:
      End(true);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_TREE_DRAG_CANCEL:
      End(false);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) End(false);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != window) End(false);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void TreeDragManager::Move(POINT screen) {
  Drag* d = drag().get();
  // Moves while a DragOver is being delivered are not asked about: its answer comes first.
  if (d->tracking) return;
  d->tracking = true;
  TreeDragSite* site = SiteOf(WindowFromPoint(screen));
  POINT at = screen;
  if (site) ScreenToClient(site->View().Window(), &at);
  if (site != d->target || !Live(d->targetAlive)) {
    // Leaving a tree is a drag over it at a point outside: the movie hears of no node there.
    if (Live(d->targetAlive) && Live(d->sourceAlive)) {
      POINT outside = screen;
      ScreenToClient(d->target->View().Window(), &outside);
      d->target->DragOver(*d->source, outside.x, outside.y);
      if (drag().get() != d) return;
    }
    d->target = site;
    d->targetAlive = site ? site->Alive() : nullptr;
    if (site) site->Entered();
  }
  d->at = at;
  d->accepted = site && Live(d->sourceAlive) && site->DragOver(*d->source, at.x, at.y);
  if (drag().get() != d) return;
  d->accepted = d->accepted && Live(d->targetAlive);
  SetCursor(d->accepted ? d->cursor : LoadCursor(nullptr, IDC_NO));
  d->tracking = false;
  if (d->then != Drag::kGoesOn) Finish(d->then == Drag::kDrop);
}

void TreeDragManager::End(bool drop) {
  Drag* d = drag().get();
  if (!d->tracking) {
    Finish(drop);
  } else if (d->then == Drag::kGoesOn) {
    d->then = drop ? Drag::kDrop : Drag::kCancel;
  }
}

void TreeDragManager::Finish(bool drop) {
  Drag* d = drag().get();
  if (!d || d->ending) return;
  d->ending = true;
  if (d->keys) UnhookWindowsHookEx(d->keys);
  if (GetCapture() == d->window) ReleaseCapture();
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  if (drop && d->accepted && Live(d->targetAlive) && Live(d->sourceAlive))
    d->target->DragDrop(*d->source, d->at.x, d->at.y);
  if (Live(d->sourceAlive)) {
    d->source->sink_.EndDrag();
    // Dragging stays on no longer than the drag, whatever ended it.
    if (Live(d->sourceAlive)) d->source->View().dragging = false;
  }
  DestroyWindow(d->window);
  UnregisterClassA(kDragClass, ThisModule());
  if (d->cursor) DestroyCursor(d->cursor);
  drag().reset();
}

TreeDragSite::TreeDragSite(TBTreeView& view, TreeDragSink& sink) : view_(view), sink_(sink) {
  view_.dragHooks.begin = [this](Node* node) { TreeDragManager::BeginFromControl(*this, node); };
  view_.dragHooks.removing = [this](const Node* root) { Removing(root); };
  TreeDragManager::Register(this);
}

TreeDragSite::~TreeDragSite() {
  *alive_ = false;
  view_.dragHooks = TBTreeView::DragHooks();
  TreeDragManager::Unregister(this);
}

namespace tree_drag {

bool Begin(TreeDragSite& source) { return TreeDragManager::Begin(source); }
bool Active() { return TreeDragManager::Active(); }
void Cancel() { TreeDragManager::Finish(false); }
TreeDragSite* SiteOf(HWND window) { return TreeDragManager::SiteOf(window); }

}  // namespace tree_drag

}  // namespace tavix
