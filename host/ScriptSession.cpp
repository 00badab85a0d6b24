#include "ScriptSession.h"

#include <algorithm>
#include <sstream>

#include "DXText.h"
#include "LingoLiterals.h"

namespace host {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The lines of a message table, in selector order: after the "xtra" line, each line's first word
// (behind the "* " or "+ " of global and static handlers), then its comma-separated parameters,
// the instance's "object me" first on the others; a "*" parameter takes any number.
std::vector<ScriptSession::Method> MethodLines(const std::string& table) {
  std::vector<ScriptSession::Method> lines;
  std::istringstream text(table);
  std::string line;
  std::getline(text, line);  // xtra NAME
  while (std::getline(text, line)) {
    ScriptSession::Method m{"", "", 0, false};
    std::istringstream words(line);
    words >> m.name;
    if (m.name == "*" || m.name == "+") {
      m.global = true;
      words >> m.name;
    }
    std::string rest;
    std::getline(words, rest);
    std::vector<std::string> params;
    for (size_t from = 0; from <= rest.size();) {
      const size_t comma = std::min(rest.find(',', from), rest.size());
      const std::string param = Trimmed(rest.substr(from, comma - from));
      if (!param.empty()) params.push_back(param);
      from = comma + 1;
    }
    if (!m.global && !params.empty() && params[0].rfind("object", 0) == 0) params.erase(params.begin());
    for (const std::string& p : params) {
      m.params += (m.params.empty() ? "" : ", ") + p;
      if (p == "*") m.argCount = -1;
    }
    if (m.argCount == 0) m.argCount = static_cast<int32_t>(params.size());
    lines.push_back(m);
  }
  return lines;
}

}  // namespace

ScriptSession::ScriptSession(StandInHost& host) : host_(host) { Start(nullptr); }

ScriptSession::ScriptSession(StandInHost& host, const GUID& classID) : host_(host) { Start(&classID); }

ScriptSession::~ScriptSession() {
  scripting_.Reset();
  instance_.reset();
}

void ScriptSession::Start(const GUID* classID) {
  if (host_.Registry().Entries().empty()) {
    if (HRESULT status = host_.Register()) {
      error_ = "registration failed: " + std::to_string(status);
      return;
    }
  }
  const RegistryEntry* found = nullptr;
  for (const auto& e : host_.Registry().Entries()) {
    if (!dx::SameGuid(e.iid, dx::IID_IXtraScripting)) continue;
    if (classID && !dx::SameGuid(e.classID, *classID)) continue;
    found = &e;
    break;
  }
  if (!found) {
    error_ = "the plug-in registers no script class";
    return;
  }
  if (const DictEntry* text = found->dict->FindEntry("msgTable"))
    msgTable_.assign(text->data.begin(), text->data.end() - (text->data.empty() ? 0 : 1));
  table_ = MethodLines(msgTable_);
  for (const Method& m : table_) methods_.push_back(m.name);
  HRESULT status = 0;
  instance_ = host_.NewInstance(found->classID, &status);
  if (!instance_) {
    error_ = "the create callback failed: " + std::to_string(status);
    return;
  }
  scripting_ = instance_->Get<dx::IXtraScripting>(dx::IID_IXtraScripting);
  if (!scripting_) error_ = "the instance gives no scripting interface";
}

int32_t ScriptSession::Selector(const std::string& method) const {
  for (size_t i = 0; i < methods_.size(); ++i)
    if (dx::SameTextAscii(methods_[i], method)) return static_cast<int32_t>(i);
  return -1;
}

ScriptSession::Result ScriptSession::Call(const std::string& method, const std::vector<std::string>& args) {
  const int32_t selector = Selector(method);
  if (selector < 0) return {E_INVALIDARG, "(no method " + method + ")"};
  return CallSelector(selector, args);
}

ScriptSession::Result ScriptSession::CallSelector(int32_t selector, const std::vector<std::string>& args) {
  if (!scripting_) return {E_FAIL, error_};
  HostValues& values = host_.Values();
  // Item 0 stands for the instance; the host's own value of it is nothing the plug-in reads.
  std::vector<dx::HostValue> hostArgs(args.size() + 1, dx::HostValue{0, 0});
  auto release = [&] {
    for (auto& v : hostArgs) values.ValueRelease(&v);
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string error;
    if (!ParseArgument(values, args[i], &hostArgs[i + 1], &error)) {
      release();
      return {E_INVALIDARG, "malformed literal " + args[i] + ": " + error};
    }
  }
  dx::HostValue value{0, 0};
  Result result{CallValues(selector, hostArgs, &value), ""};
  result.value = PrintLingo(values, value);
  values.ValueRelease(&value);
  release();
  return result;
}

HRESULT ScriptSession::CallValues(int32_t selector, std::vector<dx::HostValue>& args, dx::HostValue* result) {
  if (!scripting_) return E_FAIL;
  dx::ScriptCallRecord call{};
  call.selector = selector;
  call.argCount = static_cast<int32_t>(args.size());
  call.args = args.data();
  const HRESULT status = scripting_->Call(&call);
  *result = call.result;
  return status;
}

}  // namespace host
