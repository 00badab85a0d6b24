#include "DXClass.h"

#include <cstring>

#include "DXArgList.h"
#include "DXClassTable.h"
#include "DXDictionary.h"
#include "DXGuard.h"
#include "DXMovie.h"
#include "DXPublishedSymbols.h"
#include "DXText.h"
#include "DXSymbolManager.h"
#include "DXValue.h"

namespace dx {

TDXClass::TDXClass()
    : class_(DXState().creatingClass), record_(DXState().creatingRecord), memory_(this),
      value_(TDXValue::New()) {
  valueObject_ = TDXValue::From(value_.Get());
}

TDXClass::~TDXClass() = default;

TDXClass* CreateXtraObject(TDXClassRef cls, HostInstanceRecord* record) {
  DXProcessState& s = DXState();
  IHostAllocator* allocator = record->Allocator;
  if (!allocator || !cls->construct) return nullptr;
  void* memory = allocator->Alloc(static_cast<ULONG>(cls->instanceSize));
  if (!memory) return nullptr;
  std::memset(memory, 0, cls->instanceSize);
  ++s.liveInstanceCount;
  TDXClass* object = nullptr;
  try {
    DXScopedValue<TDXClassRef> creating(s.creatingClass, cls);
    object = cls->construct(memory);
  } catch (...) {
    allocator->Free(memory);
    --s.liveInstanceCount;
    throw;
  }
  object->memory_ = memory;
  --object->refs_;  // the construction hold; the record's reference follows
  return object;
}

void TDXClass::Destroy() {
  HostInstanceRecord* record = record_;
  void* memory = memory_;
  ending_ = true;  // calls that arrive while the destructors run find the object closed
  this->~TDXClass();
  if (record && record->Allocator) record->Allocator->Free(memory);
  --DXState().liveInstanceCount;
}

void TDXClass::EndNow(HostInstanceRecord* recordToFree) {
  Destroy();
  if (recordToFree && recordToFree->Allocator) recordToFree->Allocator->Free(recordToFree);
}

void TDXClass::EndWhenIdle(HostInstanceRecord* recordToFree) {
  if (activeCalls_ == 0) {
    EndNow(recordToFree);
    return;
  }
  endDeferred_ = true;
  if (recordToFree) deferredRecord_ = recordToFree;
}

namespace {

// The object's values are all made by TDXValue::New.
TDXValue* OwnObject(IDXValue* value) { return static_cast<TDXValue*>(value); }

}  // namespace

// A call inside a call asks for the object's value: the outer call's waits until this one
// returns. Without memory for a scratch value the call shares the outer one, as it did before.
void DXCallScope::TakeValue() noexcept {
  object_->pendingValueScope_ = nullptr;
  try {
    ComPtr<IDXValue> fresh = object_->spareValue_ ? std::move(object_->spareValue_) : TDXValue::New();
    outerValue_ = std::exchange(object_->value_, std::move(fresh));
    object_->valueObject_ = OwnObject(object_->value_.Get());
  } catch (...) {
    outerValue_.Reset();
  }
}

void DXCallScope::Unnest() {
  ComPtr<IDXValue> scratch = std::exchange(object_->value_, std::move(outerValue_));
  TDXValue* scratchObject = std::exchange(object_->valueObject_, OwnObject(object_->value_.Get()));
  // Kept for the next nested call only while nobody else holds it.
  if (scratchObject->HeldOnce()) {
    scratchObject->Clear();
    object_->spareValue_ = std::move(scratch);
  }
}

void DXCallScope::EndDeferred() {
  object_->endDeferred_ = false;
  // A reference taken back while the call ran keeps the object.
  if (object_->refs_ == 0) object_->EndNow(std::exchange(object_->deferredRecord_, nullptr));
}

void* TDXClass::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IInterface)) return static_cast<IUnknown*>(&basic_);
  if (SameGuid(iid, IID_IClassFactoryDX)) return static_cast<IClassFactory*>(&factory_);
  return nullptr;
}

HRESULT TDXClass::HostQueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  void* found = FindInterface(iid);
  *out = found;
  if (!found) return E_NOINTERFACE;
  ++refs_;
  return S_OK;
}

ULONG TDXClass::HostAddRef() { return static_cast<ULONG>(++refs_); }

ULONG TDXClass::BasicRelease() {
  const long n = --refs_;
  if (n == 0) EndWhenIdle(nullptr);
  return static_cast<ULONG>(n);
}

