// Reference counting for the framework's own interface objects (values, lists, wrappers): freed
// when the last reference goes.
#pragma once

#include <windows.h>

#include <type_traits>
#include <typeinfo>

#include "DXInt.h"
#include "DXInterfaces.h"

namespace dx {

// The common base of everything that answers IDXObject: its GetObject gives this base, from which
// the framework casts to the class it expects.
class DXObjectBase {
 public:
  virtual ~DXObjectBase() = default;
};

// Derive from DXRefCounted<I1, I2, ...> and answer the interfaces in FindInterface.
template <class... Interfaces>
class DXRefCounted : public DXObjectBase, public Interfaces... {
 public:
  DXRefCounted() = default;
  DXRefCounted(const DXRefCounted&) = delete;
  DXRefCounted& operator=(const DXRefCounted&) = delete;

  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = FindInterface(iid);
    if (!*out) return E_NOINTERFACE;
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
  }
  ULONG __stdcall AddRef() override { return static_cast<ULONG>(++refs_); }
  ULONG __stdcall Release() override {
    const long n = --refs_;
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }
  // True while nobody but the one asking holds the object.
  bool HeldOnce() const { return refs_ == 1; }

 protected:
  // The interface for iid (IUnknown answered by the first one), or null.
  virtual void* FindInterface(const GUID& iid) = 0;

 private:
  long refs_ = 0;
};

// The framework object of class T behind an interface, reached through IDXObject; null when the
// interface is not one of the framework's own or the object is of another class.
template <class T>
T* DXObjectFrom(IUnknown* source) {
  if (!source) return nullptr;
  IDXObject* object = nullptr;
  if (FAILED(source->QueryInterface(IID_IDXObject, reinterpret_cast<void**>(&object))) || !object) return nullptr;
  auto* base = static_cast<DXObjectBase*>(object->GetObject());
  object->Release();
  return dynamic_cast<T*>(base);
}

// The framework's own object of the final class T behind an interface pointer, known from the
// pointer's dynamic type alone (no interface call, no reference taken): null for any other
// implementation of the interface.
template <class T, class I>
T* DXOwnObject(I* source) {
  static_assert(std::is_final_v<T>, "only a final class is known from the dynamic type");
  if (!source) return nullptr;
  // Within one module the type's information is one object: the address answers at once.
  const std::type_info& type = typeid(*source);
  return &type == &typeid(T) || type == typeid(T) ? static_cast<T*>(source) : nullptr;
}

}  // namespace dx
