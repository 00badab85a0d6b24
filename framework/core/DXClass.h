// TDXClass: the framework object behind one host instance. Its memory comes from the instance's
// host allocator, it lives while the record or the host holds it, and it gives the Xtras their
// access to the host.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>
#include <utility>

#include "DXClassInfo.h"
#include "DXComPtr.h"
#include "DXGuard.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXMeta.h"
#include "DXMovieInterfaces.h"

namespace dx {

class TDXArgList;
class TDXAsset;
class TDXClass;
class TDXValue;

// One host call or window-procedure call under way on a framework object. While any is under
// way an end the host asks for waits for the outermost to return; a nested call works on a scratch
// value of its own and gives the outer call's back when it returns. Window procedures that reach
// an object take one too.
class DXCallScope {
 public:
  // Inline (below): every host call and window message passes here. The outermost call only
  // counts itself; a nested one takes its scratch value only once it asks for the object's value,
  // which the window messages a call sends to its own controls never do.
  explicit DXCallScope(TDXClass* object) noexcept;
  ~DXCallScope();
  DXCallScope(const DXCallScope&) = delete;
  DXCallScope& operator=(const DXCallScope&) = delete;

  // False once the object has begun to end: nothing more may run on it.
  bool Open() const { return open_; }

 private:
  friend class TDXClass;

  void TakeValue() noexcept;
  void Unnest();
  void EndDeferred();

  TDXClass* object_;
  bool open_;
  bool nested_ = false;
  DXCallScope* outerPending_ = nullptr;
  ComPtr<IDXValue> outerValue_;
};

template <class M>
struct DXMethodTraits;
template <class C, class R, class... A>
struct DXMethodTraits<R (C::*)(A...)> {
  using Owner = C;
  using Result = R;
};
template <class C, class R, class... A>
struct DXMethodTraits<R (C::*)(A...) const> : DXMethodTraits<R (C::*)(A...)> {};

// A host-facing interface of a framework object: the first three operations go to the object,
// whose Release is the host release rule. The others forward with Forward, which holds the
// boundary rule for all of them: the call is counted on the object, nothing thrown reaches the
// host (the slot's failure value comes back instead), and out-values are the owner's to write.
template <class Interface>
class DXHostInterface : public Interface {
 public:
  explicit DXHostInterface(TDXClass* owner) : owner_(owner) {}
  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
  ULONG __stdcall AddRef() override;
  ULONG __stdcall Release() override;

 protected:
  TDXClass* Owner() const { return owner_; }

  // Runs the owner's Method with args; failure when it throws or the object is ending. A method
  // without a result gives dxrOK. The boundary rule (DXGuard.h) is written out here, with no
  // lambda between, so that a host call is one frame.
  template <auto Method, class Failure, class... Args>
  auto Forward(Failure failure, Args... args) noexcept {
    using Traits = DXMethodTraits<decltype(Method)>;
    using Owner = typename Traits::Owner;
    using R = std::conditional_t<std::is_void_v<typename Traits::Result>, HRESULT, typename Traits::Result>;
    DXCallScope scope(owner_);
    if (!scope.Open()) return static_cast<R>(failure);
    try {
      auto* self = static_cast<Owner*>(owner_);
      if constexpr (std::is_void_v<typename Traits::Result>) {
        (self->*Method)(args...);
        return static_cast<R>(dxrOK);
      } else {
        return (self->*Method)(args...);
      }
    } catch (...) {
      return static_cast<R>(failure);
    }
  }

 private:
  TDXClass* owner_;
};

// Sets a process-wide slot for one scope (a create, a set-up) and gives it its previous value back
// when the scope ends, also when it ends by an exception.
template <class T>
class DXScopedValue {
 public:
  DXScopedValue(T& slot, T value) : slot_(slot), previous_(std::exchange(slot, value)) {}
  ~DXScopedValue() { slot_ = previous_; }
  DXScopedValue(const DXScopedValue&) = delete;
  DXScopedValue& operator=(const DXScopedValue&) = delete;

 private:
  T& slot_;
  T previous_;
};

class TDXClass {
 public:
  using Parent = void;
  static constexpr const char* ClassName = "TDXClass";
  static constexpr DXKind Kind = DXKind::None;
  using KindBase = TDXClass;

  // Class operations (redefined by the kinds and the Xtras).
  static void InitializeClass(TDXInitializeClassInfo&) {}
  static void GetScriptInfo(TDXScriptInfo&) {}
  static DXPublishedTable PublishedMethods() { return {}; }
  // Classes of no registered kind write no entry.
  static long RegisterEntries(DXRegistryWriter&, const DXClassTableEntry&) { return 0; }
  // The kinds' class information; the kind bases make theirs abstract where every class gives it.
  static void GetAssetInfo(TDXAssetInfo&) {}
  static void GetPropertyPageInfo(TDXPropertyPageInfo&) {}
  static void GetToolInfo(TDXToolInfo&) {}
  static void GetTransitionInfo(TDXTransitionInfo&) {}
  static void GetSpriteOptions(TDXSpriteOptions&) {}
  static void InitFromAssetInfo(TDXAsset&) {}

  // The published method named name (letter case ignored, cut to 255 characters) of the
  // object's class or an ancestor; null when there is none.
  const DXPublishedMethod* FindPublished(const std::string& name) const;
  // True when the object's class or an ancestor publishes any method (asked once).
  bool Publishes() const { return publishes_ < 0 ? FindPublishes() : publishes_ != 0; }

