// TDXArgList: the ordered arguments of a call, indexed from 0. The framework fills one from the
// host's argument array for each incoming call; an Xtra fills one to call a handler in the movie.
#pragma once

#include <vector>

#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXClass;
class TDXValue;

class TDXArgList final : public DXRefCounted<IDXArgListObject, IDXArgList> {
 public:
  TDXArgList() = default;
  ~TDXArgList() override;

  static ComPtr<IDXArgList> New();
  // The argument list behind an interface the framework handed out; null for anything else.
  static TDXArgList* From(IUnknown* list);

  void* __stdcall GetObject() override { return static_cast<DXObjectBase*>(this); }

  int32_t __stdcall Count() override { return count_; }
  // Movies may pass fewer arguments than a method reads: past the end comes a fresh void value.
  ComPtr<IDXValue> __stdcall Item(int32_t index) override;
  void __stdcall Clear() override;
  void __stdcall AddInteger(int32_t value) override;
  void __stdcall AddFloat(double value) override;
  void __stdcall AddString(const std::string& value) override;
  void __stdcall AddPoint(const DXPoint& value) override;
  void __stdcall AddRect(const DXRect& value) override;
  void __stdcall AddColor(uint32_t value) override;
  void __stdcall AddSymbol(int32_t value) override;
  void __stdcall AddMemberRef(const MemberRef& value) override;
  void __stdcall AddList(IDXList* value) override;
  void __stdcall AddPropList(IDXPropertyList* value) override;

  // Clears the list, then loads host values first .. argCount-1 as items 0, 1, ...; empty when
  // first is past the count.
  void LoadFromHost(IMoaMmValue* values, const HostValue* hostArgs, int32_t argCount, int32_t first);
  // Item index as the framework's own value, null past the end; no reference is taken.
  TDXValue* At(int32_t index) const { return index >= 0 && index < count_ ? items_[index].Get() : nullptr; }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  friend void StoreArgsToHost(TDXArgList&, IMoaMmValue*, HostValue*, int32_t, int32_t);

  // Appends a value and gives it to be set: a cleared one kept from an earlier filling when
  // nobody else holds it, else a new one.
  TDXValue& Added();

  // Items 0 .. count_-1 are the list; those after are cleared values kept for the next filling.
  std::vector<ComPtr<TDXValue>> items_;
  int32_t count_ = 0;
};

// The argument list of one host call on an object: the object's own list, reloaded in place,
// unless another call on the object is using it (a nested call gets a fresh list of its own). A
// list the Xtra kept from an earlier call stays the Xtra's and the object takes a new one. The
// list is emptied when the call is over.
class DXCallArgs {
 public:
  DXCallArgs(TDXClass& object, IMoaMmValue* values, const HostValue* hostArgs, int32_t argCount, int32_t first);
  ~DXCallArgs();
  DXCallArgs(const DXCallArgs&) = delete;
  DXCallArgs& operator=(const DXCallArgs&) = delete;

  TDXArgList* Get() const { return list_; }

 private:
  TDXClass& object_;
  ComPtr<TDXArgList> nested_;
  TDXArgList* list_ = nullptr;
};

// Stores items 0 .. n-1 into hostArgs[start] ..; n is cut to the list's count. Void and other
// items leave their slots as the caller prepared them (zeroed: the host's void).
void StoreArgsToHost(TDXArgList& list, IMoaMmValue* values, HostValue* hostArgs, int32_t start, int32_t n);

}  // namespace dx
