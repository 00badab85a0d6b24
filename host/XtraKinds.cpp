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

std::vector<dx::TransitionProgress> ProgressSequence(int32_t steps) {
  std::vector<dx::TransitionProgress> sequence;
  for (int32_t step = 1; step <= steps; ++step)
    sequence.push_back({step, steps, 0, static_cast<int32_t>(100LL * step / steps)});
  return sequence;
}

HRESULT TransitionRun::Status() const {
  if (begin) return begin;
  for (HRESULT s : continues)
    if (s) return s;
  return finish;
}

XtraTransition::XtraTransition(StandInHost& host, const GUID& memberClass)
    : member_(std::make_unique<XtraMember>(host, memberClass)) {
  if (!member_->Ready()) {
    error_ = member_->Error();
    return;
  }
  void* actor = nullptr;
  if (HRESULT status = member_->Asset()->NewXActor(&actor)) {
    error_ = "the member made no actor: " + StatusText(status);
    return;
  }
  // The actor's reference is the host's; it answers the transition interface.
  const auto made = dx::ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(actor));
  actor_ = dx::QueryAs<dx::IXtraTransitionActor>(made.Get(), dx::IID_IXtraTransitionActor);
  if (!actor_) error_ = "the actor gives no transition interface";
}

TransitionRun XtraTransition::Run(HostBitmap& stage, HostBitmap& incoming, const dx::HostRect& rect,
                                  const std::vector<dx::TransitionProgress>& progress,
                                  const std::function<void(int, int32_t)>& afterStep) {
  TransitionRun run;
  if (!actor_) {
    run.begin = E_FAIL;
    return run;
  }
  const dx::ComPtr<HostGC> dest(new HostGC(stage.DC(), nullptr));
  const dx::ComPtr<HostGC> source(new HostGC(incoming.DC(), nullptr));
  run.begin = actor_->Begin(dest.Get(), 0, &rect, 0);
  if (run.begin) return run;
  for (const dx::TransitionProgress& p : progress) {
    int32_t done = 0;
    run.continues.push_back(actor_->Continue(dest.Get(), source.Get(), &rect, &p, &done));
    run.done.push_back(done);
    if (afterStep) afterStep(static_cast<int>(run.done.size()), done);
    if (done) break;
  }
  run.finish = actor_->Finish(dest.Get(), source.Get(), &rect, 0);
  return run;
}

}  // namespace host
