// The sprite's 48 methods over the real control: a table of calls per method, each result as
// Lingo shows it, and the tree afterwards in the model and in the control.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "DXValue.h"
#include "TestSupport.h"
#include "TreeMethodsFixture.h"

namespace tree_testing {
namespace {

using tavix::Node;

struct Step {
  const char* method;
  std::vector<Arg> args;
  std::string result;
};

// Steps of a case run in order on one tree, so a later step sees what the earlier ones changed;
// indexes shift as nodes are added or moved.
struct Case {
  const char* what;
  std::vector<Step> steps;
  const char* outline;  // the tree afterwards
};

const char kZoo[] = "Animals(Cats(Tiger,Lion),Dogs),Fruit";

class TreeMethodsTableTest : public TreeMethodsTest {
 protected:
  void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      view_->Nodes().Clear();
      // Multi-selection is switched off too, since the selection results in the tables hold for
      // single selection.
      view_->SetMultiSelect(false);
      LoadZoo();
      for (const Step& step : c.steps) EXPECT_EQ(Call(step.method, step.args), step.result) << c.what << ": " << step.method;
      EXPECT_EQ(ModelOutline(view_->Nodes()), c.outline) << c.what;
      // The model and the window are compared separately, because a change could reach the nodes
      // and not the control's items.
      EXPECT_EQ(ControlOutline(), c.outline) << c.what;
    }
  }
};

