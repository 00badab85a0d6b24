// One instance of a plug-in's script class, called the way the host calls Lingo methods: by the
// method's line in the registered message table, with arguments and results as Lingo literals.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DXComPtr.h"
#include "StandInHost.h"

namespace host {

class ScriptSession {
 public:
  // The plug-in's first script class, or the one given; registers the plug-in if nobody did.
  explicit ScriptSession(StandInHost& host);
  ScriptSession(StandInHost& host, const GUID& classID);
  ~ScriptSession();

  bool Ready() const { return scripting_ != nullptr; }
  const std::string& Error() const { return error_; }

  // One line of the message table as an author reads it.
  struct Method {
    std::string name;
    std::string params;  // after the name, "object me" left out: "string FileName, integer Type"
    int32_t argCount;    // Lingo arguments the line declares; -1 when it takes any number
    bool global;         // a "*" or "+" line
  };

  struct Result {
    HRESULT status;
    std::string value;  // the result as a Lingo literal, "<Void>" for none
  };
  // Arguments are Lingo literals; a plain word is taken as a string (see ParseArgument); a
  // malformed literal fails the call with E_INVALIDARG before the plug-in sees it.
  Result Call(const std::string& method, const std::vector<std::string>& args);
  Result CallSelector(int32_t selector, const std::vector<std::string>& args);
  // The call itself, on host values: args[0] stands for the instance; the result is the caller's.
  HRESULT CallValues(int32_t selector, std::vector<dx::HostValue>& args, dx::HostValue* result);
  // The method's selector (letter case ignored), -1 when the table has no such line.
  int32_t Selector(const std::string& method) const;
  const std::vector<std::string>& Methods() const { return methods_; }
  const std::vector<Method>& Table() const { return table_; }
  const std::string& MsgTable() const { return msgTable_; }

 private:
  void Start(const GUID* classID);

  StandInHost& host_;
  std::string error_;
  std::string msgTable_;
  std::vector<std::string> methods_;
  std::vector<Method> table_;
  std::unique_ptr<Instance> instance_;
  dx::ComPtr<dx::IXtraScripting> scripting_;
};

}  // namespace host
