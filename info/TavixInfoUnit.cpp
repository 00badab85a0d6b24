#include "TavixInfoUnit.h"

#include <array>

#include "DXClassInfo.h"
#include "InfoMessageTable.h"
#include "InfoMethods.h"

namespace tavix {

namespace {

int32_t gTextSymbol = 0;

// Selector to method, from the area tables; a selector no area gives stays unanswered.
const std::array<InfoMethod, kInfoMethodCount>& Dispatch() {
  static const std::array<InfoMethod, kInfoMethodCount> table = [] {
    std::array<InfoMethod, kInfoMethodCount> t{};
    for (InfoMethodTable area : {FileMethods(), RegistryMethods(), ShellMethods(), SystemMethods(), FolderMethods()})
      for (size_t i = 0; i < area.count; ++i) t[area.rows[i].selector] = area.rows[i].run;
    return t;
  }();
  return table;
}

// Selector to the method bound with its signature, where there is one.
const std::array<const dx::DXTypedMethod*, kInfoMethodCount>& TypedDispatch() {
  static const std::array<const dx::DXTypedMethod*, kInfoMethodCount> table = [] {
    std::array<const dx::DXTypedMethod*, kInfoMethodCount> t{};
    const InfoTypedTable files = TypedFileMethods();
    for (size_t i = 0; i < files.count; ++i) t[files.rows[i].selector] = &files.rows[i].method;
    return t;
  }();
  return table;
}

}  // namespace

void TTavixInfo::GetScriptInfo(dx::TDXScriptInfo& info) {
  info.MsgTable = kInfoMessageTable;
  // These methods delete, copy and run files, write the registry and end the session: a movie
  // from the web must not get them.
  info.SafeForShockwave = false;
}

void TTavixInfo::InitializeClass(dx::TDXInitializeClassInfo& info) {
  if (info.SymbolManager) gTextSymbol = info.SymbolManager->StringToSymbol("TEXT");
}

int32_t TTavixInfo::TextSymbol() { return gTextSymbol; }

const dx::DXTypedMethod* TTavixInfo::TypedFunction(int32_t selector) {
  if (static_cast<uint32_t>(selector) >= static_cast<uint32_t>(kInfoMethodCount)) return nullptr;
  return TypedDispatch()[selector];
}

void TTavixInfo::CallFunction(int32_t selector, dx::IDXArgList* args, dx::IDXValue* result) {
  if (static_cast<uint32_t>(selector) >= static_cast<uint32_t>(kInfoMethodCount) || !args || !result) return;
  if (InfoMethod run = Dispatch()[selector]) run(*this, *args, *result);
}

}  // namespace tavix