// Indexes count the nodes from top to bottom, children before the next sibling. In the first case
// Fruit is still 5 when Apple is added, as Bird, Cow and Eel came after it; once Rex is under
// Dogs, 5 names Rex and Fruit moves to 6. A parent that names nothing makes AddNode return <Void>
// and add nothing, while InsertNode is not handled. An image of 3 given to AddNode leaves the
// selected image at -1, but AddNodeToSelected uses it for both.
TEST_F(TreeMethodsTableTest, StructureMethods) {
  // In the MoveNode case the first move gives Animals(Dogs),Fruit(Cats(Tiger,Lion)), which makes
  // Fruit index 2 for the integer call. MoveAboveBrother then takes Cats out of Fruit and puts it
  // before Dogs, so the moved node need not share a parent with its new brother beforehand. A move
  // onto itself or under its own descendant gives 0, and an empty target path means the end of the
  // top level.
  Run({
      {"AddNode: the top level, a parent by index and by path, images, too few arguments",
       {{"AddNode", {-1, "Bird"}, "<Void>"},
        {"AddNode", {"", "Cow"}, "<Void>"},
        {"AddNode", {Arg::Float(1.5), "Eel"}, "<Void>"},
        {"AddNode", {"Nowhere", "X"}, "<Void>"},
        {"AddNode", {99, "X"}, "<Void>"},
        {"AddNode", {-2, "X"}, "<Void>"},  // only -1 is the top level
        {"AddNode", {5, "Apple", 3}, "<Void>"},
        {"AddNode", {"Animals\\Dogs", "Rex", 1, 2, "dog", "good"}, "<Void>"},
        {"AddNode", {"Animals"}, "<Void>"},
        {"GetImageIndex", {"Fruit\\Apple"}, "3"},
        {"GetSelectedIndex", {"Fruit\\Apple"}, "-1"},
        {"GetNodeInfoAt", {5}, R"("["Rex","Animals\Dogs\Rex","dog","good"]")"},
        {"GetSelectedIndex", {5}, "2"}},
       "Animals(Cats(Tiger,Lion),Dogs(Rex)),Fruit(Apple),Bird,Cow,Eel"},
      {"InsertNode: before a sibling, at the top level; a missing sibling is not handled",
       {{"InsertNode", {"Animals\\Dogs", "Cow"}, "<Void>"},
        {"InsertNode", {"Nowhere", "X"}, kNotHandled},
        {"InsertNode", {99, "X"}, kNotHandled},
        {"InsertNode", {-2, "X"}, kNotHandled},
        {"InsertNode", {"Fruit"}, kNotHandled},
        {"InsertNode", {-1, "Top"}, "<Void>"},
        {"InsertNode", {0, "First", 1, 2, "n", "t"}, "<Void>"},
        {"GetNodeInfoAt", {0}, R"("["First","First","n","t"]")"}},
       "First,Animals(Cats(Tiger,Lion),Cow,Dogs),Fruit,Top"},
      {"AddNodeToSelected: not handled without a selection; the selected image follows the image",
       {{"AddNodeToSelected", {"X"}, kNotHandled},
        {"SetSelectionList", {R"(["Fruit"])"}, "1"},
        {"AddNodeToSelected", {"Apple", 3}, "<Void>"},
        {"AddNodeToSelected", {"Pear"}, "<Void>"},
        {"AddNodeToSelected", {"Fig", 1, 2, "nm", "tg"}, "<Void>"},
        {"AddNodeToSelected", {}, kNotHandled},
        {"GetSelectedIndex", {"Fruit\\Apple"}, "3"},
        {"GetImageIndex", {"Fruit\\Pear"}, "-1"},
        {"GetNodeInfoAt", {8}, R"("["Fig","Fruit\Fig","nm","tg"]")"}},
       "Animals(Cats(Tiger,Lion),Dogs),Fruit(Apple,Pear,Fig)"},
      {"DeleteNode, DeleteSelected, RenameNode, RenameSelected",
       {{"DeleteNode", {"Animals\\Cats"}, "<Void>"},
        {"DeleteNode", {99}, "<Void>"},
        {"DeleteNode", {}, kNotHandled},
        {"RenameNode", {0, "Fauna"}, "1"},
        {"RenameNode", {"Nowhere", "X"}, "0"},
        {"RenameNode", {0}, kNotHandled},
        {"RenameSelected", {"X"}, kNotHandled},
        {"SetSelectionList", {R"(["Fruit"])"}, "1"},
        {"RenameSelected", {"Berry"}, "<Void>"},
        {"PathExists", {"Berry"}, "1"},
        {"DeleteSelected", {}, "<Void>"},
        {"DeleteSelected", {}, "<Void>"}},
       "Fauna(Dogs)"},
      {"ClearTree, CountNode; an empty tree saves as nothing and builds nothing",
       {{"CountNode", {}, "6"},
        {"ClearTree", {}, "<Void>"},
        {"CountNode", {}, "0"},
        {"SaveToText", {}, R"("")"},
        {"BuildFromText", {""}, "<Void>"},
        {"GetChildrenList", {""}, R"("[]")"}},
       ""},
      {"MoveNode by paths and by indexes (the first argument's kind decides), MoveAboveBrother",
       {{"MoveNode", {"Animals\\Cats", "Fruit"}, "1"},
        {"MoveNode", {0, 0}, "0"},
        {"MoveNode", {"Animals", "Animals\\Dogs"}, "0"},
        {"MoveNode", {"Nowhere", ""}, "0"},
        {"MoveNode", {2, "x"}, "1"},  // Fruit (2) under Animals (the string reads as 0)
        {"MoveAboveBrother", {"Animals\\Fruit\\Cats", "Animals\\Dogs"}, "1"},
        {"MoveAboveBrother", {"Animals\\Dogs", "Nowhere"}, "0"},
        {"MoveNode", {"Animals\\Dogs", ""}, "1"},
        {"MoveNode", {"Animals"}, kNotHandled}},
       "Animals(Cats(Tiger,Lion),Fruit),Dogs"},
      {"Sort and AlphaSortNode, whose recurse is required",
       {{"AddNode", {-1, "Bee"}, "<Void>"},
        {"AlphaSortNode", {"Animals"}, kNotHandled},
        {"AlphaSortNode", {"Animals", 0}, "<Void>"},
        {"AlphaSortNode", {"Nowhere", 1}, "<Void>"},
        {"Sort", {}, "<Void>"}},
       "Animals(Cats(Lion,Tiger),Dogs),Bee,Fruit"},
      {"The dispatcher: unknown names are not handled, letter case is not looked at",
       {{"NoSuchMethod", {}, kNotHandled}, {"countnode", {}, "6"}, {"GETNODETEXTAT", {2}, R"("Tiger")"}},
       kZoo},
  });
}

