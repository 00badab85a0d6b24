#include "HostRegistry.h"

#include <algorithm>
#include <cstring>

namespace host {

void* HostDict::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaDict)) return static_cast<dx::IMoaDict*>(this);
  return nullptr;
}

const DictEntry* HostDict::FindEntry(const std::string& key) const {
  for (const auto& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}

HRESULT __stdcall HostDict::Put(int32_t type, const void* data, int32_t size, const char* key) {
  if (!key) return E_INVALIDARG;
  if (gate_)
    if (HRESULT status = gate_()) return status;
  if (!data) return E_INVALIDARG;  // the plug-in passes even an empty text as a pointer
  DictEntry entry{key, type, size, {}};
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (type == dx::dtString) {
    const size_t n = size > 0 ? static_cast<size_t>(size) : std::strlen(static_cast<const char*>(data)) + 1;
    entry.data.assign(bytes, bytes + n);
  } else if (type == dx::dtBoolean) {
    // A Boolean is passed as a 32-bit value whatever the size says.
    entry.data.assign(bytes, bytes + sizeof(int32_t));
  } else if (type == dx::dtInteger) {
    entry.data.assign(bytes, bytes + sizeof(int32_t));
  } else {
    entry.data.assign(bytes, bytes + (size > 0 ? size : 0));
  }
  for (auto& e : entries_) {
    if (e.key == entry.key) {
      e = std::move(entry);
      return S_OK;
    }
  }
  entries_.push_back(std::move(entry));
  return S_OK;
}

HRESULT __stdcall HostDict::Get(int32_t type, void* data, int32_t size, const char* key) {
  if (!key) return E_INVALIDARG;
  const DictEntry* e = FindEntry(key);
  if (!e || e->type != type) return E_FAIL;
  if (!data || size <= 0) return E_INVALIDARG;
  std::memcpy(data, e->data.data(), std::min(static_cast<size_t>(size), e->data.size()));
  return S_OK;
}

HRESULT __stdcall HostDict::GetInfo(const char* key, int32_t* outType, int32_t* outSize) {
  if (!key) return E_INVALIDARG;
  const DictEntry* e = FindEntry(key);
  if (!e) return E_FAIL;
  if (outType) *outType = e->type;
  if (outSize) *outSize = static_cast<int32_t>(e->data.size());
  return S_OK;
}

HostRegistryCache::~HostRegistryCache() { Clear(); }

void HostRegistryCache::Clear() {
  for (auto& e : entries_) e.dict->Release();
  entries_.clear();
}

void* HostRegistryCache::Find(const GUID& iid) {
  return dx::SameGuid(iid, IID_IUnknown) ? static_cast<dx::IHostRegistryCache*>(this) : nullptr;
}

void HostRegistryCache::FailWriteAt(int k, HRESULT status) {
  failAt_ = k;
  failStatus_ = status;
}

HRESULT HostRegistryCache::NextWrite() {
  if (failAt_ > 0 && --failAt_ == 0) return failStatus_;
  return S_OK;
}

HRESULT __stdcall HostRegistryCache::EnumerateEntries(dx::RegistryEnumCallback proc, ULONG_PTR refValue) {
  if (!proc) return E_INVALIDARG;
  for (auto& e : entries_)
    if (proc(e.dict, &e.classID, &e.iid, refValue) != 0) break;
  return S_OK;
}

HRESULT __stdcall HostRegistryCache::AddEntry(dx::IMoaDict*, const GUID* classID, const GUID* iid,
                                              dx::IMoaDict** outEntry) {
  if (!classID || !iid || !outEntry) return E_INVALIDARG;
  *outEntry = nullptr;
  if (HRESULT status = NextWrite()) return status;
  auto* dict = new HostDict;
  dict->AddRef();
  dict->SetPutGate([this] { return NextWrite(); });
  entries_.push_back({*classID, *iid, dict});
  dict->AddRef();
  *outEntry = dict;
  return S_OK;
}

}  // namespace host
