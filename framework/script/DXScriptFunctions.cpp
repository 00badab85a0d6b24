/*
 * Collects a script class's functions in order and writes them out as message table text. The
 * three adders go through Add, which sees to it that new and forget lead the table; AddArg then
 * extends the argument text of the function handed back. An entry's index is the selector the host
 * calls it by, so the order of the adds matters.
 */
#include "DXScriptFunctions.h"

#include "DXMemberText.h"

namespace dx {

void* TDXScriptFunction::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXScriptFunction*>(this) : nullptr;
}

ComPtr<IDXScriptFunction> __stdcall TDXScriptFunction::AddArg(const std::string& name, TDXValueKind kind) {
  AppendArgument(ArgText, name, kind, true);
  return ComPtr<IDXScriptFunction>(this);
}

ComPtr<IDXScriptFunctions> TDXScriptFunctions::New() { return ComPtr<IDXScriptFunctions>(new TDXScriptFunctions); }

TDXScriptFunctions* TDXScriptFunctions::From(IDXScriptFunctions* functions) {
  return static_cast<TDXScriptFunctions*>(functions);  // the framework makes every function table
}

void* TDXScriptFunctions::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXScriptFunctions*>(this) : nullptr;
}

ComPtr<IDXScriptFunction> TDXScriptFunctions::Add(const std::string& name, const std::string& comment, int32_t kind) {
  const bool isNew = SameTextAscii(name, "new");
  const bool isForget = SameTextAscii(name, "forget");
  const size_t n = entries_.size();
  // n is the count before this add, so both lines can act at once: a first add of "play" yields
  // new, forget, play at 0, 1 and 2. After an explicit "new", only forget is filled in.
  if (n == 0 && !isNew) entries_.emplace_back(new TDXScriptFunction("new", "", fkNew));
  if (n <= 1 && !isNew && !isForget) entries_.emplace_back(new TDXScriptFunction("forget", "", fkForget));
  // The names new and forget, in any letter case, override the kind the adder passed.
  entries_.emplace_back(new TDXScriptFunction(name, comment, isNew ? fkNew : isForget ? fkForget : kind));
  return ComPtr<IDXScriptFunction>(entries_.back().Get());
}

ComPtr<IDXScriptFunction> __stdcall TDXScriptFunctions::AddGlobal(const std::string& name, const std::string& comment) {
  return Add(name, comment, fkGlobal);
}
ComPtr<IDXScriptFunction> __stdcall TDXScriptFunctions::AddStatic(const std::string& name, const std::string& comment) {
  return Add(name, comment, fkStatic);
}
ComPtr<IDXScriptFunction> __stdcall TDXScriptFunctions::AddMethod(const std::string& name, const std::string& comment) {
  return Add(name, comment, fkMethod);
}

// For the name "Demo" and a lone AddGlobal("beep", "Rings") the lines are "xtra Demo", "new object
// me", "forget object me" and "* beep -- Rings".
std::string __stdcall TDXScriptFunctions::BuildMsgTable(const std::string& xtraName) {
  // Empty text, without even the xtra line, lets TDXScript::MsgTableText fall back to the class's
  // own MsgTable.
  if (entries_.empty()) return std::string();
  std::string text = "xtra " + xtraName + "\n";
  for (const auto& e : entries_) {
    if (e->Kind == fkGlobal) text += "* ";
    if (e->Kind == fkStatic) text += "+ ";
    text += e->Name;
    if (SameTextAscii(e->Name, "new") || SameTextAscii(e->Name, "forget"))
      text += e->ArgText.empty() ? " object me" : " object me, " + e->ArgText;
    else
      text += e->ArgText;
    if (!e->Comment.empty()) text += " -- " + e->Comment;
    text += "\n";
  }
  return text;
}

}  // namespace dx