// Info strings hold text, path, name and tag in that order. The outer quotes of an expected result
// come from LingoText, which escapes nothing inside. GetNodeTextAt reads its argument as an
// integer, while GetNodeIndex wants a path and answers -1 for the integer 5. Paths are compared by
// exact letter case: "animals" finds nothing, unlike method names, which may be written in any
// case.
TEST_F(TreeMethodsTableTest, QueriesAndNodeData) {
  // GetChildrenList has two empty answers: "[]" for a node without children, such as Fruit, and ""
  // for a path that names nothing. The last case renames node 5 to a text with quotes; each one is
  // written as "&QUOTE&", which closes the literal, joins Lingo's QUOTE constant and opens the
  // next literal, so this text ends in an empty one.
  Run({
      {"GetNodeTextAt and GetNodeInfoAt: an index that names nothing is not handled",
       {{"GetNodeTextAt", {2}, R"("Tiger")"},
        {"GetNodeTextAt", {6}, kNotHandled},
        {"GetNodeTextAt", {-1}, kNotHandled},
        {"GetNodeTextAt", {"Fruit"}, R"("Animals")"},  // read as an integer: 0
        {"GetNodeTextAt", {}, kNotHandled},
        {"GetNodeInfoAt", {0}, R"("["Animals","Animals","a1",""]")"},
        {"GetNodeInfoAt", {3}, R"("["Lion","Animals\Cats\Lion","",""]")"},
        {"GetNodeInfoAt", {6}, kNotHandled}},
       kZoo},
      {"GetNodeIndex, GetNodeLevel, PathExists",
       {{"GetNodeIndex", {"Animals\\Cats\\Lion"}, "3"},
        {"GetNodeIndex", {"animals"}, "-1"},
        {"GetNodeIndex", {5}, "-1"},
        {"GetNodeLevel", {"Animals\\Cats\\Lion"}, "2"},
        {"GetNodeLevel", {5}, "0"},
        {"GetNodeLevel", {99}, "-1"},
        {"GetNodeLevel", {Arg::Float(1)}, "-1"},
        {"PathExists", {"Animals\\Dogs"}, "1"},
        {"PathExists", {"Animals\\Dogs\\Rex"}, "0"},
        {"PathExists", {""}, "0"}},
       kZoo},
      {"GetChildrenList: the top level for a miss that is no path, \"\" for a path that names nothing",
       {{"GetChildrenList", {""}, R"("["Animals","Fruit"]")"},
        {"GetChildrenList", {-1}, R"("["Animals","Fruit"]")"},
        {"GetChildrenList", {Arg::Float(0)}, R"("["Animals","Fruit"]")"},
        {"GetChildrenList", {"Nowhere"}, R"("")"},
        {"GetChildrenList", {1}, R"("["Tiger","Lion"]")"},
        {"GetChildrenList", {"Fruit"}, R"("[]")"},
        {"GetChildrenList", {}, kNotHandled}},
       kZoo},
      {"SetTag, SetTagAt, SetNodeName, SetNodeNameAt",
       {{"SetTag", {"Animals\\Dogs", "woof"}, "1"},
        {"SetTag", {"Nowhere", "x"}, "0"},
        {"SetTagAt", {5, "t5"}, "1"},
        {"SetNodeName", {"Fruit", "fr"}, "1"},
        {"SetNodeNameAt", {99, "x"}, "0"},
        {"SetNodeNameAt", {4, "rex"}, "1"},
        {"SetTag", {"Fruit"}, kNotHandled},
        {"GetNodeInfoAt", {4}, R"("["Dogs","Animals\Dogs","rex","woof"]")"},
        {"GetNodeInfoAt", {5}, R"("["Fruit","Fruit","fr","t5"]")"}},
       kZoo},
      {"A quote inside a text reaches Lingo as a quote of Lingo's own",
       {{"RenameNode", {5, "say \"hi\""}, "1"},
        {"GetChildrenList", {""}, R"("["Animals","say "&QUOTE&"hi"&QUOTE&""]")"}},
       "Animals(Cats(Tiger,Lion),Dogs),say \"hi\""},
  });
}

