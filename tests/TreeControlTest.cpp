// The tree control on the real SysTreeView32 under Wine: what the user sees follows the model.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <fstream>

#include "TestSupport.h"
#include "TreeControlFixture.h"
#include "TreeFiles.h"
#include "TreeText.h"

namespace tree_testing {
namespace {

using tavix::Node;
using tavix::SelectHow;
using tavix::TreeStyle;

// Six nodes in the text format of the tree files. The line ends, the indenting and the order of
// the fields matter: the tree file test compares a saved file with this string byte for byte, so
// it has to stay in the form SaveTreeFile writes.
const char kZoo[] =
    "Node\r\n{\r\n  Text = Animals\r\n  ImageIndex = 0\r\n  SelectedIndex = 1\r\n  NAME = a1\r\n"
    "  Node\r\n  {\r\n    Text = Cats\r\n    ImageIndex = -1\r\n    SelectedIndex = -1\r\n"
    "    Node\r\n    {\r\n      Text = Tiger\r\n      ImageIndex = 2\r\n      SelectedIndex = 3\r\n    }\r\n"
    "    Node\r\n    {\r\n      Text = Lion\r\n      ImageIndex = -1\r\n      SelectedIndex = -1\r\n    }\r\n  }\r\n"
    "  Node\r\n  {\r\n    Text = Dogs\r\n    ImageIndex = -1\r\n    SelectedIndex = -1\r\n  }\r\n}\r\n"
    "Node\r\n{\r\n  Text = Fruit\r\n  ImageIndex = -1\r\n  SelectedIndex = -1\r\n}\r\n";

TEST_F(TreeControlTest, ItemsFollowTheModelThroughBuildsMovesDeletesAndSorting) {
  tavix::Tree& tree = view_->Nodes();
  ASSERT_TRUE(tavix::ReadTreeText(tree, kZoo).ok);
  EXPECT_EQ(ControlOutline(), "Animals(Cats(Tiger,Lion),Dogs),Fruit");
  TVITEMA item = {};
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  // Tiger's two image numbers differ from each other and from those of Animals, so swapped fields
  // or a wrong item would show in the checks below.
  item.hItem = view_->ItemOf(view_->FindNodeByPath("Animals\\Cats\\Tiger"));
  SendMessageA(view_->Window(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(item.iImage, 2);
  EXPECT_EQ(item.iSelectedImage, 3);

  // The steps are cumulative: each starts from the outline the one before it left, so a step
  // cannot be moved or dropped without working out the later outlines again. The member is a plain
  // function pointer, so the lambdas capture nothing and get the tree as their argument.
  const struct {
    const char* what;
    bool (*change)(tavix::Tree&);
    const char* outline;
  } steps[] = {
      {"move under", [](tavix::Tree& t) { return t.MoveNodeByPath("Animals\\Cats", "Fruit"); },
       "Animals(Dogs),Fruit(Cats(Tiger,Lion))"},
      {"move above", [](tavix::Tree& t) { return t.MoveAboveBrother("Fruit\\Cats\\Lion", "Animals\\Dogs"); },
       "Animals(Lion,Dogs),Fruit(Cats(Tiger))"},
      {"move to the top level", [](tavix::Tree& t) { return t.MoveNodeByPath("Fruit\\Cats", ""); },
       "Animals(Lion,Dogs),Fruit,Cats(Tiger)"},
      {"read under a node",
       [](tavix::Tree& t) { return tavix::ReadTreeText(t, "{\nText = Bee\n}\n", t.FindNodeByPath("Animals")).ok; },
       "Animals(Lion,Dogs,Bee),Fruit,Cats(Tiger)"},
      {"sort every level", [](tavix::Tree& t) { t.SortChildren(nullptr, true); return true; },
       "Animals(Bee,Dogs,Lion),Cats(Tiger),Fruit"},
      {"rename", [](tavix::Tree& t) { t.SetText(t.FindNodeByPath("Cats"), "Big cats"); return true; },
       "Animals(Bee,Dogs,Lion),Big cats(Tiger),Fruit"},
      {"insert before", [](tavix::Tree& t) { return t.InsertBefore(t.FindNodeByPath("Animals\\Dogs"), "Cow") != nullptr; },
       "Animals(Bee,Cow,Dogs,Lion),Big cats(Tiger),Fruit"},
      {"delete", [](tavix::Tree& t) { t.Delete(t.FindNodeByPath("Animals")); return true; }, "Big cats(Tiger),Fruit"},
      {"sorted mode", [](tavix::Tree& t) {
         // Both nodes are added last but come out in sorted places: Apple ahead of Big cats, and
         // Puma ahead of Tiger.
         t.SetSortedMode(true);
         t.AddChild(nullptr, "Apple");
         t.AddChild(t.FindNodeByPath("Big cats"), "Puma");
         return true;
       }, "Apple,Big cats(Puma,Tiger),Fruit"},
  };
  for (const auto& step : steps) {
    // A failed step ends the test, since the later outlines build on it; a wrong outline is
    // reported and the run goes on.
    ASSERT_TRUE(step.change(tree)) << step.what;
    EXPECT_EQ(ControlOutline(), step.outline) << step.what;
    // The same outline is asked of the control and of the model, so a failure tells which of the
    // two went astray.
    EXPECT_EQ(ModelOutline(tree), step.outline) << step.what;
  }
  view_->Select(view_->FindNodeByPath("Fruit"));
  int selections = 0;
  // Connected after the Select above, so the count covers only what Clear raises.
  view_->events.selected = [&](Node*) { ++selections; };
  tree.Clear();
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(selections, 0);  // clearing raises no selection event
  EXPECT_EQ(tree.RecordCount(), 0u);
}

TEST_F(TreeControlTest, ABulkLoadInsertsEveryNodeAndSavesFromTheModel) {
  std::string text;
  // Twenty parents with 500 children each: 20 * 501 = 10020 nodes.
  for (int p = 0; p < 20; ++p) {
    text += "{\nText = p" + std::to_string(p) + "\n";
    for (int c = 0; c < 500; ++c) text += "{\nText = c" + std::to_string(c) + "\n}\n";
    text += "}\n";
  }
  ASSERT_TRUE(tavix::ReadTreeText(view_->Nodes(), text).ok);
  EXPECT_EQ(ItemCount(), 20 * 501);
  // Indexes run through each parent and then its children: 0 is p0, 1 its first child c0, 500 its
  // last child c499, 501 is p1, and 10019 is the last child of p19.
  for (int index : {0, 1, 500, 501, 10019}) {
    Node* node = view_->NodeByIndex(index);
    EXPECT_EQ(ItemText(node), node->Text()) << index;
    // There and back: from the node to its item handle, and from the handle to the same node.
    EXPECT_EQ(view_->NodeFromItem(view_->ItemOf(node)), node);
  }
  // A tree with no control attached, so the text written from the view's model is read back and
  // counted without any window.
  tavix::Tree copy;
  ASSERT_TRUE(tavix::ReadTreeText(copy, tavix::WriteTreeText(view_->Nodes())).ok);
  EXPECT_EQ(copy.Count(), 20 * 501);
}

// GetNodeCheckState gives three answers here: -1 for a node that has no box, 0 for an empty box
// and 1 for a ticked one.
TEST_F(TreeControlTest, CheckBoxesComeAndGoWithTheModeAndTicksStay) {
  tavix::Tree& tree = view_->Nodes();
  ASSERT_TRUE(tavix::ReadTreeText(tree, kZoo).ok);
  Node* tiger = view_->FindNodeByPath("Animals\\Cats\\Tiger");
  Node* lion = view_->FindNodeByPath("Animals\\Cats\\Lion");
  auto style = [&] { return GetWindowLongA(view_->Window(), GWL_STYLE); };
  // The state image list holds the pictures of the boxes; 0 means the control has none and so
  // draws no boxes.
  auto stateList = [&] { return SendMessageA(view_->Window(), TVM_GETIMAGELIST, TVSIL_STATE, 0); };
  EXPECT_EQ(view_->GetNodeCheckState(tiger), -1);
  const LONG before = style();
  view_->SetCheckBoxMode(false);  // its current value: the style is left alone
  EXPECT_EQ(style(), before);

  view_->SetCheckBoxMode(true);
  EXPECT_TRUE(style() & TVS_CHECKBOXES);
  EXPECT_NE(stateList(), 0);
  // The nodes were there before the mode was switched on, so this checks that existing nodes get
  // an empty box, not just those added later.
  for (int32_t i = 0; i < tree.Count(); ++i) EXPECT_EQ(view_->GetNodeCheckState(tree.NodeByIndex(i)), 0) << i;
  // The tick is set through the model and read back through the view.
  tree.SetState(tiger, tavix::kChecked);
  EXPECT_EQ(view_->GetNodeCheckState(tiger), 1);

  view_->SetCheckBoxMode(false);
  EXPECT_FALSE(style() & TVS_CHECKBOXES);
  EXPECT_EQ(stateList(), 0);  // no boxes drawn
  EXPECT_EQ(view_->GetNodeCheckState(tiger), 1);  // the tick is kept
  // Added while the mode is off, so it has no box state at all, unlike tiger, which had one
  // before. Switching the mode on again gives it an empty box.
  Node* bare = tree.AddChild(nullptr, "bare");
  EXPECT_EQ(view_->GetNodeCheckState(bare), -1);

  view_->SetCheckBoxMode(true);
  EXPECT_NE(stateList(), 0);
  EXPECT_EQ(view_->GetNodeCheckState(tiger), 1);
  EXPECT_EQ(view_->GetNodeCheckState(lion), 0);
  EXPECT_EQ(view_->GetNodeCheckState(bare), 0);
  // The space bar ticks the focused node's box; the model follows the control.
  view_->Select(lion);
  // Sent straight to the window, the key press passes no message loop that would translate it, so
  // the WM_CHAR is sent by hand between the down and the up.
  SendMessageA(view_->Window(), WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(view_->Window(), WM_CHAR, ' ', 0);
  SendMessageA(view_->Window(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(view_->GetNodeCheckState(lion), 1);
  EXPECT_TRUE(lion->Checked());
  // Leaves one ticked and one unticked node under Cats, so the move below is tried with both.
  tree.SetState(lion, tavix::kUnchecked);
  // Moved nodes keep ticks; the others get a fresh box.
  ASSERT_TRUE(tree.MoveNodeByPath("Animals\\Cats", "Fruit"));
  EXPECT_EQ(view_->GetNodeCheckState(view_->FindNodeByPath("Fruit\\Cats\\Tiger")), 1);
  EXPECT_EQ(view_->GetNodeCheckState(view_->FindNodeByPath("Fruit\\Cats\\Lion")), 0);
}

// A point over the state icon of a node's row.
POINT StateIconPoint(tavix::TBTreeView& view, Node* node) {
  RECT rect = {};
  HTREEITEM item = view.ItemOf(node);
  // TVM_GETITEMRECT expects the item handle in the first bytes of the very rectangle it fills in,
  // so the handle is copied there before the call.
  std::memcpy(&rect, &item, sizeof item);
  // TRUE asks for the rectangle of the text alone. Its left edge is where the search below ends,
  // because the state icon stands to the left of the text.
  SendMessageA(view.Window(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
  const int y = (rect.top + rect.bottom) / 2;
  // Tries each pixel along the middle of the row and takes the first one the view reports as this
  // node's state icon.
  for (int x = 0; x < rect.left; ++x) {
    UINT flags = 0;
    if (view.NodeAt(x, y, &flags) == node && (flags & TVHT_ONITEMSTATEICON)) return {x, y};
  }
  // No such pixel was found, for instance because no boxes are shown. Callers check that x is not
  // negative.
  return {-1, -1};
}

TEST_F(TreeControlTest, ACheckBoxClickSelectsTheNodeAndReportsItOnceWithItsNewState) {
  tavix::Tree& tree = view_->Nodes();
  ASSERT_TRUE(tavix::ReadTreeText(tree, kZoo).ok);
  view_->SetCheckBoxMode(true);
  Node* fruit = view_->FindNodeByPath("Fruit");
  // Keeps the tick as it was when the event came, not as it is at the end, which shows that the
  // model is already up to date when the owner hears of the click.
  std::vector<std::pair<Node*, bool>> reports;
  view_->events.checkChange = [&](Node* node) { reports.emplace_back(node, node->Checked()); };
  const POINT at = StateIconPoint(*view_, fruit);
  ASSERT_GE(at.x, 0);
  // The control tracks the mouse inside the button-down message until the release arrives.
  PostMessageA(view_->Window(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  SendMessageA(view_->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  // Posted, so it is handled in Pump, after the button-down has returned. The click and this
  // message together must lead to a single report.
  PostMessageA(view_->Window(), tavix::WM_TREE_CHECKCLICK, 0, reinterpret_cast<LPARAM>(view_->ItemOf(fruit)));
  Pump();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, fruit);
  EXPECT_TRUE(reports[0].second);
  EXPECT_EQ(view_->GetNodeCheckState(fruit), 1);
  EXPECT_EQ(tree.Selected(), fruit);

  // Handles that are no item of this tree: nothing selected, nothing reported.
  HTREEITEM gone = view_->ItemOf(view_->FindNodeByPath("Animals\\Dogs"));
  tree.Delete(view_->FindNodeByPath("Animals\\Dogs"));
  // Three kinds of bad handle: one whose item has been deleted, a made-up number, and zero.
  for (LPARAM stale : {reinterpret_cast<LPARAM>(gone), LPARAM(0x12345678), LPARAM(0)})
    PostMessageA(view_->Window(), tavix::WM_TREE_CHECKCLICK, 0, stale);
  Pump();
  // Still the one report of the click above, and Fruit is still the selected node.
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(tree.Selected(), fruit);
}

TEST_F(TreeControlTest, SelectionIsTheModelsAndMultiSelectMarksEveryChosenItem) {
  ASSERT_TRUE(tavix::ReadTreeText(view_->Nodes(), kZoo).ok);
  Node* cats = view_->FindNodeByPath("Animals\\Cats");
  Node* fruit = view_->FindNodeByPath("Fruit");
  // Reads the highlight from the control's own item state, so that it can be held against the
  // selection list of the model.
  auto marked = [&](Node* n) {
    return (SendMessageA(view_->Window(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(view_->ItemOf(n)), TVIS_SELECTED) &
            TVIS_SELECTED) != 0;
  };
  std::vector<Node*> events;
  view_->events.selected = [&](Node* n) { events.push_back(n); };
  view_->Select(cats);
  // A plain Select raises one event, with the chosen node.
  EXPECT_EQ(events, std::vector<Node*>{cats});
  view_->SetMultiSelect(true);
  // With kControl a node is toggled: Fruit joins Cats in the selection, and the second such call
  // on Cats takes it out again and leaves Fruit.
  view_->Select(fruit, SelectHow::kControl);
  EXPECT_TRUE(marked(cats));
  EXPECT_TRUE(marked(fruit));
  EXPECT_EQ(view_->Nodes().Selections(), (std::vector<Node*>{cats, fruit}));
  view_->Select(cats, SelectHow::kControl);
  EXPECT_FALSE(marked(cats));
  EXPECT_TRUE(marked(fruit));
  // Deleting the selected node leaves nothing selected, in the model and in the control.
  view_->Select(fruit);
  view_->Nodes().Delete(fruit);
  // The caret is asked of the control itself, so one handed on to a neighbouring item would be
  // noticed.
  EXPECT_EQ(SendMessageA(view_->Window(), TVM_GETNEXTITEM, TVGN_CARET, 0), 0);
  EXPECT_EQ(view_->Nodes().Selected(), nullptr);
}

TEST_F(TreeControlTest, TheUsersExpandingAndEditingReachTheOwnerAndTheModel) {
  ASSERT_TRUE(tavix::ReadTreeText(view_->Nodes(), kZoo).ok);
  Node* animals = view_->FindNodeByPath("Animals");
  Node* cats = view_->FindNodeByPath("Animals\\Cats");
  std::vector<std::string> seen;
  // Returning true refuses the change. The call is recorded before the answer is given, so a
  // refused node leaves its "+" line and no "expanded" line.
  view_->events.expanding = [&](Node* n, bool expand) {
    seen.push_back((expand ? "+" : "-") + n->Text());
    return n == cats;  // Cats may not open
  };
  view_->events.expanded = [&](Node* n, bool expand) { seen.push_back((expand ? "expanded " : "collapsed ") + n->Text()); };
  // As a click on the button does it.
  SendMessageA(view_->Window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(view_->ItemOf(animals)));
  SendMessageA(view_->Window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(view_->ItemOf(cats)));
  // Animals goes through both events; Cats stops after the first, and its model node stays closed.
  EXPECT_EQ(seen, (std::vector<std::string>{"+Animals", "expanded Animals", "+Cats"}));
  EXPECT_TRUE(animals->Expanded());
  EXPECT_FALSE(cats->Expanded());

  // The control edits labels only with this style set, so it has to be switched on before
  // EditLabel is tried.
  view_->SetStyle(TreeStyle::kEditLabels, true);
  bool allow = false;
  // Captures allow by reference, so the one handler first refuses the edit, which makes EditLabel
  // return null, and then permits it once the flag is set.
  view_->events.editing = [&](Node*) { return allow; };
  // The owner gets the new text by reference and may change it before it is stored: "Lions" typed
  // becomes "Lions!" in the node and in its item.
  view_->events.edited = [](Node*, std::string& text) { text += "!"; };
  EXPECT_EQ(view_->EditLabel(cats), nullptr);
  allow = true;
  HWND edit = view_->EditLabel(cats);
  ASSERT_TRUE(edit);
  SetWindowTextA(edit, "Lions");
  // FALSE ends the edit and keeps the text; TRUE would cancel it.
  SendMessageA(view_->Window(), TVM_ENDEDITLABELNOW, FALSE, 0);
  EXPECT_EQ(cats->Text(), "Lions!");
  EXPECT_EQ(ItemText(cats), "Lions!");
  // Paths are made of the node texts, so the renamed node is found under its new name.
  EXPECT_EQ(view_->FindNodeByPath("Animals\\Lions!"), cats);
}

TEST_F(TreeControlTest, StylesChangeOnTheLiveWindow) {
  HWND window = view_->Window();
  // Pairs each style of the view with the window style bit it must set. WS_BORDER is a general
  // window style, the others belong to the tree view.
  const struct {
    TreeStyle style;
    DWORD bit;
  } cases[] = {{TreeStyle::kButtons, TVS_HASBUTTONS}, {TreeStyle::kLines, TVS_HASLINES},
               {TreeStyle::kEditLabels, TVS_EDITLABELS}, {TreeStyle::kBorder, WS_BORDER},
               {TreeStyle::kHotTrack, TVS_TRACKSELECT}};
  for (const auto& c : cases) {
    // On, off and on again, so both changes are made whatever the style was at the start, and each
    // style is left on for the next case.
    for (bool on : {true, false, true}) {
      view_->SetStyle(c.style, on);
      EXPECT_EQ((GetWindowLongA(window, GWL_STYLE) & c.bit) != 0, on);
      EXPECT_EQ(view_->HasStyle(c.style), on);
    }
  }
  view_->SetCheckBoxMode(true);
  // Changing one style must leave the other bits alone: the check boxes switched on just before
  // have to survive the border going away.
  view_->SetStyle(TreeStyle::kBorder, false);
  EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & TVS_CHECKBOXES);
  // The same window handle as at the start, so none of the changes was made by creating the
  // control anew.
  EXPECT_EQ(view_->Window(), window);
}

// A 24-bit strip of Pieces squares of Size, each a colour of its own with a top-left pixel of
// (1, 2, 3) for the mask.
void WriteStrip(const std::string& path, int pieces, int size) {
  // Bitmap rows are padded to a multiple of four bytes. Three pieces of 16 give a width of 48 and
  // 144 bytes, which stays 144; a width of 5 would need 15 bytes and get 16.
  const int width = pieces * size, stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = size;
  info.biPlanes = 1;
  info.biBitCount = 24;
  file.bfType = 0x4D42;
  // The pixels follow the two headers directly, as a 24-bit bitmap needs no colour table.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + stride * size;
  // Filled with zeros, so any padding at the end of a row is already written.
  std::string pixels(static_cast<size_t>(stride * size), '\0');
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = reinterpret_cast<unsigned char*>(&pixels[y * stride + x * 3]);
      const bool corner = x % size == 0 && y == size - 1;  // rows are stored bottom up
      // The bytes of a pixel are stored blue, green, red, which is why the corner colour (1, 2, 3)
      // is written backwards. Elsewhere only blue tells the pieces apart: 0 for the first, 40 for
      // the second, 80 for the third.
      p[0] = corner ? 3 : static_cast<unsigned char>(40 * (x / size));
      p[1] = corner ? 2 : 200;
      p[2] = corner ? 1 : 100;
    }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
}

TEST_F(TreeControlTest, ImageStripsAreCutIntoPiecesOfTheListsSize) {
  testing_support::TempFolder folder;
  tavix::TreeImages& images = view_->Images();
  WriteStrip(folder.File("three.bmp"), 3, 16);
  WriteStrip(folder.File("narrow.bmp"), 1, 8);
  // A strip 48 pixels wide, cut at 16, gives three images.
  ASSERT_TRUE(images.LoadStrip(folder.File("three.bmp")));
  EXPECT_EQ(images.Count(), 3);
  view_->ShowImages(true);
  EXPECT_EQ(SendMessageA(view_->Window(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0), reinterpret_cast<LRESULT>(images.Handle()));
  // A file that cannot be opened makes LoadStrip fail and leaves the loaded images in place.
  EXPECT_FALSE(images.LoadStrip(folder.File("missing.bmp")));
  EXPECT_EQ(images.Count(), 3);  // untouched
  // A size of zero or less is ignored as a whole: the valid half of each call is not taken either,
  // and the images stay.
  images.SetSize(0, 16);
  images.SetSize(16, -4);
  EXPECT_EQ(images.Width(), 16);
  EXPECT_EQ(images.Height(), 16);
  EXPECT_EQ(images.Count(), 3);
  // The load itself succeeds and replaces the old images, but 8 pixels hold no whole piece of 16,
  // so the list ends up empty.
  EXPECT_TRUE(images.LoadStrip(folder.File("narrow.bmp")));  // narrower than a piece: no image
  EXPECT_EQ(images.Count(), 0);
  // The same file as at first, now cut at 8: 48 / 8 = 6 images. The 16 rows of the strip do not
  // give a second row of pieces.
  images.SetSize(8, 8);
  ASSERT_TRUE(images.LoadStrip(folder.File("three.bmp")));
  EXPECT_EQ(images.Count(), 6);
  view_->ShowImages(false);
  EXPECT_EQ(SendMessageA(view_->Window(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0), 0);
}

TEST_F(TreeControlTest, NodeFontsComeFromOneSharedFontPerDistinctFont) {
  tavix::Tree& tree = view_->Nodes();
  // Taken before any node or font exists, so the later count shows what the whole test has added.
  const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const char* names[] = {"Arial", "Courier New", "Times New Roman"};
  for (int i = 0; i < 10000; ++i) {
    Node* node = tree.AddChild(nullptr, "n" + std::to_string(i));
    // Three names and two styles repeat every six nodes, so 10000 nodes share six distinct fonts.
    // The colour is the same throughout and plays no part in that number.
    node->Record()->font.name = names[i % 3];
    node->Record()->font.style = i % 2 ? tavix::kFontBold : 0;
    node->Record()->font.color = 0x123456;
  }
  for (int32_t i = 0; i < tree.Count(); ++i) view_->Fonts().Get(tree.NodeByIndex(i)->Record()->font);
  EXPECT_EQ(view_->Fonts().Size(), 6u);
  // Redraw was put off during the adds; the layout is there for a hit test all the same.
  RECT rect = {};
  HTREEITEM first = view_->ItemOf(tree.First());
  std::memcpy(&rect, &first, sizeof first);
  Pump();
  ASSERT_TRUE(SendMessageA(view_->Window(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
  EXPECT_EQ(view_->NodeAt(rect.left + 2, (rect.top + rect.bottom) / 2), tree.First());
  InvalidateRect(view_->Window(), nullptr, TRUE);
  // Forces a real paint before the objects are counted, so fonts made while drawing are included.
  UpdateWindow(view_->Window());
  // Forty leaves room for the six fonts and what the control itself needs; a font for each node
  // would go over it by thousands.
  EXPECT_LT(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore + 40);

  // The drawing of one item, as the control asks for it.
  Node* node = tree.NodeByIndex(1);
  // A memory DC is enough, as only the font selected into it and the colours in the structure are
  // looked at.
  HDC dc = CreateCompatibleDC(nullptr);
  NMTVCUSTOMDRAW draw = {};
  draw.nmcd.hdr.hwndFrom = view_->Window();
  draw.nmcd.hdr.code = NM_CUSTOMDRAW;
  draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
  draw.nmcd.hdc = dc;
  draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(view_->ItemOf(node));
  // The notification goes to the frame, where the control sends its own. The structure is captured
  // by reference, so changes made between two calls count in the next one.
  auto send = [&] { return SendMessageA(view_->Frame(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw)); };
  // CDRF_NEWFONT tells the control that another font has been selected into the DC it is drawing
  // with.
  EXPECT_EQ(send(), CDRF_NEWFONT);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), view_->Fonts().Get(node->Record()->font));
  EXPECT_EQ(draw.clrText, COLORREF(0x123456));
  // Selected: the highlight's text colour while the tree has the focus, the node's own without.
  draw.nmcd.uItemState = CDIS_SELECTED;
  SetFocus(nullptr);
  send();
  EXPECT_EQ(draw.clrText, COLORREF(0x123456)) << "the unfocused selection sits on the button face";
  SetFocus(view_->Window());
  ASSERT_EQ(GetFocus(), view_->Window());
  draw.clrText = 0;
  send();
  EXPECT_EQ(draw.clrText, GetSysColor(COLOR_HIGHLIGHTTEXT));
  draw.nmcd.dwItemSpec = 0x5A5A5A5A;  // no item of ours: drawn as the control would
  EXPECT_EQ(send(), CDRF_DODEFAULT);
  DeleteDC(dc);
}

TEST_F(TreeControlTest, TreeFilesKeepTheTreeAndTheOldFileWhenTheyCannotBeUsed) {
  testing_support::TempFolder folder;
  tavix::Tree& tree = view_->Nodes();
  ASSERT_TRUE(tavix::ReadTreeText(tree, kZoo).ok);
  // A file that cannot be opened is noticed before the tree is touched, so the outline stays as it
  // was.
  EXPECT_EQ(tavix::LoadTreeFile(tree, folder.File("missing.txt")), tavix::TreeFileResult::kCannotOpen);
  EXPECT_EQ(ControlOutline(), "Animals(Cats(Tiger,Lion),Dogs),Fruit");

  const std::string saved = folder.File("zoo.txt");
  ASSERT_EQ(tavix::SaveTreeFile(tree, saved), tavix::TreeFileResult::kOk);
  std::string text;
  ASSERT_TRUE(tavix::ReadWholeFile(saved, text));
  EXPECT_EQ(text, kZoo);
  EXPECT_EQ(tavix::SaveTreeFile(tree, folder.File("no such folder\\zoo.txt")), tavix::TreeFileResult::kCannotOpen);

  // A file held open by someone else is not replaced, and keeps what it had.
  tree.Delete(view_->FindNodeByPath("Fruit"));
  {
    // A share mode of 0 keeps others from opening the file at all, even for reading, so the handle
    // is closed before the text is read again.
    HANDLE held = CreateFileA(saved.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(tavix::SaveTreeFile(tree, saved), tavix::TreeFileResult::kCannotOpen);
    CloseHandle(held);
  }
  ASSERT_TRUE(tavix::ReadWholeFile(saved, text));
  EXPECT_EQ(text, kZoo);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(folder.File("*").c_str(), &found);
  int files = 0;
  // The first entry comes from FindFirstFileA, so it is counted before the next is asked for.
  // Folders, "." and ".." among them, add nothing. The count has to come before bad.txt is
  // written, which would make it two.
  do files += !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY); while (FindNextFileA(search, &found));
  FindClose(search);
  EXPECT_EQ(files, 1);  // no temporary file left behind

  // The tree holds only Animals and its children at this point, so the full outline shows that a
  // load replaces the nodes and does not add to them.
  ASSERT_EQ(tavix::LoadTreeFile(tree, saved), tavix::TreeFileResult::kOk);
  EXPECT_EQ(ControlOutline(), "Animals(Cats(Tiger,Lion),Dogs),Fruit");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // when it is loaded.
  std::ofstream(folder.File("bad.txt"), std::ios::binary) << "{\nText = a\n}\n{\nImageIndex = x\n";
  EXPECT_EQ(tavix::LoadTreeFile(tree, folder.File("bad.txt")), tavix::TreeFileResult::kBadText);
  // Unlike a missing file, a bad one has already replaced the tree. The second node was begun
  // before its bad line, so it stays with an empty text: "a", a comma, and nothing.
  EXPECT_EQ(ControlOutline(), "a,");  // the nodes read before the bad line stay
}

TEST_F(TreeControlTest, TheControlCanGoWhileItHasNodesRecordsAndAPendingPaint) {
  ASSERT_TRUE(tavix::ReadTreeText(view_->Nodes(), kZoo).ok);
  view_->SetCheckBoxMode(true);
  view_->SetCheckBoxMode(false);  // a detached state list to free as well
  view_->Select(view_->FindNodeByPath("Animals\\Cats"));
  InvalidateRect(view_->Window(), nullptr, TRUE);
  // Destroys the control with a selected node, kept box states and an invalidated area all still
  // there. Pump then delivers whatever messages are left.
  view_.reset();
  Pump();
  // A new control in the same parent window shows that the parent is still usable after the first
  // one went.
  view_ = std::make_unique<tavix::TBTreeView>(window_, RECT{0, 0, 100, 100});
  EXPECT_TRUE(view_->Ok());
}


// Dark pixels (node texts, lines, boxes), every other one, of the window's client area as the
// screen shows it now, or of the picture the window gives when asked to print itself.
int DarkPixelsShown(HWND window, bool printed = false) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(window);
  // The pixels are copied into a bitmap in memory first and counted there, so the count is of one
  // moment even if the screen changes meanwhile.
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(copy, bitmap);
  const bool taken = printed ? PrintWindow(window, copy, 0) != FALSE
                             : BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY) != FALSE;
  int dark = 0;
  for (int y = 0; y < client.bottom; y += 2)
    for (int x = 0; x < client.right; x += 2) {
      const COLORREF c = GetPixel(copy, x, y);
      // Dark means that red, green and blue add up to less than 200: black gives 0, white 765. The
      // comparison comes after the sums and adds 1 or 0.
      dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
    }
  // A bitmap cannot be deleted while it is selected into a DC, so the old one is put back first.
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(window, screen);
  // A failed copy gives -1, which is below any limit the callers set and so fails their checks.
  return taken ? dark : -1;
}

// What the control's frame sees of one paint: the DCs the control draws items into, and what the
// screen shows while it does.
struct PaintWatch {
  // A window procedure has no object of its own, so it finds the watch through a property of the
  // window. That property holds one pointer, which allows one watch on a frame at a time.
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<PaintWatch*>(GetPropA(window, "PaintWatch"));
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (message == WM_NOTIFY && header && header->code == NM_CUSTOMDRAW) {
      const auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(lParam);
      if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        ++self->items;
        // Adds one for an item drawn into anything but a memory DC.
        self->screenDCs += GetObjectType(draw->nmcd.hdc) != OBJ_MEMDC;
        // Looks at the screen in the middle of the paint, once for each item, and keeps the lowest
        // count, so one cleared or half drawn moment is enough to show.
        self->leastShown = std::min(self->leastShown, DarkPixelsShown(header->hwndFrom));
      }
    }
    // Each message is passed on, so the view still handles its notifications and paints as it does
    // without the watch.
    return CallWindowProcA(self->inherited, window, message, wParam, lParam);
  }
  explicit PaintWatch(HWND frame) : frame_(frame) {
    // The property has to be there before the procedure is replaced, because Proc uses it for
    // every message. The destructor goes the other way round for the same reason.
    SetPropA(frame, "PaintWatch", this);
    inherited = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
  }
  ~PaintWatch() {
    SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(inherited));
    RemovePropA(frame_, "PaintWatch");
  }
  HWND frame_;
  WNDPROC inherited = nullptr;
  // The lowest count starts far above any real one. If no item is drawn it stays there and passes
  // its check, so the number of items has to be checked as well.
  int items = 0, screenDCs = 0, leastShown = 1 << 30;
};

TEST_F(TreeControlTest, APaintReachesTheScreenWholeWithNoErasedOrHalfDrawnFrame) {
  ASSERT_TRUE(tavix::ReadTreeText(view_->Nodes(), kZoo).ok);
  // Opens every level, so all six nodes have a row and the full repaints below can ask for six
  // drawn items.
  view_->Nodes().ExpandAll(true);
  InvalidateRect(view_->Window(), nullptr, TRUE);
  UpdateWindow(view_->Window());
  Pump();
  // The count of one finished frame, against which the later ones are measured.
  const int whole = DarkPixelsShown(view_->Window());
  // With almost nothing dark on the screen the shares below would prove nothing.
  ASSERT_GT(whole, 20) << "the nodes on the screen";

  // Every way the control is asked to paint again: each erases and draws off the screen, and the
  // screen goes from one whole frame to the next.
  const struct {
    const char* how;
    std::function<void(HWND)> repaint;
    int items;  // drawn at least
  } kRepaints[] = {
      {"invalidated with erase", [](HWND w) { InvalidateRect(w, nullptr, TRUE); UpdateWindow(w); }, 6},
      {"redrawn with its frame",
       [](HWND w) { RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW); }, 6},
      {"the parent redrawn around it",
       [](HWND w) {
         RedrawWindow(GetParent(w), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
       },
       6},
      {"a part of it invalidated",
       [](HWND w) {
         // Covers only the upper left of the control, so no more than one drawn item is asked for.
         const RECT part{10, 8, 90, 40};
         InvalidateRect(w, &part, TRUE);
         UpdateWindow(w);
       },
       1},
  };
  for (const auto& c : kRepaints) {
    SCOPED_TRACE(c.how);
    // Lives for one round of the loop, so the frame has its own procedure back before the next
    // case begins.
    PaintWatch watch(view_->Frame());
    c.repaint(view_->Window());
    EXPECT_GE(watch.items, c.items) << "the nodes drawn";
    EXPECT_EQ(watch.screenDCs, 0) << "items drawn straight onto the screen";
    EXPECT_GE(watch.leastShown, whole * 9 / 10) << "the screen showed a frame cleared or half drawn";
    const int shown = DarkPixelsShown(view_->Window());
    // Allows a tenth either way: for 100 dark pixels in the whole frame, 90 to 110 pass.
    EXPECT_TRUE(shown >= whole * 9 / 10 && shown <= whole * 11 / 10) << shown << " dark pixels against " << whole;
  }

  // A picture asked of the window itself, background and all, as a capture of the sprite takes it.
  const int printed = DarkPixelsShown(view_->Window(), true);
  // The printed picture gets a wider margin than the screen, a fifth either way: 80 to 120 for a
  // frame of 100.
  EXPECT_TRUE(printed >= whole * 8 / 10 && printed <= whole * 12 / 10) << printed << " dark pixels against " << whole;
}

}  // namespace
}  // namespace tree_testing
