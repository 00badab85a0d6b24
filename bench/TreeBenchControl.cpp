// The tree control's figures: loading a 100,000-node file into the real control against the
// fastest raw insert loop of the same items into the same control (breadth first, redraw off),
// then clearing and expanding everything.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <deque>
#include <string>

#include "TreeBenchShapes.h"
#include "TreeControl.h"
#include "TreeFiles.h"
#include "TreeText.h"

namespace tavix::bench {
namespace {

// The same items straight into the control: parents first, every insert at the end, redraw off
// and the control out of sight while it fills.
double RawInsertLoop(HWND control, const Tree& shape) {
  return Milliseconds([&] {
    SendMessageA(control, WM_SETREDRAW, FALSE, 0);
    SetWindowLongA(control, GWL_STYLE, GetWindowLongA(control, GWL_STYLE) & ~WS_VISIBLE);
    std::deque<std::pair<const Node*, HTREEITEM>> queue;
    for (const Node* n = shape.First(); n; n = n->NextSibling()) queue.emplace_back(n, TVI_ROOT);
    while (!queue.empty()) {
      auto [node, parent] = queue.front();
      queue.pop_front();
      TVINSERTSTRUCTA insert = {};
      insert.hParent = parent;
      insert.hInsertAfter = TVI_LAST;
      insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
      insert.item.pszText = const_cast<char*>(node->Text().c_str());
      insert.item.iImage = insert.item.iSelectedImage = -1;
      auto item = reinterpret_cast<HTREEITEM>(SendMessageA(control, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
      for (const Node* c = node->FirstChild(); c; c = c->NextSibling()) queue.emplace_back(c, item);
    }
    SetWindowLongA(control, GWL_STYLE, GetWindowLongA(control, GWL_STYLE) | WS_VISIBLE);
    SendMessageA(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
  });
}

}  // namespace

void PrintControlTable() {
  HWND window = CreateWindowExA(0, "STATIC", "tree bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 600,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  TBTreeView view(window, RECT{0, 0, 380, 560});
  char folder[MAX_PATH], file[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  GetTempFileNameA(folder, "tvb", 0, file);
  std::printf("\ntree control, milliseconds          %22s %10s %7s\n", "raw loop", "ours", "ratio");
  const ShapeSize shapes[] = {{Shape::Wide, 100000, "100 x 1,000"}, {Shape::Flat, 100000, "flat 100,000"}};
  for (const auto& size : shapes) {
    const std::string text = ShapeText(size.shape, size.nodes);
    WriteWholeFile(file, text);
    Tree shape;
    ReadTreeText(shape, text);
    const double raw = RawInsertLoop(view.Window(), shape);
    ::bench::ServeWaitingMessages();
    SendMessageA(view.Window(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    ::bench::ServeWaitingMessages();
    const double load = Milliseconds([&] { LoadTreeFile(view.Nodes(), file); });
    ::bench::ServeWaitingMessages();
    PrintRow(size.name, "LoadFromFile vs raw inserts", raw, load);
    const double expand = Milliseconds([&] { view.Nodes().ExpandAll(true); });
    ::bench::ServeWaitingMessages();
    const double clear = Milliseconds([&] { view.Nodes().Clear(); });
    ::bench::ServeWaitingMessages();
    std::printf("%-22s %-28s %10s %10.1f\n", size.name, "FullExpand", "", expand);
    std::printf("%-22s %-28s %10s %10.1f\n", size.name, "ClearTree", "", clear);
  }
  DeleteFileA(file);
  DestroyWindow(window);
}

}  // namespace tavix::bench
