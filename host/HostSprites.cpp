#include "HostSprites.h"

#include "DXText.h"
#include "LingoLiterals.h"

namespace host {
namespace {

std::string Folded(std::string name) {
  for (char& c : name) c = dx::UpperAscii(c);
  return name;
}

}  // namespace

void HandlerRecorder::SetResult(const std::string& handler, const std::string& lingo) {
  results_[Folded(handler)] = lingo;
}

void HandlerRecorder::SetAction(const std::string& handler, std::function<void()> action) {
  actions_[Folded(handler)] = std::move(action);
}

std::string HandlerRecorder::Line(const Call& call) {
  std::string line = call.handler + "(";
  for (size_t i = 0; i < call.args.size(); ++i) line += (i ? ", " : "") + call.args[i];
  return line + ")";
}

void HandlerRecorder::Record(const std::string& road, int32_t handler, int32_t argCount, const dx::HostValue* args,
                             dx::HostValue* result) {
  Call call{road, values_.SymbolName(handler), {}};
  for (int32_t i = 0; args && i < argCount; ++i) call.args.push_back(PrintLingo(values_, args[i]));
  calls_.push_back(call);
  const auto action = actions_.find(Folded(call.handler));
  if (action != actions_.end() && action->second) {
    // A copy: the action may set another in its place.
    const std::function<void()> run = action->second;
    run();
  }
  if (!result) return;
  const auto set = results_.find(Folded(call.handler));
  if (set == results_.end() || set->second.empty()) return;
  std::string error;
  ParseLingo(values_, set->second, result, &error);
}

void* HostSpriteCallback::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaMmSpriteCallback))
    return static_cast<dx::IMoaMmSpriteCallback*>(this);
  if (road_ != SpriteRoad::None && dx::SameGuid(iid, dx::IID_IMoaDrSpriteCallback))
    return static_cast<dx::IMoaDrSpriteCallback*>(this);
  if (road_ == SpriteRoad::Authoring && dx::SameGuid(iid, dx::IID_IMoaAwSpriteCallback))
    return static_cast<dx::IMoaAwSpriteCallback*>(this);
  return nullptr;
}

HRESULT __stdcall HostSpriteCallback::GetSpriteRef(int32_t* out) {
  if (!out) return E_POINTER;
  *out = channel_;
  return S_OK;
}

HRESULT __stdcall HostSpriteCallback::CallHandler(int32_t handler, int32_t argCount, dx::HostValue* args,
                                                  dx::HostValue* result, int32_t* outHandled) {
  recorder_.Record("call", handler, argCount, args, result);
  if (outHandled) *outHandled = -1;
  return S_OK;
}

HRESULT __stdcall HostSpriteCallback::SendMessage(int32_t handler, int32_t argCount, dx::HostValue* args) {
  if (argCount > 0 && !args) return E_INVALIDARG;
  recorder_.Record("send", handler, argCount, args, nullptr);
  return S_OK;
}

}  // namespace host
