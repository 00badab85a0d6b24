// The stand-in host: loads a plug-in through its five exports, gives it the host services, and
// makes and ends instances the way the host does.
#pragma once

#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DXComPtr.h"
#include "DXInt.h"
#include "HostAllocator.h"
#include "HostRegistry.h"
#include "HostServices.h"
#include "HostMovie.h"
#include "HostValues.h"

namespace host {

class StandInHost;

// One instance: the 28-byte record the host allocated and filled, and the plug-in's object in it.
class Instance {
 public:
  Instance(StandInHost& host, const GUID& classID);
  ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // The class form's create callback; 0 when the object was made.
  HRESULT Create();
  // DllGetInterface on the record; the reference is the caller's.
  HRESULT GetInterface(const GUID& iid, void** out);
  template <class T>
  dx::ComPtr<T> Get(const GUID& iid) {
    void* p = nullptr;
    if (GetInterface(iid, &p) != 0) return nullptr;
    return dx::ComPtr<T>::Adopt(static_cast<T*>(p));
  }
  // The destroy callback: drops the record's reference; the record stays the host's.
  HRESULT Destroy();

  dx::HostInstanceRecord* Record() const { return record_; }
  // False once the plug-in freed the record at the host's last release.
  bool RecordLive() const;

 private:
  StandInHost& host_;
  GUID classID_;
  dx::HostInstanceRecord* record_ = nullptr;
  dx::ClassFormProc create_ = nullptr;
  dx::ClassFormProc destroy_ = nullptr;
  bool destroyed_ = false;
};

class HostCallback;

class StandInHost {
 public:
  StandInHost();
  ~StandInHost();
  StandInHost(const StandInHost&) = delete;
  StandInHost& operator=(const StandInHost&) = delete;

  // Loads the plug-in file; false with a reason when it is not a plug-in.
  bool Load(const std::string& path, std::string* error = nullptr);
  // Ends what the host still holds and frees the library.
  void Unload();
  bool Loaded() const { return module_ != nullptr; }

  // The exports.
  HRESULT ClassInfo(std::vector<dx::ClassInterfaceEntry>* entries);
  HRESULT ClassForm(const GUID& classID, ULONG* size, dx::ClassFormProc* create, dx::ClassFormProc* destroy);
  HRESULT GetInterface(dx::HostInstanceRecord* record, const GUID& iid, void** out);
  HRESULT ClassObject(void** out);
  HRESULT CanUnloadNow();

  // A new instance of the class; null with the status when the create callback fails.
  std::unique_ptr<Instance> NewInstance(const GUID& classID, HRESULT* status = nullptr);

  // Runs the registration of every TDXRegister-like class of the plug-in into the registry cache.
  HRESULT Register();

  // Services, and how the host is set up.
  HostAllocator& Allocator() { return *allocator_; }
  HostAppInfo& AppInfo() { return *appInfo_; }
  HostUtilities& Utilities() { return *utilities_; }
  // The movie model: the player (no movie until one is opened) and the memory handles.
  HostPlayer& Player() { return movies_->Player(); }
  HostHandles& Handles() { return movies_->Handles(); }
  HostValues& Values() { return *values_; }
  HostRegistryCache& Registry() { return *registry_; }
  HostDict& XtraDict() { return *xtraDict_; }
  dx::IHostCallback* Callback();
  void SetEnvironment(const std::string& text) { appInfo_->SetText(1, text); }
  // The environments the host gives: "AUTHOR" while authoring, "PLAYER" at playback (in any
  // letter case, as the plug-ins compare it).
  static bool KnownEnvironment(const std::string& text);
  // The callback no longer gives this service.
  void Withhold(const GUID& service);
  bool Offers(const GUID& service) const;

  // Frees the records of ended instances whose objects have gone since.
  void FreeEndedRecords();

  // References to host services the plug-in still holds, and allocation errors.
  std::vector<std::string> LeakReport() const;

 private:
  friend class Instance;
  friend class HostCallback;

  HMODULE module_ = nullptr;
  using GetClassInfoFn = HRESULT(__stdcall*)(dx::IHostAllocator*, dx::ClassInterfaceEntry**);
  using GetClassFormFn = HRESULT(__stdcall*)(const GUID*, ULONG*, dx::ClassFormProc*, dx::ClassFormProc*);
  using GetInterfaceFn = HRESULT(__stdcall*)(dx::HostInstanceRecord*, void*, const GUID*, void**);
  using GetClassObjectFn = HRESULT(__stdcall*)(const GUID*, const GUID*, void**);
  using CanUnloadNowFn = HRESULT(__stdcall*)();
  GetClassInfoFn getClassInfo_ = nullptr;
  GetClassFormFn getClassForm_ = nullptr;
  GetInterfaceFn getInterface_ = nullptr;
  GetClassObjectFn getClassObject_ = nullptr;
  CanUnloadNowFn canUnloadNow_ = nullptr;

  HostAllocator* allocator_;
  HostAppInfo* appInfo_;
  HostUtilities* utilities_;
  HostValues* values_;
  HostRegistryCache* registry_;
  HostDict* xtraDict_;
  HostCallback* callback_;
  std::vector<GUID> withheld_;
  // Instances made for the plug-in through the callback (actors), ended with the host.
  std::vector<std::unique_ptr<Instance>> actors_;
  // Records of ended instances whose object an interface still held, with that object.
  std::vector<std::pair<dx::HostInstanceRecord*, IUnknown*>> heldRecords_;
  std::unique_ptr<HostMovieServices> movies_;
};

std::string GuidText(const GUID& g);
// The name of a plug-in interface the host knows, else its GUID text.
std::string InterfaceName(const GUID& iid);
bool ParseGuid(const std::string& text, GUID* out);

}  // namespace host
