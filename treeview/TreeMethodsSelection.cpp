// The methods of the selection, the check boxes, the node images and the node fonts.
#include <vector>

#include "TreeListText.h"
#include "TreeMethodCall.h"

namespace tavix {
namespace {

bool EmptiesImages(MethodCall& call, int32_t i) {
  const dx::TDXValueKind kind = call.Kind(i);
  return (kind == dx::vkInteger && call.Integer(i) == -1) || (kind == dx::vkString && call.String(i).empty());
}

enum class ImageField { kImage, kSelected };

bool GetImage(MethodCall& call, ImageField field) {
  if (Node* node = call.NodeArg(0)) call.Answer(field == ImageField::kImage ? node->ImageIndex() : node->SelectedIndex());
  return true;
}

bool SetImage(MethodCall& call, ImageField field) {
  if (Node* node = call.NodeArg(0)) {
    if (field == ImageField::kImage) call.Nodes().SetImageIndex(node, call.Integer(1));
    else call.Nodes().SetSelectedIndex(node, call.Integer(1));
  }
  return true;
}

}  // namespace

bool UnselectNode(MethodCall& call) {
  call.View().Select(nullptr);
  return true;
}

bool GetSelectionList(MethodCall& call) {
  std::vector<std::string> entries;
  Tree& tree = call.Nodes();
  for (Node* node : tree.Selections())
    entries.push_back(SelectionEntry(node->Text(), Tree::NodePath(node), node->Record(), tree.AbsoluteIndex(node)));
  call.Answer(JoinLingoList(entries));
  return true;
}

bool SetSelectionList(MethodCall& call) {
  std::vector<std::string> paths;
  ListTextToStrings(call.String(0), paths);
  const bool withDescendants = call.Has(1) && call.Kind(1) == dx::vkInteger && call.Boolean(1);
  TBTreeView& view = call.View();
  const bool multi = call.Nodes().MultiSelect();
  bool all = true;
  for (size_t i = 0; i < paths.size(); ++i) {
    Node* node = view.FindNodeByPath(paths[i]);
    if (!node) {
      all = false;
      continue;
    }
    view.Select(node, i > 0 && multi ? SelectHow::kControl : SelectHow::kPlain);
    if (!withDescendants) continue;
    // The descendants in display order; the handlers of the selection may change the tree, so
    // the list is taken first and each node is checked before it is selected.
    std::vector<Node*> below;
    for (Node* n = node->FirstChild() ? Tree::Next(node) : nullptr; n && Tree::IsAncestor(node, n); n = Tree::Next(n))
      below.push_back(n);
    for (Node* n : below) view.Select(n, multi ? SelectHow::kControl : SelectHow::kPlain);
  }
  call.Answer(all);
  return true;
}

bool GetChecked(MethodCall& call) {
  Node* node = call.NodeArg(0);
  call.Answer(node && call.View().GetNodeCheckState(node) == 1);
  return true;
}

bool SetChecked(MethodCall& call) {
  // Set quietly: no check-change event.
  if (Node* node = call.NodeArg(0)) call.Nodes().SetState(node, call.Boolean(1) ? kChecked : kUnchecked);
  return true;
}

bool LoadImages(MethodCall& call) {
  const std::string fileName = call.String(0);
  if (GetFileAttributesA(fileName.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  TreeImages& images = call.View().Images();
  if (images.LoadStrip(fileName)) return true;
  images.Clear();  // a file that is there but no bitmap empties the list all the same
  return false;
}

bool SetImages(MethodCall& call) {
  TreeImages& images = call.View().Images();
  if (EmptiesImages(call, 0) || EmptiesImages(call, 1)) {
    images.Clear();
    call.Answer(true);
    return true;
  }
  TreeImageSource* source = call.Images();
  if (!source) return false;
  bool cut = false;
  const auto found = source->WithMemberImage(
      call.Arg(0).Get(), call.Arg(1).Get(),
      [&](HDC dc, int width, int height) { return images.CutStrip(dc, width, height, 24); }, cut);
  if (found == TreeImageSource::Found::kNoMember) return false;
  call.Answer(found == TreeImageSource::Found::kImage && cut);
  return true;
}

bool GetImageIndex(MethodCall& call) { return GetImage(call, ImageField::kImage); }
bool SetImageIndex(MethodCall& call) { return SetImage(call, ImageField::kImage); }
bool GetSelectedIndex(MethodCall& call) { return GetImage(call, ImageField::kSelected); }
bool SetSelectedIndex(MethodCall& call) { return SetImage(call, ImageField::kSelected); }

bool GetNodeFont(MethodCall& call) {
  Node* node = call.NodeArg(0);
  if (!node) return false;
  call.Answer(NodeFontList(node->Record()));
  return true;
}

bool SetNodeFont(MethodCall& call) {
  Node* node = call.NodeArg(0);
  NodeRecord* record = node ? node->Record() : nullptr;
  if (!record) {
    call.Answer(false);
    return true;
  }
  const NodeFont& control = call.Nodes().ControlFont();
  NodeFont& font = record->font;
  const std::string name = call.String(1);
  font.name = name.empty() ? control.name : name;
  font.size = call.Integer(2) == -1 ? control.size : call.Integer(2);
  if (call.Kind(3) == dx::vkColor) font.color = static_cast<int32_t>(call.Arg(3)->GetColor());
  else if (call.Kind(3) == dx::vkInteger) font.color = call.Integer(3) == -1 ? control.color : call.Integer(3);
  if (call.Integer(4) != -1) font.style = call.Integer(4) & (kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut);
  call.Nodes().FontChanged(node);
  call.Answer(true);
  return true;
}

}  // namespace tavix
