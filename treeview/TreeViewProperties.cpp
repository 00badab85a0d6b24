/*
 * Describes the tree-view page of the property inspector from one constant table.
 * GetPropertyPageInfo ties the page to the TavixTreeView class, and DefineProperties walks
 * kEntries and makes one Add call for each row, picked by the row's Entry. A new property of a
 * known kind therefore needs just a row.
 */
#include "TreeViewProperties.h"

#include "TavixTreeView.h"

namespace tavix {

using namespace dx;

namespace {

enum class Entry { kBoolean, kColor, kFontNames, kInteger, kFontStyle };

// The names are spelt as in kTreeSymbolNames, the ones Lingo uses for the same properties.
struct PageEntry {
  const char* name;
  Entry entry;
  // May be empty, as for AllowDrag and AllowDrop; it is passed on as it stands.
  const char* comment;
};

// The inspector's order and its texts, spelt as authors have always seen them.
constexpr PageEntry kEntries[] = {
    {"AllowDrag", Entry::kBoolean, ""},
    {"AllowDrop", Entry::kBoolean, ""},
    {"AutoExpand", Entry::kBoolean, "Automatically expand selected node "},
    {"CheckBoxMode", Entry::kBoolean, "CheckBox in tree"},
    {"Color", Entry::kColor, "the background color"},
    {"Ctl3D", Entry::kBoolean, "3D Border"},
    {"FontName", Entry::kFontNames, "Name of the font"},
    {"FontColor", Entry::kColor, "Color of the font"},
    {"FontSize", Entry::kInteger, "Size of the font"},
    {"FontStyle", Entry::kFontStyle, "Style of the font"},
    {"HideSelection", Entry::kBoolean, "Hide selection when TreeView lost the focus"},
    {"HotTrack", Entry::kBoolean, "Nodes are Highlited when the mouse is over"},
    {"MultiSelect", Entry::kBoolean, "Allow multiselection"},
    {"ReadOnly", Entry::kBoolean, "Text node is readonly or not."},
    {"RightClickSelect", Entry::kBoolean, "Righ Click Select the node."},
    {"ShowButtons", Entry::kBoolean, "plus (+) or minus (-) are drawing on left of node with children."},
    {"ShowLines", Entry::kBoolean, "Specifie if lines reliant the child node to them parent are drawing."},
    {"ShowRoot", Entry::kBoolean, "Show or not the root."},
    {"Sorted", Entry::kBoolean, "sort the tree"},
    {"WithBorder", Entry::kBoolean, "With or without border"},
    {"WithPictures", Entry::kBoolean, "An image is associated with node"},
};

}  // namespace

void TDXTreeViewProperties::GetPropertyPageInfo(TDXPropertyPageInfo& info) {
  info.AssetClass = DXClassOf<TavixTreeView>();
  info.PageName = "TreeView";
}

void TDXTreeViewProperties::DefineProperties() {
  // The base class goes first, so what it defines precedes the rows below.
  TDXPropertyPage::DefineProperties();
  // The installed fonts of now, at each request, and nothing else.
  const std::string fonts = FontChoices(false);
  for (const PageEntry& e : kEntries) {
    // There is no default case: a new Entry value without a case here adds nothing to the page.
    switch (e.entry) {
      case Entry::kBoolean: AddBooleanProperty(e.name, e.comment, false); break;
      case Entry::kColor: AddColorProperty(e.name, e.comment, false); break;
      case Entry::kFontNames: AddStringListProperty(e.name, e.comment, fonts, false); break;
      case Entry::kInteger: AddIntegerProperty(e.name, e.comment, false); break;
      // The upper bound is the same kFontStyleMask that the sprite's FontStyle setter applies.
      case Entry::kFontStyle: AddIntegerRangeProperty(e.name, e.comment, 0, kFontStyleMask, 1, false); break;
    }
  }
}

}  // namespace tavix
