/*
 * Plays the host for one plug-in library at a time: it resolves the exports, makes instances
 * through the class form's callbacks and answers the plug-in's requests for services. An instance
 * starts with a record from the host's allocator, which the create callback fills with an object
 * and the destroy callback lets go. The allocator is the shared authority on what is still alive,
 * since either side may free a record. Load comes before anything that calls an export, and
 * instances have to end before Unload. LeakReport then compares reference counts with what the
 * host itself holds.
 */
#include "StandInHost.h"

#include <cstdio>
#include <cstring>

#include "DXText.h"
#include "LingoLiterals.h"

namespace host {

// The instance's way to the host: services by QueryInterface, instances for actors, the cache.
class HostCallback final : public HostObject<dx::IHostCallback> {
 public:
  explicit HostCallback(StandInHost& host) : host_(host) {}

  // The withheld list is consulted before any lookup, so a withheld service looks to the plug-in
  // just like one the host never had. What the named services do not cover is left to the movie
  // services.
  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!host_.Offers(iid)) return E_NOINTERFACE;
    IUnknown* service = nullptr;
    // Comparing IIDs is not enough: the pointer stored must be that of the interface asked for.
    // The casts pick the right base of values_ and utilities_, as a service with several
    // interfaces has a different address for each.
    if (dx::SameGuid(iid, IID_IUnknown)) service = this;
    else if (dx::SameGuid(iid, dx::IID_IMoaMmValue)) service = static_cast<dx::IMoaMmValue*>(host_.values_);
    else if (dx::SameGuid(iid, dx::IID_IHostAppInfo)) service = host_.appInfo_;
    else if (dx::SameGuid(iid, dx::IID_IHostUtilities)) service = static_cast<dx::IHostUtilities*>(host_.utilities_);
    else if (dx::SameGuid(iid, dx::IID_IHostUtilities2)) service = static_cast<dx::IHostUtilities2*>(host_.utilities_);
    else service = host_.movies_->Service(iid);
    if (!service) return E_NOINTERFACE;
    service->AddRef();
    *out = service;
    return S_OK;
  }

  HRESULT __stdcall CreateInstance(const GUID* classID, const GUID* iid, void** out) override {
    if (!classID || !iid || !out) return E_INVALIDARG;
    *out = nullptr;
    HRESULT status = 0;
    auto instance = host_.NewInstance(*classID, &status);
    if (!instance) return status;
    status = instance->GetInterface(*iid, out);
    // The host keeps the instance even when GetInterface failed; its record's reference is dropped
    // in Unload.
    host_.actors_.push_back(std::move(instance));
    return status;
  }

  HRESULT __stdcall GetRegistryCache(dx::IHostRegistryCache** out) override {
    if (!out) return E_POINTER;
    host_.registry_->AddRef();
    *out = host_.registry_;
    return S_OK;
  }

 protected:
  void* Find(const GUID&) override { return nullptr; }

 private:
  StandInHost& host_;
};

Instance::Instance(StandInHost& host, const GUID& classID) : host_(host), classID_(classID) {}

Instance::~Instance() {
  if (!RecordLive()) return;
  // The host ends what it still holds: the record's reference, then the record, but only once
  // the object has gone; while an interface still holds it, its last release writes into the
  // record, which the host then frees at the end.
  IUnknown* object = record_->XtraObject;
  // destroyed_ prevents a second destroy callback after an explicit Destroy. The object pointer
  // was read beforehand because this call may free the record, which is also why RecordLive is
  // asked again below.
  if (!destroyed_ && destroy_) destroy_(record_);
  if (!RecordLive()) return;
  // An object inside a live block still has a holder, so the record is parked for FreeEndedRecords
  // instead of being freed under it.
  if (object && host_.allocator_->InsideLive(object))
    host_.heldRecords_.emplace_back(record_, object);
  else
    host_.allocator_->Free(record_);
}

// record_ is not cleared when the plug-in frees the record, so a non-null pointer alone proves
// nothing and the allocator has to be asked.
bool Instance::RecordLive() const { return record_ && host_.allocator_->IsLive(record_); }

