// The tree control at scale on the real SysTreeView32: the control's own text order for sorting,
// sorted renames that move one item, and a chain of 100,000 levels through every operation that
// makes the control delete items.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TreeControlFixture.h"
#include "TreeItems.h"
#include "TreeText.h"

namespace tree_testing {
namespace {

using tavix::Node;

// Mixed case, accents, digits and punctuation, and texts that differ in case alone (which a
// comparison that minds case puts lower case first).
const std::vector<std::string> kTexts = {"banana", "Apple", "apricot", "\xC4pfel", "Zebra", "\xE9" "clair", "eclair2",
                                         "_under", "10", "9", "Ba", "bZ", "\xD6l", "ol2", "a-b", "ab", "Kiwi", "kiwi",
                                         "MANGO", "Mango", "mango"};

std::vector<std::string> ChildTexts(HWND tree, HTREEITEM parent) {
  std::vector<std::string> texts;
  auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
  for (; item; item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
    texts.push_back(ItemText(tree, item));
  return texts;
}

TEST_F(TreeControlTest, SortAndSortedModeUseTheControlsOwnTextOrder) {
  // The control sorts the same texts itself.
  HWND raw = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD, 0, 0, 100, 100, window_, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(raw);
  for (const std::string& text : kTexts) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(raw, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
  }
  SendMessageA(raw, TVM_SORTCHILDREN, FALSE, reinterpret_cast<LPARAM>(TVI_ROOT));
  const std::vector<std::string> expected = ChildTexts(raw, TVI_ROOT);
  DestroyWindow(raw);

  tavix::Tree& tree = view_->Nodes();
  for (const std::string& text : kTexts) tree.AddChild(nullptr, text);
  tree.SortChildren(nullptr, false);
  EXPECT_EQ(ChildTexts(view_->Window(), TVI_ROOT), expected) << "Sort";

  // Sorted mode puts each new node and each renamed one in the same order (equal texts in the
  // order they came); a list this long is searched through its index.
  tree.Clear();
  tree.SetSortedMode(true);
  Node* parent = tree.AddChild(nullptr, "p");
  for (const std::string& text : kTexts) tree.AddChild(parent, "x" + text);
  std::vector<Node*> renamed;
  for (Node* n = parent->FirstChild(); n; n = n->NextSibling()) renamed.push_back(n);
  for (Node* n : renamed) tree.SetText(n, n->Text().substr(1));
  EXPECT_EQ(ChildTexts(view_->Window(), view_->ItemOf(parent)), expected) << "sorted mode";
}

TEST_F(TreeControlTest, ASortedRenameMovesOneItemAndKeepsSelectionTicksAndChildren) {
  tavix::Tree& tree = view_->Nodes();
  tree.SetSortedMode(true);
  tree.SetCheckBoxMode(true);
  tavix::ReadTreeText(tree, "{\nText = m\n{\nText = m1\n}\n}\n");
  for (const char* text : {"b", "d", "f", "h", "j", "l", "n", "p"}) tree.AddChild(nullptr, text);
  tree.SetState(view_->FindNodeByPath("d"), tavix::kChecked);
  view_->Select(view_->FindNodeByPath("f"));
  view_->Nodes().Expand(view_->FindNodeByPath("m"), true, false);
  struct Rename {
    const char* path;
    const char* text;
  };
  // A leaf with a tick, the selected leaf, a node with children, one to the very end, to the front.
  const Rename renames[] = {{"d", "o"}, {"f", "c"}, {"m", "a"}, {"b", "z"}, {"p", "0"}};
  for (const Rename& r : renames) {
    Node* node = view_->FindNodeByPath(r.path);
    ASSERT_TRUE(node) << r.path;
    tree.SetText(node, r.text);
    EXPECT_EQ(ControlOutline(), ModelOutline(tree)) << r.path;
  }
  EXPECT_EQ(ControlOutline(), "0,a(m1),c,h,j,l,n,o,z");
  EXPECT_EQ(view_->GetNodeCheckState(view_->FindNodeByPath("o")), 1);
  const auto caret = reinterpret_cast<HTREEITEM>(SendMessageA(view_->Window(), TVM_GETNEXTITEM, TVGN_CARET, 0));
  EXPECT_EQ(view_->NodeFromItem(caret), view_->FindNodeByPath("c"));
  EXPECT_TRUE(SendMessageA(view_->Window(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(view_->ItemOf(view_->FindNodeByPath("a"))),
                           TVIS_EXPANDED) &
              TVIS_EXPANDED);
  // Every index answers from the new order.
  for (int32_t i = 0; i < tree.Count(); ++i) EXPECT_EQ(tree.AbsoluteIndex(tree.NodeByIndex(i)), i);
}

// Each node the only child of the one before, as tree text without indentation.
std::string ChainText(int levels) {
  std::string text;
  text.reserve(static_cast<size_t>(levels) * 16);
  for (int i = 0; i < levels; ++i) text += "{\nText = n\n";
  for (int i = 0; i < levels; ++i) text += "}\n";
  return text;
}

TEST_F(TreeControlTest, AHundredThousandLevelsLoadMoveDeleteAndClearInTheRealControl) {
  constexpr int kLevels = 100000;
  tavix::Tree& tree = view_->Nodes();
  const std::string chain = ChainText(kLevels);
  ASSERT_TRUE(tavix::ReadTreeText(tree, chain).ok);
  tree.AddChild(nullptr, "top");
  EXPECT_EQ(ItemCount(), kLevels + 1);
  Pump();
  // Half the chain under the other top-level node, then its lower half deleted.
  ASSERT_TRUE(tree.MoveNodeByIndex(kLevels / 2, kLevels));
  EXPECT_EQ(ItemCount(), kLevels + 1);
  EXPECT_EQ(tree.Level(tree.NodeByIndex(kLevels)), kLevels / 2);
  tree.Delete(tree.NodeByIndex(kLevels / 2 + kLevels / 4));
  EXPECT_EQ(ItemCount(), tree.Count());
  Pump();
  tree.Clear();
  EXPECT_EQ(ItemCount(), 0);
  // The control ended with the chain in it.
  ASSERT_TRUE(tavix::ReadTreeText(tree, chain).ok);
  EXPECT_EQ(ItemCount(), kLevels);
  view_.reset();
}

}  // namespace
}  // namespace tree_testing
