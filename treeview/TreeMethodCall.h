// One call of a tree-view method as the method bodies see it: the arguments by position and the
// result. Shared by the method files only.
#pragma once

#include <string>

#include "DXArgList.h"
#include "DXValue.h"
#include "TreeMethods.h"

namespace tavix {

class MethodCall {
 public:
  MethodCall(TreeMethodContext& context, dx::IDXArgList* args, dx::IDXValue* result)
      : context_(context),
        args_(args),
        ownArgs_(dx::DXOwnObject<dx::TDXArgList>(args)),
        result_(result),
        ownResult_(dx::DXOwnObject<dx::TDXValue>(result)) {}

  TBTreeView& View() const { return context_.view; }
  Tree& Nodes() const { return context_.view.Nodes(); }
  TreeImageSource* Images() const { return context_.images; }

  int32_t Count() const { return ownArgs_ ? ownArgs_->Count() : args_ ? args_->Count() : 0; }
  bool Has(int32_t i) const { return i < Count(); }
  // Argument I (from 0) by the getter of one kind; past the end a void value answers.
  dx::ComPtr<dx::IDXValue> Arg(int32_t i) const;
  dx::TDXValueKind Kind(int32_t i) const;
  std::string String(int32_t i) const;
  int32_t Integer(int32_t i) const;
  bool Boolean(int32_t i) const;
  // An integer names the node at that index, a string the node at that path; null otherwise.
  Node* NodeArg(int32_t i) const;

  // The framework's own result (the host call's) is set in place.
  void Answer(bool value) const {
    if (ownResult_) ownResult_->SetBoolean(value);
    else result_->SetBoolean(value);
  }
  void Answer(int32_t value) const {
    if (ownResult_) ownResult_->SetInteger(value);
    else result_->SetInteger(value);
  }
  void Answer(const std::string& value) const { result_->SetString(value); }

 private:
  // Gives argument i to read: in place from the framework's own list (the host call's), else
  // through the list's interface.
  template <class Reader>
  auto Read(int32_t i, Reader read) const {
    if (ownArgs_) {
      dx::TDXValue* value = ownArgs_->At(i);
      return read(value ? *value : VoidArg());
    }
    return read(*Arg(i));
  }
  static dx::TDXValue& VoidArg();

  TreeMethodContext& context_;
  dx::IDXArgList* args_;
  dx::TDXArgList* ownArgs_;
  dx::IDXValue* result_;
  dx::TDXValue* ownResult_;
};

inline dx::TDXValueKind MethodCall::Kind(int32_t i) const {
  return Read(i, [](auto& v) { return v.GetKind(); });
}
inline std::string MethodCall::String(int32_t i) const {
  return Read(i, [](auto& v) { return std::string(v.GetString()); });
}
inline int32_t MethodCall::Integer(int32_t i) const {
  return Read(i, [](auto& v) { return v.GetInteger(); });
}
inline bool MethodCall::Boolean(int32_t i) const {
  return Read(i, [](auto& v) { return v.GetBoolean(); });
}

// The method bodies, by file: each answers whether the call was handled.
using MethodBody = bool (*)(MethodCall&);

// Structure and tree text (TreeMethodsStructure.cpp).
bool FullExpand(MethodCall&);
bool FullCollapse(MethodCall&);
bool AddNode(MethodCall&);
bool AddNodeToSelected(MethodCall&);
bool InsertNode(MethodCall&);
bool DeleteNode(MethodCall&);
bool DeleteSelected(MethodCall&);
bool RenameSelected(MethodCall&);
bool RenameNode(MethodCall&);
bool ClearTree(MethodCall&);
bool LoadFromFile(MethodCall&);
bool SaveToFile(MethodCall&);
bool BuildFromText(MethodCall&);
bool SaveToText(MethodCall&);
bool SaveNodeToText(MethodCall&);
bool Sort(MethodCall&);
bool ExpandNode(MethodCall&);
bool CollapseNode(MethodCall&);
bool MoveNode(MethodCall&);
bool MoveAboveBrother(MethodCall&);
bool EditNode(MethodCall&);
bool AlphaSortNode(MethodCall&);

// Node data and queries (TreeMethodsData.cpp).
bool CountNode(MethodCall&);
bool GetNodeTextAt(MethodCall&);
bool GetNodeInfoAt(MethodCall&);
bool GetNodeAtPos(MethodCall&);
bool SetTag(MethodCall&);
bool SetTagAt(MethodCall&);
bool SetNodeName(MethodCall&);
bool SetNodeNameAt(MethodCall&);
bool GetNodeIndex(MethodCall&);
bool GetNodeLevel(MethodCall&);
bool GetChildrenList(MethodCall&);
bool PathExists(MethodCall&);

// Selection, check boxes, images and fonts (TreeMethodsSelection.cpp).
bool UnselectNode(MethodCall&);
bool GetSelectionList(MethodCall&);
bool SetSelectionList(MethodCall&);
bool GetChecked(MethodCall&);
bool SetChecked(MethodCall&);
bool LoadImages(MethodCall&);
bool SetImages(MethodCall&);
bool GetImageIndex(MethodCall&);
bool SetImageIndex(MethodCall&);
bool GetSelectedIndex(MethodCall&);
bool SetSelectedIndex(MethodCall&);
bool GetNodeFont(MethodCall&);
bool SetNodeFont(MethodCall&);

}  // namespace tavix
