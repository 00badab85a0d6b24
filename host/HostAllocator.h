// The host's allocator, with a log that tells leaks, double frees and frees of unknown blocks.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

class HostAllocator final : public HostObject<dx::IHostAllocator> {
 public:
  ~HostAllocator() override;

  void* __stdcall Alloc(ULONG size) override;
  void __stdcall Free(void* block) override;

  // The k-th allocation from now (1: the next one) is refused.
  void RefuseAt(int k) { refuseAt_ = k; }

  size_t LiveBlocks() const { return live_.size(); }
  size_t LiveBytes() const;
  size_t SizeOf(const void* block) const;  // 0 when not live
  bool IsLive(const void* block) const { return live_.count(block) != 0; }
  // True when address lies inside a block that is still live.
  bool InsideLive(const void* address) const;
  // The blocks freed, in order.
  const std::vector<const void*>& FreeOrder() const { return freeOrder_; }
  const std::vector<ULONG>& Requests() const { return requests_; }
  int FreeCount() const { return frees_; }
  // Double frees and frees of blocks the allocator never gave, in the order they happened.
  const std::vector<std::string>& Errors() const { return errors_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  std::map<const void*, size_t> live_;
  std::map<const void*, size_t> freed_;  // freed blocks keep their memory so a second free is told
  std::vector<ULONG> requests_;
  std::vector<const void*> freeOrder_;
  std::vector<std::string> errors_;
  int frees_ = 0;
  int refuseAt_ = 0;
};

}  // namespace host
