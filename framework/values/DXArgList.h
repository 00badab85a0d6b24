// TDXArgList: the ordered arguments of a call, indexed from 0. The framework fills one from the
// host's argument array for each incoming call; an Xtra fills one to call a handler in the movie.
#pragma once

#include <vector>

#include "DXClass.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"
#include "DXValue.h"

namespace dx {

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
  // The values go back to void in place (what they held released), so that the next filling reuses
  // them and their string room; one that an Xtra still holds is left to it. Inline: every host
  // call's list is emptied when the call is over.
  void __stdcall Clear() override {
    for (int32_t i = 0; i < count_; ++i) {
      ComPtr<TDXValue>& item = items_[i];
      if (item->HeldOnce()) item->Clear();
      else item.Reset();
    }
    count_ = 0;
  }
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
  // first is past the count. Inline: every host call loads its arguments.
  void LoadFromHost(IMoaMmValue* values, const HostValue* hostArgs, int32_t argCount, int32_t first) {
    if (count_ > 0) Clear();
    if (!hostArgs || first < 0 || first >= argCount) return;
    if (items_.size() < static_cast<size_t>(argCount - first)) items_.reserve(static_cast<size_t>(argCount - first));
    for (int32_t i = first; i < argCount; ++i) Added().LoadFromHost(values, &hostArgs[i]);
  }
  // Item index as the framework's own value, null past the end; no reference is taken.
  TDXValue* At(int32_t index) const { return index >= 0 && index < count_ ? items_[index].Get() : nullptr; }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  friend void StoreArgsToHost(TDXArgList&, IMoaMmValue*, HostValue*, int32_t, int32_t);

  // Appends a value and gives it to be set: a cleared one kept from an earlier filling when
  // nobody else holds it, else a new one. Inline: every argument of every call takes one.
  TDXValue& Added() {
    if (static_cast<size_t>(count_) == items_.size()) items_.emplace_back();
    ComPtr<TDXValue>& slot = items_[count_++];
    if (!slot || !slot->HeldOnce()) slot = ComPtr<TDXValue>(new TDXValue);
    return *slot.Get();
  }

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
  // Inline: every host call with arguments takes one.
  DXCallArgs(TDXClass& object, IMoaMmValue* values, const HostValue* hostArgs, int32_t argCount, int32_t first)
      : object_(object) {
    ComPtr<TDXArgList>& own = object.CallArgsSlot();
    if (object.CallArgsInUse() || !own || !own->HeldOnce()) TakeFreshList();
    else list_ = own.Get();
    list_->LoadFromHost(values, hostArgs, argCount, first);
    // Taken only once loaded: a load that raised leaves the list free for the next call.
    if (!nested_) object.CallArgsInUse() = true;
  }
  ~DXCallArgs() {
    if (nested_) return;
    object_.CallArgsInUse() = false;
    // Emptied, so that no host list or string waits in it until the next call.
    if (list_->HeldOnce()) list_->Clear();
  }
  DXCallArgs(const DXCallArgs&) = delete;
  DXCallArgs& operator=(const DXCallArgs&) = delete;

  TDXArgList* Get() const { return list_; }

 private:
  // A nested call's own list, or a new one for the object when the Xtra kept its last.
  void TakeFreshList();

  TDXClass& object_;
  ComPtr<TDXArgList> nested_;
  TDXArgList* list_ = nullptr;
};

// Stores items 0 .. n-1 into hostArgs[start] ..; n is cut to the list's count. Void and other
// items leave their slots as the caller prepared them (zeroed: the host's void).
void StoreArgsToHost(TDXArgList& list, IMoaMmValue* values, HostValue* hostArgs, int32_t start, int32_t n);

}  // namespace dx
