#include "HostAllocator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {

HostAllocator::~HostAllocator() {
  for (auto& [block, size] : live_) std::free(const_cast<void*>(block));
  for (auto& [block, size] : freed_) std::free(const_cast<void*>(block));
}

void* HostAllocator::Find(const GUID& iid) {
  return dx::SameGuid(iid, IID_IUnknown) ? static_cast<dx::IHostAllocator*>(this) : nullptr;
}

void* __stdcall HostAllocator::Alloc(ULONG size) {
  requests_.push_back(size);
  if (refuseAt_ > 0 && --refuseAt_ == 0) return nullptr;
  void* block = std::malloc(size ? size : 1);
  if (!block) return nullptr;
  std::memset(block, 0xCD, size);  // host memory is not zeroed
  live_[block] = size;
  return block;
}

void __stdcall HostAllocator::Free(void* block) {
  ++frees_;
  if (!block) return;
  auto it = live_.find(block);
  if (it != live_.end()) {
    freeOrder_.push_back(block);
    // Kept (and scribbled) so that a use after free shows and a second free is told apart.
    std::memset(block, 0xDD, it->second);
    freed_[block] = it->second;
    live_.erase(it);
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%s %p", freed_.count(block) ? "double free of" : "free of unknown block",
                block);
  errors_.push_back(text);
}

size_t HostAllocator::LiveBytes() const {
  size_t total = 0;
  for (auto& [block, size] : live_) total += size;
  return total;
}

bool HostAllocator::InsideLive(const void* address) const {
  auto it = live_.upper_bound(address);
  if (it == live_.begin()) return false;
  --it;
  const auto* start = static_cast<const char*>(it->first);
  return static_cast<const char*>(address) < start + it->second;
}

size_t HostAllocator::SizeOf(const void* block) const {
  auto it = live_.find(block);
  return it == live_.end() ? 0 : it->second;
}

}  // namespace host
