// The sprite's Lingo properties: each acts on this sprite's tree, frame and container alone;
// CheckBoxMode and RightClickSelect also write the member's field, without telling anybody.
#include "TavixTreeView.h"
#include "TavixTreeViewSprite.h"
#include "TreeSymbols.h"

namespace tavix {

using namespace dx;

namespace {

using Sprite = TavixTreeViewSprite;
using Getter = void (*)(Sprite&, IDXValue*);
using Setter = void (*)(Sprite&, IDXValue*);

// One row per property. Captureless lambdas turn into these plain function pointers, which lets
// the whole table be constexpr.
struct SpriteProperty {
  TreeSymbol symbol;
  Getter get;
  Setter set;  // null: read only, a set is not handled
};

TBTreeView& T(Sprite& s) { return s.Tree(); }

// Copies the control font, lets change alter one field and sets the whole font again, so a new
// FontSize keeps the name, colour and style. The value comes in as v because change is a plain
// function pointer and cannot capture it.
void SetFontWith(Sprite& s, void (*change)(NodeFont&, IDXValue*), IDXValue* v) {
  NodeFont font = T(s).Nodes().ControlFont();
  change(font, v);
  T(s).SetFont(font);
}

// A style the tree shows while the setting is on (or, for the inverted ones, off).
template <TreeStyle style, bool inverted>
void GetStyle(Sprite& s, IDXValue* v) {
  // The != flips the answer for inverted settings: ReadOnly reads true while kEditLabels is off
  // (false != true).
  v->SetBoolean(T(s).HasStyle(style) != inverted);
}
template <TreeStyle style, bool inverted>
void SetStyle(Sprite& s, IDXValue* v) {
  // The same flip on the way in: setting ReadOnly to true gives true != true, so kEditLabels is
  // switched off.
  T(s).SetStyle(style, v->GetBoolean() != inverted);
}

// No node gives an empty string, which is how Path and TopItem read when there is no node to name.
std::string PathOf(const Node* node) { return node ? Tree::NodePath(node) : std::string(); }

// Asks the control itself, as it does the scrolling; null when it reports no first visible item.
Node* TopNode(Sprite& s) {
  const auto item = reinterpret_cast<HTREEITEM>(SendMessageA(T(s).Window(), TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
  return item ? T(s).NodeFromItem(item) : nullptr;
}

// The cast is unchecked: the sprite's Asset has to be a TavixTreeView. It may be null, so callers
// test the result.
TavixTreeView* MemberOf(Sprite& s) { return static_cast<TavixTreeView*>(s.Asset.Get()); }

// Width and height are set together, so each property's setter passes the current value of the
// other one.
void SetImageSize(Sprite& s, int width, int height) {
  T(s).Images().SetSize(width, height);
  if (s.view.withPictures) s.ShowPictures(true);
}

// Rows are found by symbol, so their order is free. A name of the vocabulary without a row here,
// such as FullExpand, is not handled as a property.
constexpr SpriteProperty kProperties[] = {
    {tsPath, [](Sprite& s, IDXValue* v) { v->SetString(PathOf(T(s).Nodes().Selected())); },
     [](Sprite& s, IDXValue* v) {
       // A path that leads to no node leaves the selection alone, and the set still counts as
       // handled.
       if (Node* node = T(s).FindNodeByPath(v->GetString())) T(s).Select(node);
     }},
    {tsVisible, [](Sprite& s, IDXValue* v) { v->SetBoolean(s.view.visible); },
     [](Sprite& s, IDXValue* v) { s.SetVisible(v->GetBoolean()); }},
    {tsReadOnly, &GetStyle<TreeStyle::kEditLabels, true>, &SetStyle<TreeStyle::kEditLabels, true>},
    {tsHideSelection, &GetStyle<TreeStyle::kShowSelectionAlways, true>,
     &SetStyle<TreeStyle::kShowSelectionAlways, true>},
    {tsHotTrack, &GetStyle<TreeStyle::kHotTrack, false>, &SetStyle<TreeStyle::kHotTrack, false>},
    {tsWithPictures, [](Sprite& s, IDXValue* v) { v->SetBoolean(s.view.withPictures); },
     [](Sprite& s, IDXValue* v) { s.ShowPictures(v->GetBoolean()); }},
    {tsAutoExpand, &GetStyle<TreeStyle::kSingleExpand, false>, &SetStyle<TreeStyle::kSingleExpand, false>},
    {tsShowButtons, &GetStyle<TreeStyle::kButtons, false>, &SetStyle<TreeStyle::kButtons, false>},
    {tsShowLines, &GetStyle<TreeStyle::kLines, false>, &SetStyle<TreeStyle::kLines, false>},
    {tsShowRoot, &GetStyle<TreeStyle::kLinesAtRoot, false>, &SetStyle<TreeStyle::kLinesAtRoot, false>},
    {tsFontName, [](Sprite& s, IDXValue* v) { v->SetString(T(s).Nodes().ControlFont().name); },
     [](Sprite& s, IDXValue* v) { SetFontWith(s, [](NodeFont& f, IDXValue* x) { f.name = x->GetString(); }, v); }},
    {tsFontSize, [](Sprite& s, IDXValue* v) { v->SetInteger(T(s).Nodes().ControlFont().size); },
     [](Sprite& s, IDXValue* v) { SetFontWith(s, [](NodeFont& f, IDXValue* x) { f.size = x->GetInteger(); }, v); }},
    {tsFontColor, [](Sprite& s, IDXValue* v) { v->SetColor(static_cast<uint32_t>(T(s).Nodes().ControlFont().color)); },
     [](Sprite& s, IDXValue* v) {
       // The cast keeps the bits: a system colour such as 0x80000005 is held as a negative number,
       // and the getter casts it back unchanged.
       SetFontWith(s, [](NodeFont& f, IDXValue* x) { f.color = static_cast<int32_t>(x->GetColor()); }, v);
     }},
    {tsFontStyle, [](Sprite& s, IDXValue* v) { v->SetInteger(T(s).Nodes().ControlFont().style); },
     [](Sprite& s, IDXValue* v) {
       // Bits outside the mask are dropped here, so a later read can differ from what was set.
       SetFontWith(s, [](NodeFont& f, IDXValue* x) { f.style = x->GetInteger() & kFontStyleMask; }, v);
     }},
    {tsColor, [](Sprite& s, IDXValue* v) { v->SetColor(s.view.color); },
     [](Sprite& s, IDXValue* v) {
       // Kept in the view as well, because the getter reads it there and not from the tree.
       s.view.color = v->GetColor();
       T(s).SetColor(static_cast<int32_t>(s.view.color));
     }},
    {tsCtl3D, [](Sprite& s, IDXValue* v) { v->SetBoolean(s.view.ctl3D); },
     [](Sprite& s, IDXValue* v) {
       // Stored before ApplyBorder, which gets no argument and so has to find the new value in the
       // sprite.
       s.view.ctl3D = v->GetBoolean();
       s.ApplyBorder();
     }},
    {tsWithBorder, [](Sprite& s, IDXValue* v) { v->SetBoolean(s.view.withBorder); },
     [](Sprite& s, IDXValue* v) {
       s.view.withBorder = v->GetBoolean();
       s.ApplyBorder();
     }},
    {tsAllowDrop, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).allowDrop); },
     [](Sprite& s, IDXValue* v) {
       T(s).allowDrop = v->GetBoolean();
       // Turning drops off also resets the type to 0; turning them on again does not bring the
       // earlier type back.
       if (!T(s).allowDrop) T(s).SetTypeDragDrop(0);
     }},
    {tsTypeDragDrop, [](Sprite& s, IDXValue* v) { v->SetInteger(T(s).TypeDragDrop()); },
     [](Sprite& s, IDXValue* v) { T(s).SetTypeDragDrop(static_cast<uint8_t>(v->GetInteger() & 0xFF)); }},
    {tsAcceptDrop, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).acceptDrop); },
     [](Sprite& s, IDXValue* v) { T(s).acceptDrop = v->GetBoolean(); }},
    {tsDragging, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).dragging); }, nullptr},
    {tsImageListWidth, [](Sprite& s, IDXValue* v) { v->SetInteger(T(s).Images().Width()); },
     [](Sprite& s, IDXValue* v) { SetImageSize(s, v->GetInteger(), T(s).Images().Height()); }},
    {tsImageListHeight, [](Sprite& s, IDXValue* v) { v->SetInteger(T(s).Images().Height()); },
     [](Sprite& s, IDXValue* v) { SetImageSize(s, T(s).Images().Width(), v->GetInteger()); }},
    {tsMultiSelect, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).Nodes().MultiSelect()); },
     [](Sprite& s, IDXValue* v) { T(s).SetMultiSelect(v->GetBoolean()); }},
    {tsCheckBoxMode, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).CheckBoxMode()); },
     [](Sprite& s, IDXValue* v) {
       const bool on = v->GetBoolean();
       T(s).SetCheckBoxMode(on);
       // Without a member the tree alone changes.
       if (TavixTreeView* member = MemberOf(s)) member->Settings.CheckBoxMode = on;
     }},
    {tsSorted, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).Nodes().SortedMode()); },
     [](Sprite& s, IDXValue* v) { T(s).Nodes().SetSortedMode(v->GetBoolean()); }},
    {tsRightClickSelect, [](Sprite& s, IDXValue* v) { v->SetBoolean(s.view.rightClickSelect); },
     [](Sprite& s, IDXValue* v) {
       s.view.rightClickSelect = v->GetBoolean();
       if (TavixTreeView* member = MemberOf(s)) member->Settings.RightClickSelect = s.view.rightClickSelect;
     }},
    {tsAllowDrag, [](Sprite& s, IDXValue* v) { v->SetBoolean(T(s).dragAutomatic); },
     [](Sprite& s, IDXValue* v) { T(s).dragAutomatic = v->GetBoolean(); }},
    {tsTopItem, [](Sprite& s, IDXValue* v) { v->SetString(PathOf(TopNode(s))); },
     [](Sprite& s, IDXValue* v) {
       Node* node = T(s).FindNodeByPath(v->GetString());
       // A node can exist without an item in the control; then there is nothing to scroll to and
       // the set does nothing.
       if (node && node->viewItem)
         SendMessageA(T(s).Window(), TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(node->viewItem));
     }},
    {tsTreeCursor, [](Sprite& s, IDXValue* v) { v->SetInteger(s.view.cursor); },
     [](Sprite& s, IDXValue* v) { s.view.cursor = static_cast<int16_t>(v->GetInteger() & 0xFFFF); }},
};

// A symbol outside the vocabulary becomes tsCount, which no row carries, so the scan ends with
// null.
const SpriteProperty* FindSpriteProperty(int32_t symbol) {
  const TreeSymbol name = TreeSymbolOf(symbol);
  for (const SpriteProperty& p : kProperties)
    if (p.symbol == name) return &p;
  return nullptr;
}

}  // namespace

void TavixTreeViewSprite::GetProp(int32_t symbol, IDXValue* value, bool& handled) {
  const SpriteProperty* p = FindSpriteProperty(symbol);
  handled = p != nullptr;
  if (p) p->get(*this, value);
}

void TavixTreeViewSprite::SetProp(int32_t symbol, IDXValue* value, bool& handled) {
  const SpriteProperty* p = FindSpriteProperty(symbol);
  // False for an unknown symbol and for a row with a null setter: Dragging can be read, but a set
  // is not handled.
  handled = p && p->set;
  if (handled) p->set(*this, value);
}

}  // namespace tavix
