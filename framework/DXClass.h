// TDXClass: the framework object behind one host instance. Its memory comes from the instance's
// host allocator, it lives while the record or the host holds it, and it gives the Xtras their
// access to the host.
#pragma once

#include <windows.h>

#include <string>

#include "DXClassInfo.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXMeta.h"
#include "DXMovieInterfaces.h"

namespace dx {

class TDXClass;
class TDXValue;

// A host-facing interface of a framework object: the first three operations go to the object,
// whose Release is the host release rule.
template <class Interface>
class DXHostInterface : public Interface {
 public:
  explicit DXHostInterface(TDXClass* owner) : owner_(owner) {}
  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
  ULONG __stdcall AddRef() override;
  ULONG __stdcall Release() override;

 protected:
  TDXClass* Owner() const { return owner_; }

 private:
  TDXClass* owner_;
};

class TDXClass {
 public:
  using Parent = void;
  static constexpr const char* ClassName = "TDXClass";
  static constexpr DXKind Kind = DXKind::None;

  // Class operations (redefined by the kinds and the Xtras).
  static void InitializeClass(TDXInitializeClassInfo&) {}
  static void GetScriptInfo(TDXScriptInfo&) {}
  static DXPublishedTable PublishedMethods() { return {}; }
  // Classes of no registered kind write no entry.
  static long RegisterEntries(DXRegistryWriter&, const DXClassTableEntry&) { return 0; }

  // The published method named name (letter case ignored, cut to 255 characters) of the
  // object's class or an ancestor; null when there is none.
  const DXPublishedMethod* FindPublished(const std::string& name) const;

  TDXClass();
  TDXClass(const TDXClass&) = delete;
  TDXClass& operator=(const TDXClass&) = delete;
  virtual ~TDXClass();

  TDXClassRef ClassType() const { return class_; }
  HostInstanceRecord* HostInstance() const { return record_; }
  // The object's value for the current host call.
  TDXValue& Value() const { return *valueObject_; }
  IDXValue* ValueInterface() const { return value_.Get(); }

  // Host services; each asks the host anew and releases what it asked for.
  ComPtr<IHostCallback> HostCallback() const;
  uint32_t ColorToRGB(int32_t color) const;
  uint32_t PaletteToRGB(int32_t index) const;
  ComPtr<IDXDictionary> GetRegistryDictionary();
  HWND GetHostWindow() const;
  void EnterContext();
  void LeaveContext();
  ComPtr<IMoaMmValue> GetValueInterface() const;
  void PrintMessage(const std::string& text) const;
  ComPtr<IDXValue> NewValue() const;
  ComPtr<IDXArgList> NewArgList() const;
  void* HostAlloc(ULONG size) const;
  void HostFree(void* block) const;
  ComPtr<IDXSymbolManager> GetSymbolManager() const;
  int32_t ContextState() const { return contextState_; }
  // A new wrapper of the host's active movie, kept as the movie cache too; null without one.
  ComPtr<IDXMovie> GetMovie();
  const ComPtr<IDXMovie>& MovieCache() const { return movieCache_; }

  // The host-facing plumbing shared by every interface of the object.
  HRESULT HostQueryInterface(REFIID iid, void** out);
  ULONG HostAddRef();
  ULONG HostRelease();
  ULONG BasicRelease();
  IUnknown* BasicInterface() { return &basic_; }
  long RefCount() const { return refs_; }

 protected:
  // The interface the object gives for iid, or null; the kinds add theirs and ask the parent.
  virtual void* FindInterface(const GUID& iid);

 private:
  friend TDXClass* CreateXtraObject(TDXClassRef cls, HostInstanceRecord* record);

  // IInterface keeps the plain release: the record's reference is held and dropped through it.
  class Basic final : public IUnknown {
   public:
    explicit Basic(TDXClass* owner) : owner_(owner) {}
    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override { return owner_->HostQueryInterface(iid, out); }
    ULONG __stdcall AddRef() override { return owner_->HostAddRef(); }
    ULONG __stdcall Release() override { return owner_->BasicRelease(); }

   private:
    TDXClass* owner_;
  };

  class Factory final : public DXHostInterface<IClassFactory> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    HRESULT __stdcall LockServer(BOOL lock) override;
  };

  void Destroy();

  TDXClassRef class_;
  HostInstanceRecord* record_;
  void* memory_;
  long refs_ = 1;  // held at 1 while the constructors run
  Basic basic_{this};
  Factory factory_{this};
  ComPtr<IDXValue> value_;
  TDXValue* valueObject_ = nullptr;
  ComPtr<IDXDictionary> registryDictionary_;
  int32_t contextState_ = 0;
  ComPtr<IDXMovie> movieCache_;
};

// Makes the object of class cls for the record in memory from the record's allocator; null when
// the allocator refuses. Exceptions from the constructors pass, after the memory is returned.
TDXClass* CreateXtraObject(TDXClassRef cls, HostInstanceRecord* record);

template <class Interface>
HRESULT __stdcall DXHostInterface<Interface>::QueryInterface(REFIID iid, void** out) {
  return owner_->HostQueryInterface(iid, out);
}
template <class Interface>
ULONG __stdcall DXHostInterface<Interface>::AddRef() {
  return owner_->HostAddRef();
}
template <class Interface>
ULONG __stdcall DXHostInterface<Interface>::Release() {
  return owner_->HostRelease();
}

}  // namespace dx
