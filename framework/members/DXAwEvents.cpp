/*
 * Gathers authoring events and their arguments, and turns them into text when BuildText is called.
 */
#include "DXAwEvents.h"

#include "DXMemberText.h"

namespace dx {

void* TDXAwEvent::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXAwEvent*>(this) : nullptr;
}

// Arguments gather in ArgText in call order. The event returns itself, so calls can be chained.
ComPtr<IDXAwEvent> __stdcall TDXAwEvent::AddArg(const std::string& name, TDXValueKind kind) {
  AppendArgument(ArgText, name, kind, false);
  return ComPtr<IDXAwEvent>(this);
}

ComPtr<IDXAwEvents> TDXAwEvents::New() { return ComPtr<IDXAwEvents>(new TDXAwEvents); }

void* TDXAwEvents::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXAwEvents*>(this) : nullptr;
}

ComPtr<IDXAwEvent> __stdcall TDXAwEvents::AddEvent(const std::string& name, const std::string& comment) {
  ComPtr<TDXAwEvent> event(new TDXAwEvent(name, comment));
  // The table keeps its own reference, so arguments added later through the returned event still
  // reach BuildText.
  events_.push_back(event);
  return ComPtr<IDXAwEvent>(event.Get());
}

std::string __stdcall TDXAwEvents::BuildText() {
  std::string text;
  for (const auto& e : events_) text += EventLine(e->Name, e->ArgText, e->Comment);
  return text;
}

}  // namespace dx
