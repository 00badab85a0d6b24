// The host's registry cache: per plug-in, entries identified by (class ID, interface ID), each
// with a dictionary of typed values under string keys.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

struct DictEntry {
  std::string key;
  int32_t type;
  int32_t size;  // as the plug-in passed it
  std::vector<uint8_t> data;
};

class HostDict final : public HostObject<dx::IMoaDict> {
 public:
  // Called before every put with its 1-based number; a non-zero result refuses the put.
  using PutGate = std::function<HRESULT()>;
  void SetPutGate(PutGate gate) { gate_ = std::move(gate); }

  HRESULT __stdcall Put(int32_t type, const void* data, int32_t size, const char* key) override;
  HRESULT __stdcall Get(int32_t type, void* data, int32_t size, const char* key) override;
  HRESULT __stdcall GetInfo(const char* key, int32_t* outType, int32_t* outSize) override;

  // Entries in the order they were first written.
  const std::vector<DictEntry>& Entries() const { return entries_; }
  const DictEntry* FindEntry(const std::string& key) const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  std::vector<DictEntry> entries_;
  PutGate gate_;
};

struct RegistryEntry {
  GUID classID;
  GUID iid;
  HostDict* dict;  // the cache holds one reference
};

class HostRegistryCache final : public HostObject<dx::IHostRegistryCache> {
 public:
  ~HostRegistryCache() override;

  HRESULT __stdcall EnumerateEntries(dx::RegistryEnumCallback proc, ULONG_PTR refValue) override;
  HRESULT __stdcall AddEntry(dx::IMoaDict* xtraDict, const GUID* classID, const GUID* iid,
                             dx::IMoaDict** outEntry) override;

  // The k-th write from now (an add or a put, 1: the next one) fails with status.
  void FailWriteAt(int k, HRESULT status);
  const std::vector<RegistryEntry>& Entries() const { return entries_; }
  void Clear();

 protected:
  void* Find(const GUID& iid) override;

 private:
  HRESULT NextWrite();

  std::vector<RegistryEntry> entries_;
  int failAt_ = 0;
  HRESULT failStatus_ = 0;
};

}  // namespace host
