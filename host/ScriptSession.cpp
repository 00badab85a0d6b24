#include "ScriptSession.h"

#include <sstream>

#include "DXText.h"
#include "LingoLiterals.h"

namespace host {

namespace {

// The method names of a message table, in selector order: the first word of each line after
// the "xtra" line, behind the "* " or "+ " of global and static handlers.
std::vector<std::string> MethodNames(const std::string& table) {
  std::vector<std::string> names;
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // xtra NAME
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "*" || word == "+") words >> word;
    names.push_back(word);
  }
  return names;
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
  methods_ = MethodNames(msgTable_);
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
  Result result{0, ""};
  for (size_t i = 0; i < args.size(); ++i) {
    std::string error;
    if (!ParseLingo(values, args[i], &hostArgs[i + 1], &error)) {
      hostArgs[i + 1] = dx::HostValue{0, 0};
      values.StringToValue(args[i].c_str(), &hostArgs[i + 1]);
    }
  }
  dx::ScriptCallRecord call{};
  call.selector = selector;
  call.argCount = static_cast<int32_t>(hostArgs.size());
  call.args = hostArgs.data();
  result.status = scripting_->Call(&call);
  result.value = PrintLingo(values, call.result);
  values.ValueRelease(&call.result);
  for (auto& v : hostArgs) values.ValueRelease(&v);
  return result;
}

}  // namespace host
