/*
 * Wraps initializers, tools and transitions, each built on an instance the host makes. The two
 * constructors do not throw on a refusal but leave a reason in error_, while NotifyInitializer
 * returns the status.
 */
#include "XtraKinds.h"

#include <cstdio>

namespace host {

namespace {

std::string StatusText(HRESULT status) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(status));
  return text;
}

}  // namespace

// The instance lives for this one notice: start and stop each get a fresh one, and the notice
// interface is released before the instance ends.
HRESULT NotifyInitializer(StandInHost& host, const GUID& classID, bool start) {
  HRESULT status = 0;
  const std::unique_ptr<Instance> instance = host.NewInstance(classID, &status);
  if (!instance) return status;
  if (start) {
    const auto notice = instance->Get<dx::IXtraInitStart>(dx::IID_IXtraInitStart);
    return notice ? notice->Start() : dx::dxrNoInterface;
  }
  const auto notice = instance->Get<dx::IXtraInitStop>(dx::IID_IXtraInitStop);
  return notice ? notice->Stop() : dx::dxrNoInterface;
}

XtraTool::XtraTool(StandInHost& host, const GUID& classID) {
  HRESULT status = 0;
  instance_ = host.NewInstance(classID, &status);
  if (!instance_) {
    error_ = "the create callback failed: " + StatusText(status);
    return;
  }
  tool_ = instance_->Get<dx::IXtraTool>(dx::IID_IXtraTool);
  if (!tool_) error_ = "the instance gives no tool interface";
}

XtraTransition::XtraTransition(StandInHost& host, const GUID& memberClass)
    : member_(std::make_unique<XtraMember>(host, memberClass)) {
  if (!member_->Ready()) {
    error_ = member_->Error();
    return;
  }
  void* actor = nullptr;
  // Any status but 0 counts as failure here, positive ones included.
  if (HRESULT status = member_->Asset()->NewXActor(&actor)) {
    error_ = "the member made no actor: " + StatusText(status);
    return;
  }
  // The actor's reference is the host's; it answers the transition interface.
  const auto made = dx::ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(actor));
  // The query takes a reference of its own, so actor_ stays valid after made releases the first
  // one on return.
  actor_ = dx::QueryAs<dx::IXtraTransitionActor>(made.Get(), dx::IID_IXtraTransitionActor);
  if (!actor_) error_ = "the actor gives no transition interface";
}

}  // namespace host