HRESULT Instance::Create() {
  ULONG size = 0;
  if (HRESULT status = host_.ClassForm(classID_, &size, &create_, &destroy_)) return status;
  // The plug-in chooses the size and may ask for more than the host's part. Anything below that
  // part, such as 27 bytes for the 28-byte record, would make the writes below run past the block.
  if (size < sizeof(dx::HostInstanceRecord)) return dx::dxrOutOfMemory;
  record_ = static_cast<dx::HostInstanceRecord*>(host_.allocator_->Alloc(size));
  if (!record_) return dx::dxrOutOfMemory;
  // Exactly eight characters are copied, without a terminating zero.
  std::memcpy(record_->host, "HOSTDATA", 8);
  // The callback and allocator go in as plain pointers without AddRef, so the record itself never
  // shows up as a held service in LeakReport.
  record_->Callback = host_.callback_;
  record_->Allocator = host_.allocator_;
  record_->ClassID = &classID_;
  record_->RefCount = 0;
  record_->XtraObject = nullptr;
  return create_(record_);
}

HRESULT Instance::GetInterface(const GUID& iid, void** out) { return host_.GetInterface(record_, iid, out); }

HRESULT Instance::Destroy() {
  // Set whatever the callback answers, so the destructor does not drop the record's reference
  // twice.
  destroyed_ = true;
  return destroy_ ? destroy_(record_) : E_FAIL;
}

StandInHost::StandInHost()
    : allocator_(new HostAllocator), appInfo_(new HostAppInfo), utilities_(new HostUtilities),
      values_(new HostValues), registry_(new HostRegistryCache), xtraDict_(new HostDict),
      callback_(new HostCallback(*this)) {
  // Gives each service the host's own single reference, the baseline of 1 that LeakReport counts
  // from. The casts settle which IUnknown is meant where a class has several interface bases.
  for (IUnknown* service : std::initializer_list<IUnknown*>{
           allocator_, appInfo_, static_cast<dx::IHostUtilities*>(utilities_),
           static_cast<dx::IMoaMmValue*>(values_), registry_, xtraDict_, callback_})
    service->AddRef();
  appInfo_->SetText(1, "AUTHOR");
  values_->SetPalette([this](uint8_t index) { return utilities_->PaletteColor(index); });
  movies_ = std::make_unique<HostMovieServices>(*values_);
}

StandInHost::~StandInHost() {
  // Ending instances calls into the plug-in, which may use the services, so this precedes every
  // release below.
  Unload();
  // The movie services were built on values_, so they go before its reference is released.
  movies_.reset();
  // Services the plug-in still holds stay alive with it rather than dangle.
  for (IUnknown* service : std::initializer_list<IUnknown*>{
           callback_, xtraDict_, registry_, static_cast<dx::IMoaMmValue*>(values_),
           static_cast<dx::IHostUtilities*>(utilities_), appInfo_, allocator_})
    service->Release();
}

