// Reference counting for the stand-in host's own service objects. The host keeps one reference
// on each service for its whole life, so a count above 1 at the end is a reference the plug-in
// did not give back.
#pragma once

#include <windows.h>

#include "DXInt.h"

namespace host {

template <class... Interfaces>
class HostObject : public Interfaces... {
 public:
  HostObject() = default;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;
  virtual ~HostObject() = default;

  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = Find(iid);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG __stdcall AddRef() override { return static_cast<ULONG>(++refs_); }
  ULONG __stdcall Release() override {
    const long n = --refs_;
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }
  long RefCount() const { return refs_; }

 protected:
  // The interface for iid; the default answers IUnknown with the first interface.
  virtual void* Find(const GUID& iid) = 0;

 private:
  long refs_ = 0;
};

}  // namespace host
