// The dispatcher: one table of the 48 methods in the order of their symbols, each with the number
// of arguments it cannot do without.
#include "TreeMethods.h"

#include <new>

#include "DXValue.h"
#include "TreeMethodCall.h"

namespace tavix {
namespace {

struct MethodEntry {
  const char* name;
  int32_t required;
  MethodBody body;
};

const MethodEntry kMethods[kTreeMethodCount] = {
    {"FullExpand", 0, FullExpand},
    {"FullCollapse", 0, FullCollapse},
    {"AddNode", 0, AddNode},  // fewer than two arguments: handled, nothing added
    {"AddNodeToSelected", 1, AddNodeToSelected},
    {"InsertNode", 2, InsertNode},
    {"UnselectNode", 0, UnselectNode},
    {"LoadImages", 1, LoadImages},
    {"SetImages", 2, SetImages},
    {"DeleteNode", 1, DeleteNode},
    {"DeleteSelected", 0, DeleteSelected},
    {"RenameSelected", 1, RenameSelected},
    {"RenameNode", 2, RenameNode},
    {"ClearTree", 0, ClearTree},
    {"CountNode", 0, CountNode},
    {"GetNodeTextAt", 1, GetNodeTextAt},
    {"GetNodeInfoAt", 1, GetNodeInfoAt},
    {"GetNodeAtPos", 2, GetNodeAtPos},
    {"SetTag", 2, SetTag},
    {"SetTagAt", 2, SetTagAt},
    {"SetNodeName", 2, SetNodeName},
    {"SetNodeNameAt", 2, SetNodeNameAt},
    {"LoadFromFile", 1, LoadFromFile},
    {"SaveToFile", 1, SaveToFile},
    {"BuildFromText", 1, BuildFromText},      // one routine for both names: the argument
    {"BuildNodeFromText", 1, BuildFromText},  // count decides
    {"SaveToText", 0, SaveToText},
    {"SaveNodeToText", 1, SaveNodeToText},
    {"Sort", 0, Sort},
    {"ExpandNode", 1, ExpandNode},
    {"CollapseNode", 1, CollapseNode},
    {"GetNodeIndex", 1, GetNodeIndex},
    {"GetNodeLevel", 1, GetNodeLevel},
    {"GetSelectionList", 0, GetSelectionList},
    {"SetSelectionList", 1, SetSelectionList},
    {"GetChecked", 1, GetChecked},
    {"SetChecked", 2, SetChecked},
    {"GetChildrenList", 1, GetChildrenList},
    {"MoveNode", 2, MoveNode},
    {"MoveAboveBrother", 2, MoveAboveBrother},
    {"GetImageIndex", 1, GetImageIndex},
    {"SetImageIndex", 2, SetImageIndex},
    {"GetSelectedIndex", 1, GetSelectedIndex},
    {"SetSelectedIndex", 2, SetSelectedIndex},
    {"GetNodeFont", 1, GetNodeFont},
    {"SetNodeFont", 5, SetNodeFont},
    {"PathExists", 1, PathExists},
    {"EditNode", 1, EditNode},
    {"AlphaSortNode", 2, AlphaSortNode},
};

bool SameNameIgnoringCase(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return i == a.size() && !b[i];
}

}  // namespace

const char* TreeMethodName(int method) {
  return method >= 0 && method < kTreeMethodCount ? kMethods[method].name : "";
}

dx::ComPtr<dx::IDXValue> MethodCall::Arg(int32_t i) const {
  dx::ComPtr<dx::IDXValue> value = args_ ? args_->Item(i) : dx::ComPtr<dx::IDXValue>();
  if (!value) value = dx::TDXValue::New();
  return value;  // not copied: each copy is a reference taken and given back
}

dx::TDXValue& MethodCall::VoidArg() {
  static dx::TDXValue value;  // only read
  return value;
}

Node* MethodCall::NodeArg(int32_t i) const {
  return Read(i, [this](auto& value) -> Node* {
    switch (value.GetKind()) {
      case dx::vkInteger:
        return View().NodeByIndex(value.GetInteger());
      case dx::vkString:
        return View().FindNodeByPath(value.GetString());
      default:
        return nullptr;
    }
  });
}

int FindTreeMethod(std::string_view name) {
  for (int i = 0; i < kTreeMethodCount; ++i)
    if (SameNameIgnoringCase(name, kMethods[i].name)) return i;
  return -1;
}

bool CallTreeMethod(TreeMethodContext& context, int method, dx::IDXArgList* args, dx::IDXValue* result) {
  if (method < 0 || method >= kTreeMethodCount || !result) return false;
  const MethodEntry& entry = kMethods[method];
  MethodCall call(context, args, result);
  if (call.Count() < entry.required) return false;
  try {
    return entry.body(call);
  } catch (const std::bad_alloc&) {
    return false;  // what was done before stays done
  }
}

bool CallTreeMethod(TreeMethodContext& context, std::string_view name, dx::IDXArgList* args, dx::IDXValue* result) {
  return CallTreeMethod(context, FindTreeMethod(name), args, result);
}

}  // namespace tavix
