#include "DXArgList.h"

#include <algorithm>

#include "DXClass.h"
#include "DXValue.h"

namespace dx {

TDXArgList::~TDXArgList() { Clear(); }

ComPtr<IDXArgList> TDXArgList::New() { return ComPtr<IDXArgList>(new TDXArgList); }

TDXArgList* TDXArgList::From(IUnknown* list) {
  ComPtr<IDXArgListObject> object = QueryAs<IDXArgListObject>(list, IID_IDXArgListObject);
  if (!object) return nullptr;
  return dynamic_cast<TDXArgList*>(static_cast<DXObjectBase*>(object->GetObject()));
}

void* TDXArgList::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXArgListObject))
    return static_cast<IDXArgListObject*>(this);
  return nullptr;
}

ComPtr<IDXValue> TDXArgList::Item(int32_t index) {
  if (index < 0 || index >= count_) return TDXValue::New();
  return ComPtr<IDXValue>(items_[index].Get());
}

// The values go back to void in place (what they held released), so that the next filling reuses
// them and their string room; one that an Xtra still holds is left to it.
void TDXArgList::Clear() {
  for (int32_t i = 0; i < count_; ++i) {
    ComPtr<TDXValue>& item = items_[i];
    if (item->HeldOnce()) item->Clear();
    else item.Reset();
  }
  count_ = 0;
}

TDXValue& TDXArgList::Added() {
  if (static_cast<size_t>(count_) == items_.size()) items_.emplace_back();
  ComPtr<TDXValue>& slot = items_[count_++];
  if (!slot || !slot->HeldOnce()) slot = ComPtr<TDXValue>(new TDXValue);
  return *slot.Get();
}

// Each setter copies or holds its argument across its own clearing.
void TDXArgList::AddInteger(int32_t value) { Added().SetInteger(value); }
void TDXArgList::AddFloat(double value) { Added().SetFloat(value); }
void TDXArgList::AddString(const std::string& value) { Added().SetString(value); }
void TDXArgList::AddPoint(const DXPoint& value) { Added().SetPoint(value); }
void TDXArgList::AddRect(const DXRect& value) { Added().SetRect(value); }
void TDXArgList::AddColor(uint32_t value) { Added().SetColor(value); }
void TDXArgList::AddSymbol(int32_t value) { Added().SetSymbol(value); }
void TDXArgList::AddMemberRef(const MemberRef& value) { Added().SetMemberRef(value); }
void TDXArgList::AddList(IDXList* value) { Added().SetList(value); }
void TDXArgList::AddPropList(IDXPropertyList* value) { Added().SetPropList(value); }

void TDXArgList::LoadFromHost(IMoaMmValue* values, const HostValue* hostArgs, int32_t argCount, int32_t first) {
  if (count_ > 0) Clear();
  if (!hostArgs || first < 0 || first >= argCount) return;
  if (items_.size() < static_cast<size_t>(argCount - first)) items_.reserve(static_cast<size_t>(argCount - first));
  for (int32_t i = first; i < argCount; ++i) Added().LoadFromHost(values, &hostArgs[i]);
}

void StoreArgsToHost(TDXArgList& list, IMoaMmValue* values, HostValue* hostArgs, int32_t start, int32_t n) {
  if (!hostArgs || start < 0) return;
  n = std::min(n, list.Count());
  for (int32_t i = 0; i < n; ++i) list.items_[i]->StoreToHost(values, &hostArgs[start + i]);
}

DXCallArgs::DXCallArgs(TDXClass& object, IMoaMmValue* values, const HostValue* hostArgs, int32_t argCount,
                       int32_t first)
    : object_(object) {
  if (object.CallArgsInUse()) {
    nested_ = ComPtr<TDXArgList>(new TDXArgList);
    list_ = nested_.Get();
  } else {
    ComPtr<TDXArgList>& own = object.CallArgsSlot();
    if (!own || !own->HeldOnce()) own = ComPtr<TDXArgList>(new TDXArgList);
    list_ = own.Get();
  }
  list_->LoadFromHost(values, hostArgs, argCount, first);
  // Taken only once loaded: a load that raised leaves the list free for the next call.
  if (!nested_) object.CallArgsInUse() = true;
}

DXCallArgs::~DXCallArgs() {
  if (nested_) return;
  object_.CallArgsInUse() = false;
  // Emptied, so that no host list or string waits in it until the next call.
  if (list_->HeldOnce()) list_->Clear();
}

}  // namespace dx