ULONG TDXClass::HostRelease() {
  HostInstanceRecord* record = record_;
  const long n = refs_;
  if (record) record->RefCount = n - 1;
  // The host's last reference besides the record's: the record goes with the object, but only
  // while the record still holds this object (after the destroy callback it is the host's).
  const bool endsRecord = n == 2 && record && record->XtraObject == &basic_;
  if (endsRecord) {
    record->XtraObject = nullptr;
    --refs_;
  }
  const long remaining = --refs_;
  if (remaining == 0) EndWhenIdle(endsRecord ? record : nullptr);
  return static_cast<ULONG>(remaining);
}

HRESULT TDXClass::GetNoOptions(int32_t* out) {
  if (out) *out = 0;
  return dxrOK;
}

HRESULT __stdcall TDXClass::Factory::CreateInstance(IUnknown*, REFIID, void** out) {
  // The host never makes objects through the factory.
  if (out) *out = nullptr;
  return dxrUnknownClass;
}

HRESULT __stdcall TDXClass::Factory::LockServer(BOOL) { return dxrOK; }

const DXPublishedMethod* TDXClass::FindPublished(const std::string& name) const {
  return DXFindPublishedByName(class_, name);
}

bool TDXClass::FindPublishes() const {
  publishes_ = DXPublishesAny(class_) ? 1 : 0;
  return publishes_ != 0;
}

ComPtr<IHostCallback> TDXClass::HostCallback() const {
  return ComPtr<IHostCallback>(record_ ? record_->Callback : nullptr);
}

ComPtr<IMoaMmValue> TDXClass::GetValueInterface() const {
  return QueryAs<IMoaMmValue>(HostCallback().Get(), IID_IMoaMmValue);
}

IMoaMmValue* TDXClass::AskValueService() const {
  valueService_ = GetValueInterface();
  return valueService_.Get();
}

uint32_t TDXClass::ColorToRGB(int32_t color) const {
  if (color < 256) return PaletteToRGB(color);
  return static_cast<uint32_t>(color) & 0xFFFFFF;
}

uint32_t TDXClass::PaletteToRGB(int32_t index) const {
  uint8_t rgb[3] = {0, 0, 0};
  if (auto utilities = QueryAs<IHostUtilities>(HostCallback().Get(), IID_IHostUtilities))
    utilities->PaletteIndexToColor(index, rgb);
  return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}

ComPtr<IDXDictionary> TDXClass::GetRegistryDictionary() {
  if (!registryDictionary_)
    registryDictionary_ = FindRegistryDictionary(record_ ? record_->Callback : nullptr,
                                                 DXState().registrationClassID, IID_IXtraRegister);
  return registryDictionary_;
}

HWND TDXClass::GetHostWindow() const {
  HWND stage = nullptr, host = nullptr;
  if (auto utilities = QueryAs<IHostUtilities2>(HostCallback().Get(), IID_IHostUtilities2))
    utilities->GetWindows(&stage, &host);
  return host;
}

void TDXClass::EnterContext() {
  if (auto utilities = QueryAs<IHostUtilities2>(HostCallback().Get(), IID_IHostUtilities2))
    utilities->EnterContext(&contextState_);
}

void TDXClass::LeaveContext() {
  if (auto utilities = QueryAs<IHostUtilities2>(HostCallback().Get(), IID_IHostUtilities2))
    utilities->LeaveContext(contextState_);
  contextState_ = 0;
}

void TDXClass::PrintMessage(const std::string& text) const {
  if (auto utilities = QueryAs<IHostUtilities>(HostCallback().Get(), IID_IHostUtilities))
    utilities->PrintMessage(text.c_str());
}

ComPtr<IDXValue> TDXClass::NewValue() const { return TDXValue::New(); }

ComPtr<IDXArgList> TDXClass::NewArgList() const { return TDXArgList::New(); }

void* TDXClass::HostAlloc(ULONG size) const {
  return record_ && record_->Allocator ? record_->Allocator->Alloc(size) : nullptr;
}

void TDXClass::HostFree(void* block) const {
  if (record_ && record_->Allocator) record_->Allocator->Free(block);
}

ComPtr<IDXSymbolManager> TDXClass::GetSymbolManager() const {
  return TDXSymbolManager::New(GetValueInterface().Get());
}

ComPtr<IDXMovie> TDXClass::GetMovie() {
  movieCache_.Reset();
  auto player = QueryAs<IHostPlayer>(HostCallback().Get(), IID_IHostPlayer);
  if (!player) return nullptr;
  ComPtr<IMoaDrMovie> movie;
  player->GetActiveMovie(movie.Out());
  // A host between movies has none to give.
  if (!movie) return nullptr;
  movieCache_ = TDXMovie::New(this, movie.Get());
  return movieCache_;
}

}  // namespace dx