// Entries of a selection list hold text, path, name, tag and index. SetSelectionList answers 0
// when a path is not found or the list is empty, yet still selects what it does find:
// "Nowhere","Fruit" gives 0 and leaves Fruit selected. GetChecked answers 0 both for an unchecked
// node and for one that is not there, so that answer does not tell the two apart.
TEST_F(TreeMethodsTableTest, SelectionChecksAndImageIndexes) {
  // Font results list name, size, colour and style. A colour's lowest byte is its red part, so
  // 0x030201 reads back as rgb(1,2,3), and 0x80000008 gives rgb(8,0,0), its top byte not showing.
  // A size of -1 and an empty name fall back to the control's font, MS Sans Serif at 8, while a
  // style of -1 keeps the stored 5. A style of 16 reads back as 0.
  Run({
      {"GetSelectionList, SetSelectionList and UnselectNode, single selection",
       {{"GetSelectionList", {}, R"("[]")"},
        {"SetSelectionList", {"[]"}, "0"},
        {"SetSelectionList", {R"(["Animals\Cats"])"}, "1"},
        {"GetSelectionList", {}, R"("[["Cats","Animals\Cats","","","1"]]")"},
        {"SetSelectionList", {R"(["Nowhere","Fruit"])"}, "0"},
        {"GetSelectionList", {}, R"("[["Fruit","Fruit","","","5"]]")"},
        {"SetSelectionList", {R"(["Animals"])", 1}, "1"},  // without multi-selection the last descendant stays
        {"GetSelectionList", {}, R"("[["Dogs","Animals\Dogs","","","4"]]")"},
        // withDescendants is read only from an integer.
        {"SetSelectionList", {R"(["Animals"])", Arg::Float(1.5)}, "1"},
        {"GetSelectionList", {}, R"("[["Animals","Animals","a1","","0"]]")"},
        {"SetSelectionList", {R"(["Animals\Cats"])", "1"}, "1"},
        {"GetSelectionList", {}, R"("[["Cats","Animals\Cats","","","1"]]")"},
        {"UnselectNode", {}, "<Void>"},
        {"GetSelectionList", {}, R"("[]")"},
        {"SetSelectionList", {}, kNotHandled}},
       kZoo},
      {"GetChecked and SetChecked, with check-box mode off",
       {{"GetChecked", {2}, "0"},
        {"SetChecked", {2, 1}, "<Void>"},
        {"GetChecked", {2}, "1"},
        {"GetChecked", {"Animals\\Cats\\Tiger"}, "1"},
        {"GetChecked", {"Nowhere"}, "0"},
        {"SetChecked", {"Nowhere", 1}, "<Void>"},
        {"SetChecked", {2, 0}, "<Void>"},
        {"GetChecked", {2}, "0"},
        {"SetChecked", {2}, kNotHandled}},
       kZoo},
      {"Image indexes: no value for a node that is not there",
       {{"SetImageIndex", {"Fruit", 4}, "<Void>"},
        {"GetImageIndex", {"Fruit"}, "4"},
        {"GetImageIndex", {"Nowhere"}, "<Void>"},
        {"SetSelectedIndex", {5, 6}, "<Void>"},
        {"GetSelectedIndex", {5}, "6"},
        {"GetSelectedIndex", {99}, "<Void>"},
        {"SetImageIndex", {99, 1}, "<Void>"},
        {"SetImageIndex", {5}, kNotHandled}},
       kZoo},
      {"Node fonts: the record's stored colour bytes, the control's font for -1 and \"\"",
       {{"GetNodeFont", {0}, R"("["MS Sans Serif",8,rgb(0,0,0),0]")"},
        {"SetNodeFont", {0, "Arial", 12, Arg::Color(0x030201), 5}, "1"},
        {"GetNodeFont", {"Animals"}, R"("["Arial",12,rgb(1,2,3),5]")"},
        {"SetNodeFont", {0, "", -1, -1, -1}, "1"},
        {"GetNodeFont", {0}, R"("["MS Sans Serif",8,rgb(0,0,0),5]")"},
        // Only -1 means the control's size.
        {"SetNodeFont", {0, "", 0, -1, -1}, "1"},
        {"GetNodeFont", {0}, R"("["MS Sans Serif",0,rgb(0,0,0),5]")"},
        {"SetNodeFont", {0, "", -2, -1, -1}, "1"},
        {"GetNodeFont", {0}, R"("["MS Sans Serif",-2,rgb(0,0,0),5]")"},
        {"SetNodeFont", {0, "Courier", 10, static_cast<int32_t>(0x80000008), 16}, "1"},
        {"GetNodeFont", {0}, R"("["Courier",10,rgb(8,0,0),0]")"},
        {"SetNodeFont", {0, "Arial", 9, "red", 2}, "1"},  // a string leaves the colour alone
        {"GetNodeFont", {0}, R"("["Arial",9,rgb(8,0,0),2]")"},
        {"GetNodeFont", {99}, kNotHandled},
        {"SetNodeFont", {99, "Arial", 9, 0, 0}, "0"},
        {"SetNodeFont", {0, "Arial", 9, 0}, kNotHandled}},
       kZoo},
  });
}

