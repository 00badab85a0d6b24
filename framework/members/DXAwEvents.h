// The authoring event table a member class fills while it gives its class information, and the
// event list text built from it.
#pragma once

#include <string>
#include <vector>

#include "DXComPtr.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXAwEvent final : public DXRefCounted<IDXAwEvent> {
 public:
  TDXAwEvent(std::string name, std::string comment) : Name(std::move(name)), Comment(std::move(comment)) {}
  ComPtr<IDXAwEvent> __stdcall AddArg(const std::string& name, TDXValueKind kind) override;

  std::string Name;
  std::string Comment;
  std::string ArgText;

 protected:
  void* FindInterface(const GUID& iid) override;
};

class TDXAwEvents final : public DXRefCounted<IDXAwEvents> {
 public:
  static ComPtr<IDXAwEvents> New();
  ComPtr<IDXAwEvent> __stdcall AddEvent(const std::string& name, const std::string& comment) override;
  // A line per event in the order added, each ended by a line feed; "" for none.
  std::string __stdcall BuildText() override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  std::vector<ComPtr<TDXAwEvent>> events_;
};

}  // namespace dx
