// The methods that build, change, load and save the tree.
#include <exception>

#include "TreeFiles.h"
#include "TreeMethodCall.h"
#include "TreeText.h"

namespace tavix {
namespace {

// Where AddNode and InsertNode put a node: -1, "" and every other kind mean the top level.
struct Place {
  bool found;
  Node* node;  // null: the top level
};

Place PlaceArg(MethodCall& call) {
  const dx::TDXValueKind kind = call.Kind(0);
  if (kind == dx::vkInteger && call.Integer(0) != -1) {
    Node* node = call.View().NodeByIndex(call.Integer(0));
    return {node != nullptr, node};
  }
  if (kind == dx::vkString && !call.String(0).empty()) {
    Node* node = call.View().FindNodeByPath(call.String(0));
    return {node != nullptr, node};
  }
  return {true, nullptr};
}

void NameAndTag(MethodCall& call, Node* node, int32_t nameArg) {
  NodeRecord* record = node->Record();
  if (!record) return;
  if (call.Has(nameArg)) record->name = call.String(nameArg);
  if (call.Has(nameArg + 1)) record->tag = call.String(nameArg + 1);
}

enum class AddMode { kChild, kBefore };

// Answers whether a node was made.
bool AddOrInsert(MethodCall& call, AddMode mode) {
  if (call.Count() < 2) return false;
  const int32_t image = call.Has(2) ? call.Integer(2) : -1;
  const int32_t selected = call.Has(3) ? call.Integer(3) : -1;
  const Place place = PlaceArg(call);
  if (!place.found) return false;
  Tree& tree = call.Nodes();
  const std::string text = call.String(1);
  Node* made = mode == AddMode::kChild ? tree.AddChild(place.node, text, image, selected)
                                       : tree.InsertBefore(place.node, text, image, selected);
  if (!made) return false;
  NameAndTag(call, made, 4);
  return true;
}

bool ExpandOrCollapse(MethodCall& call, bool expand) {
  Node* node = call.NodeArg(0);
  if (node) call.Nodes().Expand(node, expand, call.Boolean(1));
  call.Answer(node != nullptr);
  return true;
}

}  // namespace

bool FullExpand(MethodCall& call) {
  call.Nodes().ExpandAll(true);
  return true;
}

bool FullCollapse(MethodCall& call) {
  call.Nodes().ExpandAll(false);
  return true;
}

bool AddNode(MethodCall& call) {
  AddOrInsert(call, AddMode::kChild);
  return true;
}

bool InsertNode(MethodCall& call) { return AddOrInsert(call, AddMode::kBefore); }

bool AddNodeToSelected(MethodCall& call) {
  Node* selected = call.Nodes().Selected();
  if (!selected) return false;
  const int32_t image = call.Has(1) ? call.Integer(1) : -1;
  const int32_t selectedImage = call.Has(2) ? call.Integer(2) : image;
  Node* made = call.Nodes().AddChild(selected, call.String(0), image, selectedImage);
  if (made) NameAndTag(call, made, 3);
  return true;
}

bool DeleteNode(MethodCall& call) {
  if (Node* node = call.NodeArg(0)) call.Nodes().Delete(node);
  return true;
}

bool DeleteSelected(MethodCall& call) {
  if (Node* node = call.Nodes().Selected()) call.Nodes().Delete(node);
  return true;
}

bool RenameSelected(MethodCall& call) {
  Node* node = call.Nodes().Selected();
  if (!node) return false;
  call.Nodes().SetText(node, call.String(0));
  return true;
}

bool RenameNode(MethodCall& call) {
  Node* node = call.NodeArg(0);
  if (node) call.Nodes().SetText(node, call.String(1));
  call.Answer(node != nullptr);
  return true;
}

bool ClearTree(MethodCall& call) {
  call.Nodes().Clear();  // the control is told quietly: no selection event
  return true;
}

bool LoadFromFile(MethodCall& call) {
  // The file is read whole before the tree is cleared: one that cannot be read keeps the tree.
  return LoadTreeFile(call.Nodes(), call.String(0)) == TreeFileResult::kOk;
}

bool SaveToFile(MethodCall& call) { return SaveTreeFile(call.Nodes(), call.String(0)) == TreeFileResult::kOk; }

bool BuildFromText(MethodCall& call) {
  if (call.Count() < 2) return ReadTreeText(call.Nodes(), call.String(0)).ok;
  Node* start = call.View().FindNodeByPath(call.String(0));
  if (!start) return true;
  return ReadTreeText(call.Nodes(), call.String(1), start).ok;
}

bool SaveToText(MethodCall& call) {
  call.Answer(WriteTreeText(call.Nodes()));
  return true;
}

bool SaveNodeToText(MethodCall& call) {
  Node* node = call.NodeArg(0);
  std::string text;
  try {
    if (node) text = WriteSubtreeText(node);
  } catch (const std::exception&) {
    // Too big to write in memory (a very deep subtree's indents): no text at all.
    text.clear();
  }
  call.Answer(text);
  return true;
}

bool Sort(MethodCall& call) {
  call.Nodes().SortChildren(nullptr, true);
  return true;
}

bool ExpandNode(MethodCall& call) { return ExpandOrCollapse(call, true); }
bool CollapseNode(MethodCall& call) { return ExpandOrCollapse(call, false); }

bool MoveNode(MethodCall& call) {
  Tree& tree = call.Nodes();
  // The first argument's kind decides how both are read.
  call.Answer(call.Kind(0) == dx::vkInteger ? tree.MoveNodeByIndex(call.Integer(0), call.Integer(1))
                                             : tree.MoveNodeByPath(call.String(0), call.String(1)));
  return true;
}

bool MoveAboveBrother(MethodCall& call) {
  call.Answer(call.Nodes().MoveAboveBrother(call.String(0), call.String(1)));
  return true;
}

bool EditNode(MethodCall& call) {
  // The control asks the editing event first, which refuses a read-only tree.
  if (Node* node = call.NodeArg(0)) call.View().EditLabel(node);
  return true;
}

bool AlphaSortNode(MethodCall& call) {
  if (Node* node = call.NodeArg(0)) call.Nodes().SortChildren(node, call.Boolean(1));
  return true;
}

}  // namespace tavix