// A method's symbol is its position in this table, so adding or moving a name in the middle would
// give other methods new symbols. FindTreeMethod must turn each name back into the same position.
TEST_F(TreeMethodsTest, TheMethodTableHoldsTheFortyEightNamesInSymbolOrder) {
  const char* const names[] = {
      "FullExpand",       "FullCollapse",     "AddNode",          "AddNodeToSelected", "InsertNode",
      "UnselectNode",     "LoadImages",       "SetImages",        "DeleteNode",        "DeleteSelected",
      "RenameSelected",   "RenameNode",       "ClearTree",        "CountNode",         "GetNodeTextAt",
      "GetNodeInfoAt",    "GetNodeAtPos",     "SetTag",           "SetTagAt",          "SetNodeName",
      "SetNodeNameAt",    "LoadFromFile",     "SaveToFile",       "BuildFromText",     "BuildNodeFromText",
      "SaveToText",       "SaveNodeToText",   "Sort",             "ExpandNode",        "CollapseNode",
      "GetNodeIndex",     "GetNodeLevel",     "GetSelectionList", "SetSelectionList",  "GetChecked",
      "SetChecked",       "GetChildrenList",  "MoveNode",         "MoveAboveBrother",  "GetImageIndex",
      "SetImageIndex",    "GetSelectedIndex", "SetSelectedIndex", "GetNodeFont",       "SetNodeFont",
      "PathExists",       "EditNode",         "AlphaSortNode"};
  // Asserted, not just expected: with a larger count the loop would read past the end of names.
  ASSERT_EQ(std::size(names), static_cast<size_t>(tavix::kTreeMethodCount));
  for (int i = 0; i < tavix::kTreeMethodCount; ++i) {
    EXPECT_STREQ(tavix::TreeMethodName(i), names[i]);
    EXPECT_EQ(tavix::FindTreeMethod(names[i]), i);
  }
  // One letter too few or too many finds nothing, so a name is matched over its whole length and
  // not by prefix.
  EXPECT_EQ(tavix::FindTreeMethod("AddNod"), -1);
  EXPECT_EQ(tavix::FindTreeMethod("AddNodes"), -1);
  EXPECT_EQ(Call("CountNode", {}), "0");
  EXPECT_FALSE(tavix::CallTreeMethod(*context_, 48, nullptr, dx::TDXValue::New().Get()));
  // No argument list at all reads as no arguments.
  const auto result = dx::TDXValue::New();
  EXPECT_TRUE(tavix::CallTreeMethod(*context_, "CountNode", nullptr, result.Get()));
  EXPECT_FALSE(tavix::CallTreeMethod(*context_, "DeleteNode", nullptr, result.Get()));
}

