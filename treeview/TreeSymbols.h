// The tree view's Lingo vocabulary: the host symbols of every property, method and event that
// the member, the sprite and its events compare against, made once per process at the member
// class's first instance. No Windows header.
#pragma once

#include <cstdint>
#include <functional>

namespace tavix {

// In the order the symbols are made; the four font properties, which the font member base
// makes before all of these, come last.
enum TreeSymbol : int {
  tsFullExpand,
  tsFullCollapse,
  tsReadOnly,
  tsHideSelection,
  tsHotTrack,
  tsWithPictures,
  tsAutoExpand,
  tsShowButtons,
  tsShowLines,
  tsShowRoot,
  tsColor,
  tsCtl3D,
  tsWithBorder,
  tsAllowDrop,
  tsTypeDragDrop,
  tsAcceptDrop,
  tsPath,
  tsAddNode,
  tsAddNodeToSelected,
  tsInsertNode,
  tsUnselectNode,
  tsLoadImages,
  tsSetImages,
  tsImageListWidth,
  tsImageListHeight,
  tsDeleteNode,
  tsDeleteSelected,
  tsRenameSelected,
  tsRenameNode,
  tsClearTree,
  tsCountNode,
  tsGetNodeTextAt,
  tsGetNodeInfoAt,
  tsGetNodeAtPos,
  tsSetTag,
  tsSetTagAt,
  tsSetNodeName,
  tsSetNodeNameAt,
  tsLoadFromFile,
  tsSaveToFile,
  tsBuildFromText,
  tsBuildNodeFromText,
  tsSaveToText,
  tsSaveNodeToText,
  tsVisible,
  tsAllowDrag,
  tsSort,
  tsTreeCursor,
  tsExpandNode,
  tsCollapseNode,
  tsGetNodeIndex,
  tsGetNodeLevel,
  tsMultiSelect,
  tsGetSelectionList,
  tsSetSelectionList,
  tsCheckBoxMode,
  tsGetChecked,
  tsSetChecked,
  tsGetChildrenList,
  tsMoveNode,
  tsMoveAboveBrother,
  tsSorted,
  tsGetImageIndex,
  tsSetImageIndex,
  tsGetSelectedIndex,
  tsSetSelectedIndex,
  tsGetNodeFont,
  tsSetNodeFont,
  tsRightClickSelect,
  tsPathExists,
  tsTopItem,
  tsEditNode,
  tsAlphaSortNode,
  tsNodeSelected,
  tsNodeExpanded,
  tsNodeCollapsed,
  tsMouseDown,
  tsMouseUp,
  tsDragOver,
  tsDragDrop,
  tsStartDrag,
  tsEndDrag,
  tsDblClick,
  tsDragging,
  tsCheckChange,
  tsNodeEdited,
  tsNodeExpanding,
  tsNodeCollapsing,
  tsFontName,
  tsFontSize,
  tsFontColor,
  tsFontStyle,
  tsCount,
};

// The Lingo name of each symbol.
extern const char* const kTreeSymbolNames[tsCount];

// Makes every symbol with make (name to host symbol), in the order above.
void MakeTreeSymbols(const std::function<int32_t(const char*)>& make);
// The host symbol of one name; 0 before the symbols are made.
int32_t TreeSymbolValue(TreeSymbol name);
// Which name a host symbol is; tsCount for none (and for 0).
TreeSymbol TreeSymbolOf(int32_t symbol);

}  // namespace tavix
