#include "TreeControlFixture.h"

#include "TreeItems.h"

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

void PumpWaiting() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void TreeControlTest::Pump() { PumpWaiting(); }

std::string TreeControlTest::ItemText(const tavix::Node* node) const {
  return tree_testing::ItemText(view_->Window(), view_->ItemOf(node));
}

int TreeControlTest::ItemCount() const {
  return static_cast<int>(SendMessageA(view_->Window(), TVM_GETCOUNT, 0, 0));
}

std::string TreeControlTest::ControlOutline() const { return tree_testing::ControlOutline(view_->Window()); }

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
