// The host's relocatable memory handles, with a log that tells handles never freed, freed twice,
// unknown to the host, or left locked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

class HostHandles final : public HostObject<dx::IHostHandles> {
 public:
  HANDLE __stdcall AllocHandle(ULONG size) override;
  HRESULT __stdcall Reserved5() override { return E_NOTIMPL; }
  void __stdcall FreeHandle(HANDLE h) override;
  int32_t __stdcall HandleSize(HANDLE h) override;
  HRESULT __stdcall Reserved8() override { return E_NOTIMPL; }
  void* __stdcall LockHandle(HANDLE h) override;
  void __stdcall UnlockHandle(HANDLE h) override;

  // A handle holding a copy of bytes, for what the host hands out.
  HANDLE NewHandle(const std::vector<uint8_t>& bytes);
  // The bytes of a live handle; null for any other.
  const std::vector<uint8_t>* Bytes(HANDLE h) const;

  // The k-th allocation from now (1: the next one) is refused; so is the k-th lock.
  void RefuseAllocAt(int k) { refuseAllocAt_ = k; }
  void RefuseLockAt(int k) { refuseLockAt_ = k; }

  size_t LiveHandles() const { return live_.size(); }
  int Allocations() const { return allocations_; }
  // Frees of handles that are not live, unlocks without a lock, frees while locked.
  const std::vector<std::string>& Errors() const { return errors_; }
  // Live handles and handles still locked, then the errors.
  std::vector<std::string> LeakReport() const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  struct Block {
    std::vector<uint8_t> bytes;
    int locks = 0;
  };
  Block* Live(HANDLE h, const char* operation);
  void Error(const char* operation, HANDLE h);

  std::map<HANDLE, Block> live_;
  uintptr_t next_ = 0x4D480000;  // never reused, so a stale handle is told apart from a live one
  int allocations_ = 0;
  int refuseAllocAt_ = 0;
  int refuseLockAt_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace host
