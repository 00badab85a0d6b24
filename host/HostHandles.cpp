#include "HostHandles.h"

#include <cstdio>

namespace host {

void* HostHandles::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IHostHandles))
    return static_cast<dx::IHostHandles*>(this);
  return nullptr;
}

void HostHandles::Error(const char* operation, HANDLE h) {
  char text[96];
  std::snprintf(text, sizeof text, "%s of handle %p", operation, h);
  errors_.push_back(text);
}

HostHandles::Block* HostHandles::Live(HANDLE h, const char* operation) {
  auto it = live_.find(h);
  if (it != live_.end()) return &it->second;
  Error(operation, h);
  return nullptr;
}

HANDLE __stdcall HostHandles::AllocHandle(ULONG size) {
  ++allocations_;
  if (refuseAllocAt_ > 0 && --refuseAllocAt_ == 0) return nullptr;
  // Host memory is not zeroed.
  return NewHandle(std::vector<uint8_t>(size, 0xCD));
}

HANDLE HostHandles::NewHandle(const std::vector<uint8_t>& bytes) {
  HANDLE h = reinterpret_cast<HANDLE>(next_);
  next_ += 4;
  live_[h].bytes = bytes;
  return h;
}

void __stdcall HostHandles::FreeHandle(HANDLE h) {
  Block* block = Live(h, "free");
  if (!block) return;
  if (block->locks > 0) Error("free while locked", h);
  live_.erase(h);
}

int32_t __stdcall HostHandles::HandleSize(HANDLE h) {
  const Block* block = Live(h, "size");
  return block ? static_cast<int32_t>(block->bytes.size()) : -1;
}

void* __stdcall HostHandles::LockHandle(HANDLE h) {
  Block* block = Live(h, "lock");
  if (!block) return nullptr;
  if (refuseLockAt_ > 0 && --refuseLockAt_ == 0) return nullptr;
  ++block->locks;
  // An empty block still has an address.
  if (block->bytes.empty()) block->bytes.reserve(1);
  return block->bytes.data();
}

void __stdcall HostHandles::UnlockHandle(HANDLE h) {
  Block* block = Live(h, "unlock");
  if (!block) return;
  if (block->locks == 0) {
    Error("unlock without a lock", h);
    return;
  }
  --block->locks;
}

const std::vector<uint8_t>* HostHandles::Bytes(HANDLE h) const {
  auto it = live_.find(h);
  return it == live_.end() ? nullptr : &it->second.bytes;
}

std::vector<std::string> HostHandles::LeakReport() const {
  std::vector<std::string> report;
  for (const auto& [h, block] : live_) {
    char text[96];
    std::snprintf(text, sizeof text, "host memory handle %p of %u bytes never freed%s", h,
                  static_cast<unsigned>(block.bytes.size()), block.locks ? " (still locked)" : "");
    report.push_back(text);
  }
  report.insert(report.end(), errors_.begin(), errors_.end());
  return report;
}

}  // namespace host
