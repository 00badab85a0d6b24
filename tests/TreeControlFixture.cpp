#include "TreeControlFixture.h"

#include <vector>

namespace tree_testing {

HWND TreeControlTest::window_ = nullptr;

void TreeControlTest::SetUpTestSuite() {
  window_ = CreateWindowExA(0, "STATIC", "tree test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 360, 480, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
}

void TreeControlTest::TearDownTestSuite() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
  Pump();
}

void TreeControlTest::SetUp() {
  ASSERT_TRUE(window_);
  view_ = std::make_unique<tavix::TBTreeView>(window_, RECT{0, 0, 340, 440});
  ASSERT_TRUE(view_->Ok());
}

void TreeControlTest::TearDown() {
  view_.reset();
  Pump();
}

void TreeControlTest::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

std::string TreeControlTest::ItemText(const tavix::Node* node) const {
  char text[256] = {};
  TVITEMA item = {};
  item.mask = TVIF_TEXT;
  item.hItem = view_->ItemOf(node);
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(view_->Window(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return text;
}

int TreeControlTest::ItemCount() const {
  return static_cast<int>(SendMessageA(view_->Window(), TVM_GETCOUNT, 0, 0));
}

std::string TreeControlTest::ControlOutline() const {
  HWND tree = view_->Window();
  auto next = [tree](HTREEITEM item, UINT how) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
  };
  auto text = [tree](HTREEITEM handle) {
    char buffer[256] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = handle;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return std::string(buffer);
  };
  std::string out;
  std::vector<HTREEITEM> stack;
  HTREEITEM item = next(nullptr, TVGN_ROOT);
  while (item) {
    out += text(item);
    if (HTREEITEM child = next(item, TVGN_CHILD)) {
      out += '(';
      stack.push_back(item);
      item = child;
      continue;
    }
    while (item && !next(item, TVGN_NEXT)) {
      item = stack.empty() ? nullptr : stack.back();
      if (!stack.empty()) {
        stack.pop_back();
        out += ')';
      }
    }
    if (item) {
      out += ',';
      item = next(item, TVGN_NEXT);
    }
  }
  return out;
}

std::string ModelOutline(const tavix::Tree& tree) {
  std::string out;
  for (const tavix::Node* n = tree.First(); n; n = tavix::Tree::Next(n)) {
    out += n->Text();
    if (n->HasChildren()) {
      out += '(';
      continue;
    }
    const tavix::Node* up = n;
    while (up && !up->NextSibling()) {
      up = up->Parent();
      if (up) out += ')';
    }
    if (up) out += ',';
  }
  return out;
}

}  // namespace tree_testing
