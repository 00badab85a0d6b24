// The function table of a script class, from which its message table text is built.
#pragma once

#include <string>
#include <vector>

#include "DXComPtr.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"
#include "DXText.h"

namespace dx {

// The kind picks the mark before a name in the message table: "* " for fkGlobal, "+ " for
// fkStatic, none for the others. Add assigns fkNew and fkForget by name.
enum DXFunctionKind : int32_t {
  fkNew = -1,
  fkForget = -2,
  fkGlobal = 0,
  fkStatic = 1,
  fkMethod = 2,
};

// One function of the table, reference counted so that a caller can go on adding arguments while
// the table holds it too.
class TDXScriptFunction final : public DXRefCounted<IDXScriptFunction> {
 public:
  TDXScriptFunction(std::string name, std::string comment, int32_t kind)
      : Name(std::move(name)), Comment(std::move(comment)), Kind(kind) {}

  ComPtr<IDXScriptFunction> __stdcall AddArg(const std::string& name, TDXValueKind kind) override;

  std::string Name;
  std::string Comment;
  // Stays empty until AddArg appends to it.
  std::string ArgText;
  int32_t Kind;

 protected:
  void* FindInterface(const GUID& iid) override;
};

class TDXScriptFunctions final : public DXRefCounted<IDXScriptFunctions> {
 public:
  static ComPtr<IDXScriptFunctions> New();
  // An unchecked cast: the argument must be a table that New made.
  static TDXScriptFunctions* From(IDXScriptFunctions* functions);

  ComPtr<IDXScriptFunction> __stdcall AddGlobal(const std::string& name, const std::string& comment) override;
  ComPtr<IDXScriptFunction> __stdcall AddStatic(const std::string& name, const std::string& comment) override;
  ComPtr<IDXScriptFunction> __stdcall AddMethod(const std::string& name, const std::string& comment) override;
  std::string __stdcall BuildMsgTable(const std::string& xtraName) override;

  size_t Count() const { return entries_.size(); }
  // Does no range check; selector must be below Count(), as TDXScript::PublishedFor makes sure.
  const TDXScriptFunction& Entry(size_t selector) const { return *entries_[selector]; }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  ComPtr<IDXScriptFunction> Add(const std::string& name, const std::string& comment, int32_t kind);

  // The index is the selector. Entries are only appended, so one that has been added keeps its
  // selector.
  std::vector<ComPtr<TDXScriptFunction>> entries_;
};

}  // namespace dx