  TDXClass();
  TDXClass(const TDXClass&) = delete;
  TDXClass& operator=(const TDXClass&) = delete;
  virtual ~TDXClass();

  TDXClassRef ClassType() const { return class_; }
  HostInstanceRecord* HostInstance() const { return record_; }
  // The object's value for the current host call.
  TDXValue& Value() const {
    OwnValue();
    return *valueObject_;
  }
  IDXValue* ValueInterface() const {
    OwnValue();
    return value_.Get();
  }

  // Host services; each asks the host anew and releases what it asked for.
  ComPtr<IHostCallback> HostCallback() const;
  uint32_t ColorToRGB(int32_t color) const;
  uint32_t PaletteToRGB(int32_t index) const;
  ComPtr<IDXDictionary> GetRegistryDictionary();
  HWND GetHostWindow() const;
  void EnterContext();
  void LeaveContext();
  ComPtr<IMoaMmValue> GetValueInterface() const;
  // The host's value service, asked for at the first call that needs it and kept for the
  // object's life (null, and asked again next time, while the host gives none).
  IMoaMmValue* ValueService() const { return valueService_ ? valueService_.Get() : AskValueService(); }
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
  // Host and window-procedure calls under way on the object now.
  int ActiveCalls() const { return activeCalls_; }
  bool Ending() const { return ending_; }
  // The host has let go of the object, whose end waits for the calls under way: nothing new
  // (a handler of its scripts) may start on it.
  bool EndWaiting() const { return endDeferred_; }

  // The object's argument list for one host call (see DXCallArgs).
  ComPtr<TDXArgList>& CallArgsSlot() { return callArgs_; }
  bool& CallArgsInUse() { return callArgsInUse_; }

  // IXtraOptional as script, asset and sprite objects answer it: no options.
  HRESULT GetNoOptions(int32_t* out);
  void IgnoreOption(int32_t) {}

 protected:
  // The interface the object gives for iid, or null; the kinds add theirs and ask the parent.
  virtual void* FindInterface(const GUID& iid);

 private:
  friend TDXClass* CreateXtraObject(TDXClassRef cls, HostInstanceRecord* record);
  friend class DXCallScope;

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

  // A nested call that has not yet taken its scratch value takes it now.
  void OwnValue() const {
    if (pendingValueScope_) pendingValueScope_->TakeValue();
  }
  bool FindPublishes() const;
  IMoaMmValue* AskValueService() const;
  void Destroy();
  // The object's end once no reference is left: now, or when the outermost call returns.
  void EndWhenIdle(HostInstanceRecord* recordToFree);
  void EndNow(HostInstanceRecord* recordToFree);

  TDXClassRef class_;
  HostInstanceRecord* record_;
  void* memory_;
  long refs_ = 1;  // held at 1 while the constructors run
  Basic basic_{this};
  Factory factory_{this};
  ComPtr<IDXValue> value_;
  TDXValue* valueObject_ = nullptr;
  // The innermost nested call while it still works without a value of its own.
  DXCallScope* pendingValueScope_ = nullptr;
  // A nested call's scratch value, kept cleared for the next one.
  ComPtr<IDXValue> spareValue_;
  ComPtr<IDXDictionary> registryDictionary_;
  int32_t contextState_ = 0;
  ComPtr<IDXMovie> movieCache_;
  mutable ComPtr<IMoaMmValue> valueService_;
  mutable int8_t publishes_ = -1;  // not yet known
  ComPtr<TDXArgList> callArgs_;
  bool callArgsInUse_ = false;
  int activeCalls_ = 0;
  bool ending_ = false;
  bool endDeferred_ = false;
  HostInstanceRecord* deferredRecord_ = nullptr;
};

// Makes the object of class cls for the record in memory from the record's allocator; null when
// the allocator refuses. Exceptions from the constructors pass, after the memory is returned.
TDXClass* CreateXtraObject(TDXClassRef cls, HostInstanceRecord* record);

inline DXCallScope::DXCallScope(TDXClass* object) noexcept : object_(object), open_(!object->ending_) {
  if (open_ && object_->activeCalls_++ > 0) {
    nested_ = true;
    outerPending_ = std::exchange(object_->pendingValueScope_, this);
  }
}

inline DXCallScope::~DXCallScope() {
  if (!open_) return;
  if (nested_) {
    if (outerValue_) Unnest();
    object_->pendingValueScope_ = outerPending_;
  }
  if (--object_->activeCalls_ <= 0 && object_->endDeferred_) EndDeferred();
}

template <class Interface>
HRESULT __stdcall DXHostInterface<Interface>::QueryInterface(REFIID iid, void** out) {
  return owner_->HostQueryInterface(iid, out);
}
// The host context around one call, left also when the call raises.
class DXContextScope {
 public:
  explicit DXContextScope(TDXClass& object) : object_(object) { object_.EnterContext(); }
  ~DXContextScope() { object_.LeaveContext(); }
  DXContextScope(const DXContextScope&) = delete;
  DXContextScope& operator=(const DXContextScope&) = delete;

 private:
  TDXClass& object_;
};

template <class Interface>
ULONG __stdcall DXHostInterface<Interface>::AddRef() {
  return owner_->HostAddRef();
}
template <class Interface>
ULONG __stdcall DXHostInterface<Interface>::Release() {
  return owner_->HostRelease();
}

}  // namespace dx