TEST_F(TreeMethodsTest, ExpandingAndCollapsingReachTheControl) {
  LoadZoo();
  // Lists the open nodes in tree order, each name followed by a space, by asking the control for
  // every item's state. Along the way it checks that the model's Expanded flag agrees with the
  // window, so each use tests both.
  auto expanded = [&] {
    std::string out;
    for (Node* n = view_->Nodes().First(); n; n = tavix::Tree::Next(n)) {
      const auto state = SendMessageA(view_->Window(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(view_->ItemOf(n)),
                                      TVIS_EXPANDED);
      if (state & TVIS_EXPANDED) out += n->Text() + " ";
      EXPECT_EQ((state & TVIS_EXPANDED) != 0, n->Expanded()) << n->Text();
    }
    return out;
  };
  EXPECT_EQ(Call("ExpandNode", {0}), "1");
  EXPECT_EQ(expanded(), "Animals ");
  EXPECT_EQ(Call("ExpandNode", {"Nowhere"}), "0");
  EXPECT_EQ(Call("CollapseNode", {0}), "1");
  // The 1 asks for the nodes below as well: Cats opens with Animals, while Tiger, Lion and Dogs
  // have no children and so do not appear.
  EXPECT_EQ(Call("ExpandNode", {"Animals", 1}), "1");
  EXPECT_EQ(expanded(), "Animals Cats ");
  EXPECT_EQ(Call("CollapseNode", {"Animals"}), "1");  // not recursive: Cats stays open
  EXPECT_EQ(expanded(), "Cats ");
  EXPECT_EQ(Call("FullExpand"), "<Void>");
  EXPECT_EQ(expanded(), "Animals Cats ");
  EXPECT_EQ(Call("FullCollapse"), "<Void>");
  EXPECT_EQ(expanded(), "");
  EXPECT_EQ(Call("ExpandNode", {}), kNotHandled);
}

TEST_F(TreeMethodsTest, GetNodeAtPosReadsTheControlsHitTest) {
  LoadZoo();
  RECT rect = {};
  // Fruit is at the top level, so it has a rectangle without any node being expanded; the control
  // gives none for an item under a closed parent.
  HTREEITEM item = view_->ItemOf(view_->FindNodeByPath("Fruit"));
  // TVM_GETITEMRECT reads the item handle from the start of the RECT it later fills, so the handle
  // is copied into its first bytes. TRUE asks for the rectangle of the label alone.
  std::memcpy(&rect, &item, sizeof item);
  ASSERT_TRUE(SendMessageA(view_->Window(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
  // The middle of the label is a point the hit test must attribute to Fruit. This result has
  // spaces after its commas, unlike that of GetNodeInfoAt, and ends with the index.
  EXPECT_EQ(Call("GetNodeAtPos", {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}),
            R"("["Fruit", "Fruit", "", "", "5"]")");
  EXPECT_EQ(Call("GetNodeAtPos", {5, 400}), R"("")");
  EXPECT_EQ(Call("GetNodeAtPos", {5}), kNotHandled);
}

TEST_F(TreeMethodsTest, TreeTextAndFilesKeepTheTreeWhenTheyCannotBeUsed) {
  LoadZoo();
  testing_support::TempFolder folder;
  const std::string file = folder.File("zoo.tree");
  EXPECT_EQ(Call("SaveToFile", {file}), "<Void>");
  EXPECT_EQ(Call("SaveToFile", {folder.File("no folder\\zoo.tree")}), kNotHandled);
  EXPECT_EQ(Call("ClearTree"), "<Void>");
  EXPECT_EQ(Call("LoadFromFile", {file}), "<Void>");
  EXPECT_EQ(ModelOutline(view_->Nodes()), kZoo);
  EXPECT_EQ(Call("GetNodeInfoAt", {0}), R"("["Animals","Animals","a1",""]")");
  // A file that is not there keeps the tree as it was.
  EXPECT_EQ(Call("LoadFromFile", {folder.File("missing.tree")}), kNotHandled);
  EXPECT_EQ(ControlOutline(), kZoo);

  const std::string cats = Call("SaveNodeToText", {"Animals\\Cats"});
  // LingoText puts one quote on each side, so a size of 2 would mean that nothing was saved.
  // Cutting off the first and last characters gives the method's own text back.
  ASSERT_GT(cats.size(), 2u);
  const std::string catsText = cats.substr(1, cats.size() - 2);
  EXPECT_EQ(Call("BuildNodeFromText", {"Fruit", catsText}), "<Void>");
  EXPECT_EQ(Call("BuildNodeFromText", {"Fruit", catsText}), "<Void>");
  // An unknown parent is passed over: the call gives <Void> and the outline below shows no extra
  // node.
  EXPECT_EQ(Call("BuildNodeFromText", {"Nowhere", catsText}), "<Void>");
  EXPECT_EQ(Call("BuildFromText", {"{\nText = Top\n}"}), "<Void>");  // after the top level, not cleared
  EXPECT_EQ(ControlOutline(), "Animals(Cats(Tiger,Lion),Dogs),Fruit(Cats(Tiger,Lion),Cats(Tiger,Lion)),Top");
  EXPECT_EQ(Call("SaveNodeToText", {99}), R"("")");
  // A bad number ends the call; the nodes read before it stay.
  EXPECT_EQ(Call("BuildFromText", {"{\nText = Bad\nImageIndex = x\n}"}), kNotHandled);
  EXPECT_TRUE(Call("PathExists", {"Bad"}) == "1");
  const std::string whole = Call("SaveToText");
  EXPECT_EQ(Call("ClearTree"), "<Void>");
  EXPECT_EQ(Call("BuildFromText", {whole.substr(1, whole.size() - 2)}), "<Void>");
  // Animals with its descendants makes 5, Fruit with two copies of Cats(Tiger,Lion) makes 7, and
  // Top and Bad bring the count to 14.
  EXPECT_EQ(Call("CountNode"), "14");
  EXPECT_EQ(Call("LoadFromFile", {}), kNotHandled);
}

// A 24-bit strip, 16 pixels high.
BITMAPINFO StripInfo(int width) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = 16;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  return info;
}

// Members of a movie, as SetImages finds them: a strip image, one without an image.
class FakeMemberImages : public tavix::TreeImageSource {
 public:
  Found WithMemberImage(dx::IDXValue* member, dx::IDXValue* castLib,
                        const std::function<bool(HDC, int, int)>& use, bool& used) override {
    asked += member->GetString() + "@" + std::to_string(castLib->GetInteger()) + " ";
    // The two misses differ for the caller: SetImages answers 0 for a member without an image and
    // is not handled for an unknown member.
    if (member->GetString() == "text") return Found::kNoImage;
    if (member->GetString() != "strip") return Found::kNoMember;
    BITMAPINFO info = StripInfo(48);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The device context and its bitmap live only for this call, so use must finish with them
    // before it returns; its answer goes back through used.
    used = use(dc, 48, 16);
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return Found::kImage;
  }
  std::string asked;
};

TEST_F(TreeMethodsTest, ImagesComeFromBitmapFilesAndCastMembers) {
  LoadZoo();
  testing_support::TempFolder folder;
  tavix::TreeImages& images = view_->Images();
  // A 40 x 16 strip: two pieces of 16 x 16, the rest dropped.
  const std::string strip = folder.File("strip.bmp");
  {
    BITMAPINFO info = StripInfo(40);
    // Rows of a bitmap file are padded to a multiple of 4 bytes. A row here is 40 * 3 = 120 bytes,
    // which needs no padding; a width of 10 would give 30 and need 2 more.
    const DWORD bytes = 40 * 3 * 16;
    BITMAPFILEHEADER header = {0x4D42, sizeof header + sizeof info.bmiHeader + bytes, 0, 0,
                               sizeof header + sizeof info.bmiHeader};
    // The block ends the stream's life, so the file is written out and closed before LoadImages
    // opens it.
    std::ofstream out(strip, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out << std::string(bytes, '\x40');
  }
  const std::string notBitmap = folder.File("text.bmp");
  std::ofstream(notBitmap) << "no bitmap";

  EXPECT_EQ(Call("LoadImages", {strip}), "<Void>");
  EXPECT_EQ(images.Count(), 2);
  EXPECT_EQ(Call("LoadImages", {folder.File("missing.bmp")}), kNotHandled);
  EXPECT_EQ(images.Count(), 2);  // nothing changes
  EXPECT_EQ(Call("LoadImages", {notBitmap}), kNotHandled);
  // A file that can be read but holds no bitmap empties the images, whereas a missing file left
  // them alone.
  EXPECT_EQ(images.Count(), 0);

  FakeMemberImages members;
  images_ = &members;
  EXPECT_EQ(Call("SetImages", {"strip", 1}), "1");
  EXPECT_EQ(images.Count(), 3);
  EXPECT_EQ(Call("SetImages", {"text", 1}), "0");
  EXPECT_EQ(images.Count(), 3);  // untouched
  EXPECT_EQ(Call("SetImages", {"nobody", 1}), kNotHandled);
  EXPECT_EQ(Call("SetImages", {"strip"}), kNotHandled);
  EXPECT_EQ(members.asked, "strip@1 text@1 nobody@1 ");
  // -1 or an empty string, as the member or as the cast library, clears the images and answers 1.
  // Each round loads the strip again so that the next pair has something to clear.
  for (const std::vector<Arg>& empties : {std::vector<Arg>{-1, 1}, {"strip", ""}, {"", "x"}, {"strip", -1}}) {
    EXPECT_EQ(Call("SetImages", empties), "1");
    EXPECT_EQ(images.Count(), 0);
    EXPECT_EQ(Call("SetImages", {"strip", 1}), "1");
  }
  // Each "strip@1 " is 8 characters, and the four reloads add one apiece; the clearing calls do
  // not ask the source.
  EXPECT_EQ(members.asked.size(), std::string("strip@1 text@1 nobody@1 ").size() + 4 * 8);
}

}  // namespace
}  // namespace tree_testing
