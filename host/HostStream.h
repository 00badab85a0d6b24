// A host stream over memory, as the host hands one to a member for each transfer of its stored
// data. It can be told to refuse, or to hold fewer bytes than asked for, and it logs every call.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "HostObject.h"

namespace host {

class HostStream final : public HostObject<dx::IMoaStream> {
 public:
  HostStream() = default;
  // Stored data to be read back.
  explicit HostStream(std::vector<uint8_t> data) : data_(std::move(data)) {}

  // Mode 0 reads from the start, mode 2 writes anew; reads and writes need the matching mode.
  HRESULT __stdcall Open(int32_t mode, int32_t reserved) override;
  // Reading past the end moves the bytes that are left, then fails.
  HRESULT __stdcall Read(void* buffer, int32_t count, int32_t* outCount) override;
  // Writing past the limit moves the bytes that fit, then fails.
  HRESULT __stdcall Write(const void* buffer, int32_t count, int32_t* outCount) override;

  // From the call-th read or write on (counted from 1), every read and write fails.
  void RefuseFrom(int call) { refuseFrom_ = call; }
  void RefuseOpen() { refuseOpen_ = true; }
  // The stream holds at most this many bytes, for reading and writing.
  void Limit(size_t bytes) { limit_ = bytes; }

  const std::vector<uint8_t>& Data() const { return data_; }

  // Reads and writes in order: 'r' or 'w' and the count asked for.
  struct Call {
    char op;
    int32_t count;
    bool operator==(const Call& o) const { return op == o.op && count == o.count; }
  };
  const std::vector<Call>& Calls() const { return calls_; }
  // Whether any read or write asked how many bytes it moved.
  bool AskedForCount() const { return askedForCount_; }
  // Each open's mode and second argument.
  const std::vector<std::pair<int32_t, int32_t>>& Opens() const { return opens_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  // Logs the call and gives how many bytes it may move in the mode; false when it may not move
  // all it asked for.
  bool Admit(char op, int32_t mode, const void* buffer, int32_t count, int32_t* outCount, size_t* moved);

  std::vector<uint8_t> data_;
  std::vector<Call> calls_;
  std::vector<std::pair<int32_t, int32_t>> opens_;
  bool askedForCount_ = false;
  int32_t mode_ = -1;  // not open
  size_t position_ = 0;
  size_t limit_ = SIZE_MAX;
  int transfers_ = 0;
  int refuseFrom_ = 0;
  bool refuseOpen_ = false;
};

}  // namespace host
