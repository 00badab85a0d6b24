#include "HostStream.h"

#include <algorithm>
#include <cstring>

namespace host {

void* HostStream::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaStream)) return static_cast<dx::IMoaStream*>(this);
  return nullptr;
}

HRESULT __stdcall HostStream::Open(int32_t mode, int32_t reserved) {
  opens_.emplace_back(mode, reserved);
  if (refuseOpen_ || (mode != dx::smRead && mode != dx::smWrite)) return E_FAIL;
  mode_ = mode;
  position_ = 0;
  if (mode == dx::smWrite) data_.clear();
  return S_OK;
}

bool HostStream::Admit(char op, int32_t mode, const void* buffer, int32_t count, int32_t* outCount, size_t* moved) {
  calls_.push_back({op, count});
  ++transfers_;
  *moved = 0;
  if (outCount) {
    askedForCount_ = true;
    *outCount = 0;
  }
  if (mode_ != mode || count < 0 || (count > 0 && !buffer)) return false;
  if (refuseFrom_ > 0 && transfers_ >= refuseFrom_) return false;
  const size_t end = mode == dx::smRead ? std::min(data_.size(), limit_) : limit_;
  const size_t room = end > position_ ? end - position_ : 0;
  *moved = std::min(room, static_cast<size_t>(count));
  return *moved == static_cast<size_t>(count);
}

HRESULT __stdcall HostStream::Read(void* buffer, int32_t count, int32_t* outCount) {
  size_t moved = 0;
  const bool all = Admit('r', dx::smRead, buffer, count, outCount, &moved);
  if (moved > 0) std::memcpy(buffer, data_.data() + position_, moved);
  position_ += moved;
  if (outCount) *outCount = static_cast<int32_t>(moved);
  return all ? S_OK : E_FAIL;
}

HRESULT __stdcall HostStream::Write(const void* buffer, int32_t count, int32_t* outCount) {
  size_t moved = 0;
  const bool all = Admit('w', dx::smWrite, buffer, count, outCount, &moved);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (moved > 0) data_.insert(data_.end(), bytes, bytes + moved);  // a write-mode stream only grows
  position_ += moved;
  if (outCount) *outCount = static_cast<int32_t>(moved);
  return all ? S_OK : E_FAIL;
}

}  // namespace host