namespace {
template <class Fn>
Fn Export(HMODULE module, const char* name) {
  // FARPROC stands for any export; going through void* says the cast is meant.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
}  // namespace

bool StandInHost::Load(const std::string& path, std::string* error) {
  // The earlier plug-in goes first, so a load that fails leaves none loaded.
  Unload();
  HMODULE module = LoadLibraryA(path.c_str());
  if (!module) {
    if (error) *error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  getClassInfo_ = Export<GetClassInfoFn>(module, "DllGetClassInfo");
  getClassForm_ = Export<GetClassFormFn>(module, "DllGetClassForm");
  getInterface_ = Export<GetInterfaceFn>(module, "DllGetInterface");
  getClassObject_ = Export<GetClassObjectFn>(module, "DllGetClassObject");
  canUnloadNow_ = Export<CanUnloadNowFn>(module, "DllCanUnloadNow");
  if (!getClassInfo_ || !getClassForm_ || !getInterface_ || !getClassObject_ || !canUnloadNow_) {
    FreeLibrary(module);
    if (error) *error = path + " lacks the plug-in exports";
    return false;
  }
  module_ = module;
  return true;
}

void StandInHost::Unload() {
  // The order matters: ending the actors runs the plug-in's destroy callbacks, so the library must
  // still be mapped, and it may park further records, which the next step looks through. Instances
  // a caller got from NewInstance are not in this list and must be gone already, as their
  // destructors call the library too.
  actors_.clear();
  FreeEndedRecords();
  if (module_) FreeLibrary(module_);
  module_ = nullptr;
  // With null pointers the export wrappers answer E_FAIL instead of calling into a freed library.
  getClassInfo_ = nullptr;
  getClassForm_ = nullptr;
  getInterface_ = nullptr;
  getClassObject_ = nullptr;
  canUnloadNow_ = nullptr;
}

void StandInHost::FreeEndedRecords() {
  std::vector<std::pair<dx::HostInstanceRecord*, IUnknown*>> still;
  for (const auto& [record, object] : heldRecords_) {
    // Three outcomes: a record whose object still lives is kept for the next pass, one whose
    // object has gone is freed, and one the plug-in has already freed is just dropped from the
    // list.
    if (allocator_->InsideLive(object))
      still.emplace_back(record, object);
    else if (allocator_->IsLive(record))
      allocator_->Free(record);
  }
  heldRecords_ = std::move(still);
}

dx::IHostCallback* StandInHost::Callback() { return callback_; }

void StandInHost::Withhold(const GUID& service) { withheld_.push_back(service); }

bool StandInHost::Offers(const GUID& service) const {
  for (const GUID& g : withheld_)
    if (dx::SameGuid(g, service)) return false;
  return true;
}

HRESULT StandInHost::ClassInfo(std::vector<dx::ClassInterfaceEntry>* entries) {
  if (!getClassInfo_) return E_FAIL;
  dx::ClassInterfaceEntry* table = nullptr;
  const HRESULT status = getClassInfo_(allocator_, &table);
  if (entries) entries->clear();
  if (status != 0 || !table) return status;
  // The table ends with an entry whose class ID is all zero; it is bounded by its block.
  const size_t room = allocator_->SizeOf(table) / sizeof(dx::ClassInterfaceEntry);
  const GUID zero{};
  // With room for four entries and a zero class ID in the third, two are returned; without an end
  // entry the loop stops at the block's size.
  for (size_t i = 0; i < room; ++i) {
    if (dx::SameGuid(table[i].classID, zero)) break;
    if (entries) entries->push_back(table[i]);
  }
  // The plug-in allocated the table from the host's allocator, and the host frees it once the
  // entries are copied.
  allocator_->Free(table);
  return status;
}

HRESULT StandInHost::ClassForm(const GUID& classID, ULONG* size, dx::ClassFormProc* create, dx::ClassFormProc* destroy) {
  return getClassForm_ ? getClassForm_(&classID, size, create, destroy) : E_FAIL;
}

HRESULT StandInHost::GetInterface(dx::HostInstanceRecord* record, const GUID& iid, void** out) {
  return getInterface_ ? getInterface_(record, nullptr, &iid, out) : E_FAIL;
}

HRESULT StandInHost::ClassObject(void** out) {
  const GUID any{};
  return getClassObject_ ? getClassObject_(&any, &any, out) : E_FAIL;
}

// By COM convention S_OK means the library may go and S_FALSE that it is in use. Unload does not
// ask.
HRESULT StandInHost::CanUnloadNow() { return canUnloadNow_ ? canUnloadNow_() : E_FAIL; }

std::unique_ptr<Instance> StandInHost::NewInstance(const GUID& classID, HRESULT* status) {
  auto instance = std::make_unique<Instance>(*this, classID);
  const HRESULT s = instance->Create();
  if (status) *status = s;
  // Dropping the instance here runs its destructor, which also deals with the record of a failed
  // create.
  if (s != 0) return nullptr;
  return instance;
}

HRESULT StandInHost::Register() {
  std::vector<dx::ClassInterfaceEntry> entries;
  if (HRESULT status = ClassInfo(&entries)) return status;
  // Stops at the first failure, and classes registered before it stay in the cache. In each round
  // reg is declared after instance, so the interface is released before the instance ends.
  for (const auto& e : entries) {
    if (!dx::SameGuid(e.interfaceID, dx::IID_IXtraRegister)) continue;
    HRESULT status = 0;
    auto instance = NewInstance(e.classID, &status);
    if (!instance) return status;
    auto reg = instance->Get<dx::IXtraRegister>(dx::IID_IXtraRegister);
    if (!reg) return dx::dxrNoInterface;
    if ((status = reg->Register(registry_, xtraDict_))) return status;
  }
  return 0;
}

bool StandInHost::KnownEnvironment(const std::string& text) {
  return dx::SameTextAscii(text, "AUTHOR") || dx::SameTextAscii(text, "PLAYER");
}

// Meant for after the instances have ended, since a living one may rightly hold services. A count
// of 3 reads as "held 2 more times", the remaining reference being the host's.
std::vector<std::string> StandInHost::LeakReport() const {
  std::vector<std::string> report;
  struct Named {
    const char* name;
    long refs;
  };
  const Named services[] = {
      {"IHostAllocator", allocator_->RefCount()}, {"IHostAppInfo", appInfo_->RefCount()},
      {"IHostUtilities", utilities_->RefCount()}, {"IMoaMmValue", values_->RefCount()},
      {"IHostRegistryCache", registry_->RefCount()}, {"IMoaDict (plug-in)", xtraDict_->RefCount()},
      {"IHostCallback", callback_->RefCount()},
  };
  for (const auto& s : services)
    if (s.refs != 1) report.push_back(std::string(s.name) + " held " + std::to_string(s.refs - 1) + " more times");
  // One reference to each entry's dictionary is expected; any other count is reported.
  for (const auto& e : registry_->Entries())
    if (e.dict->RefCount() != 1) report.push_back("registry entry dictionary " + GuidText(e.classID) + " still held");
  for (const auto& error : allocator_->Errors()) report.push_back(error);
  for (const auto& value : values_->LiveValues())
    report.push_back("host value " + PrintLingo(*values_, value) + " still held " +
                     std::to_string(values_->References(value)) + " times");
  for (const auto& error : values_->Errors()) report.push_back(error);
  for (const auto& line : movies_->LeakReport()) report.push_back(line);
  return report;
}

std::string InterfaceName(const GUID& iid) {
  struct Named {
    const GUID* iid;
    const char* name;
  };
  static const Named names[] = {
      {&dx::IID_IInterface, "IInterface"},
      {&dx::IID_IClassFactoryDX, "IClassFactory"},
      {&dx::IID_IXtraRegister, "IXtraRegister"},
      {&dx::IID_IXtraInitStart, "IXtraInitStart"},
      {&dx::IID_IXtraInitStop, "IXtraInitStop"},
      {&dx::IID_IDXInitializer, "IDXInitializer"},
      {&dx::IID_IXtraOptional, "IXtraOptional"},
      {&dx::IID_IXtraScripting, "IXtraScripting"},
      {&dx::IID_IXtraPropertyPage, "IXtraPropertyPage"},
      {&dx::IID_IXtraAuthoringInfo, "IXtraAuthoringInfo"},
      {&dx::IID_IXtraAsset, "IXtraAsset"},
      {&dx::IID_IXtraSpriteActor, "IXtraSpriteActor"},
      {&dx::IID_IXtraTransitionActor, "IXtraTransitionActor"},
      {&dx::IID_IXtraTool, "IXtraTool"},
  };
  for (const auto& n : names)
    if (dx::SameGuid(*n.iid, iid)) return n.name;
  return GuidText(iid);
}

std::string GuidText(const GUID& g) {
  // The text takes 38 characters and a terminating zero, 39 of the 40 bytes.
  char text[40];
  std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

bool ParseGuid(const std::string& text, GUID* out) {
  unsigned long d1 = 0;
  unsigned d2 = 0, d3 = 0, b[8] = {};
  int used = 0;
  // The %n does not count towards the 11 conversions. It is reached only after the closing brace
  // matched, so used stays 0 without one, and comparing it with the length refuses trailing text.
  // On failure out is left untouched.
  if (std::sscanf(text.c_str(), "{%8lx-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}%n", &d1, &d2, &d3, &b[0], &b[1], &b[2],
                  &b[3], &b[4], &b[5], &b[6], &b[7], &used) != 11 ||
      used != static_cast<int>(text.size()))
    return false;
  out->Data1 = d1;
  out->Data2 = static_cast<unsigned short>(d2);
  out->Data3 = static_cast<unsigned short>(d3);
  for (int i = 0; i < 8; ++i) out->Data4[i] = static_cast<unsigned char>(b[i]);
  return true;
}

}  // namespace host
