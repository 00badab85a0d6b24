// The methods that read nodes and their records, and set names and tags.
#include <vector>

#include "DXLingoList.h"
#include "TreeListText.h"
#include "TreeMethodCall.h"

namespace tavix {
namespace {

// The node at the index argument; an index that names no node fails the call.
Node* IndexArg(MethodCall& call) { return call.View().NodeByIndex(call.Integer(0)); }

enum class RecordField { kTag, kName };

bool SetRecordField(MethodCall& call, Node* node, RecordField field) {
  NodeRecord* record = node ? node->Record() : nullptr;
  if (record) (field == RecordField::kTag ? record->tag : record->name) = call.String(1);
  call.Answer(record != nullptr);
  return true;
}

}  // namespace

bool CountNode(MethodCall& call) {
  call.Answer(call.Nodes().Count());
  return true;
}

bool GetNodeTextAt(MethodCall& call) {
  Node* node = IndexArg(call);
  if (!node) return false;
  call.Answer(node->Text());
  return true;
}

bool GetNodeInfoAt(MethodCall& call) {
  Node* node = IndexArg(call);
  if (!node) return false;
  call.Answer(NodeInfoList(node->Text(), Tree::NodePath(node), node->Record()));
  return true;
}

bool GetNodeAtPos(MethodCall& call) {
  Node* node = call.View().NodeAt(call.Integer(0), call.Integer(1));
  call.Answer(node ? NodeAtPosList(node->Text(), Tree::NodePath(node), node->Record(), call.Nodes().AbsoluteIndex(node))
                   : std::string());
  return true;
}

bool SetTag(MethodCall& call) {
  return SetRecordField(call, call.View().FindNodeByPath(call.String(0)), RecordField::kTag);
}
bool SetTagAt(MethodCall& call) { return SetRecordField(call, IndexArg(call), RecordField::kTag); }
bool SetNodeName(MethodCall& call) {
  return SetRecordField(call, call.View().FindNodeByPath(call.String(0)), RecordField::kName);
}
bool SetNodeNameAt(MethodCall& call) { return SetRecordField(call, IndexArg(call), RecordField::kName); }

bool GetNodeIndex(MethodCall& call) {
  Node* node = call.View().FindNodeByPath(call.String(0));
  call.Answer(node ? call.Nodes().AbsoluteIndex(node) : -1);
  return true;
}

bool GetNodeLevel(MethodCall& call) {
  Node* node = call.NodeArg(0);
  call.Answer(node ? call.Nodes().Level(node) : -1);
  return true;
}

bool GetChildrenList(MethodCall& call) {
  Node* node = call.NodeArg(0);
  // A path that names nothing gives ""; any other miss lists the top level.
  if (!node && !call.String(0).empty()) {
    call.Answer(std::string());
    return true;
  }
  std::vector<std::string> texts;
  for (Node* child = node ? node->FirstChild() : call.Nodes().First(); child; child = child->NextSibling())
    texts.push_back(child->Text());
  call.Answer(dx::StringsToLingoList(texts));
  return true;
}

bool PathExists(MethodCall& call) {
  call.Answer(call.View().FindNodeByPath(call.String(0)) != nullptr);
  return true;
}

}  // namespace tavix
