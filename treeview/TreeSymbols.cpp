/*
 * Translates between the vocabulary's names and the host's symbol numbers, in both directions.
 * MakeTreeSymbols asks make for the symbol of each name, keeps them in gSymbols and builds gIndex
 * from that; TreeSymbolValue reads the array and TreeSymbolOf searches the index. This state is
 * shared by the whole process, so MakeTreeSymbols has to run before the other two can give useful
 * answers.
 */
#include "TreeSymbols.h"

#include "DXSymbolIndex.h"

namespace tavix {

// Entry i names enumerator i, so a new name goes in at the same place as in TreeSymbol. The size
// is fixed by tsCount: one name too many does not compile, but one too few leaves a null pointer
// at the end.
const char* const kTreeSymbolNames[tsCount] = {
    "FullExpand",
    "FullCollapse",
    "ReadOnly",
    "HideSelection",
    "HotTrack",
    "WithPictures",
    "AutoExpand",
    "ShowButtons",
    "ShowLines",
    "ShowRoot",
    "Color",
    "Ctl3D",
    "WithBorder",
    "AllowDrop",
    "TypeDragDrop",
    "AcceptDrop",
    "Path",
    "AddNode",
    "AddNodeToSelected",
    "InsertNode",
    "UnselectNode",
    "LoadImages",
    "SetImages",
    "ImageListWidth",
    "ImageListHeight",
    "DeleteNode",
    "DeleteSelected",
    "RenameSelected",
    "RenameNode",
    "ClearTree",
    "CountNode",
    "GetNodeTextAt",
    "GetNodeInfoAt",
    "GetNodeAtPos",
    "SetTag",
    "SetTagAt",
    "SetNodeName",
    "SetNodeNameAt",
    "LoadFromFile",
    "SaveToFile",
    "BuildFromText",
    "BuildNodeFromText",
    "SaveToText",
    "SaveNodeToText",
    "Visible",
    "AllowDrag",
    "Sort",
    "TreeCursor",
    "ExpandNode",
    "CollapseNode",
    "GetNodeIndex",
    "GetNodeLevel",
    "MultiSelect",
    "GetSelectionList",
    "SetSelectionList",
    "CheckBoxMode",
    "GetChecked",
    "SetChecked",
    "GetChildrenList",
    "MoveNode",
    "MoveAboveBrother",
    "Sorted",
    "GetImageIndex",
    "SetImageIndex",
    "GetSelectedIndex",
    "SetSelectedIndex",
    "GetNodeFont",
    "SetNodeFont",
    "RightClickSelect",
    "PathExists",
    "TopItem",
    "EditNode",
    "AlphaSortNode",
    "NodeSelected",
    "NodeExpanded",
    "NodeCollapsed",
    "MouseDown",
    "MouseUp",
    "DragOver",
    "DragDrop",
    "StartDrag",
    "EndDrag",
    "DblClick",
    "Dragging",
    "CheckChange",
    "NodeEdited",
    "NodeExpanding",
    "NodeCollapsing",
    "FontName",
    "FontSize",
    "FontColor",
    "FontStyle",
};

namespace {

int32_t gSymbols[tsCount] = {};
dx::DXSymbolIndex gIndex;

}  // namespace

void MakeTreeSymbols(const std::function<int32_t(const char*)>& make) {
  for (int i = 0; i < tsCount; ++i) gSymbols[i] = make(kTreeSymbolNames[i]);
  // Only after the loop, when each slot has its symbol.
  gIndex.Assign(gSymbols, tsCount);
}

int32_t TreeSymbolValue(TreeSymbol name) { return name < tsCount ? gSymbols[name] : 0; }

// tsCount is passed as the value that Find gives back for a miss.
TreeSymbol TreeSymbolOf(int32_t symbol) { return static_cast<TreeSymbol>(gIndex.Find(symbol, tsCount)); }

}  // namespace tavix
