// The host's side of the initializer, tool and transition kinds: start and stop notifications,
// a menu tool invoked and asked whether it is enabled, and a transition member with its actor
// (HostTransition runs the transition).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DXComPtr.h"
#include "HostGC.h"
#include "StandInHost.h"
#include "XtraMember.h"

namespace host {

// A start (or stop) notification as the host sends it: to a new instance of the class, which the
// host ends after the call. The notification's status, or the create callback's.
HRESULT NotifyInitializer(StandInHost& host, const GUID& classID, bool start);

// An instance of a tool class, as the host keeps one behind its menu item.
class XtraTool {
 public:
  XtraTool(StandInHost& host, const GUID& classID);
  bool Ready() const { return tool_ != nullptr; }
  const std::string& Error() const { return error_; }
  dx::IXtraTool* Tool() const { return tool_.Get(); }
  HRESULT Invoke() { return tool_ ? tool_->Invoke() : E_FAIL; }
  HRESULT GetEnabled(int32_t* enabled) { return tool_ ? tool_->GetEnabled(enabled) : E_FAIL; }

 private:
  std::string error_;
  std::unique_ptr<Instance> instance_;
  dx::ComPtr<dx::IXtraTool> tool_;
};

// A member of a transition class with the actor it had the host make.
class XtraTransition {
 public:
  XtraTransition(StandInHost& host, const GUID& memberClass);
  bool Ready() const { return actor_ != nullptr; }
  const std::string& Error() const { return error_; }
  XtraMember& Member() { return *member_; }
  dx::IXtraTransitionActor* Actor() const { return actor_.Get(); }
  // Ends the actor (the host's reference goes), as when a transition is cut short.
  void EndActor() { actor_.Reset(); }

 private:
  std::string error_;
  std::unique_ptr<XtraMember> member_;
  dx::ComPtr<dx::IXtraTransitionActor> actor_;
};

}  // namespace host
