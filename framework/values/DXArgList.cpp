/*
 * Collects call arguments as a list of values, reads them by index and copies them into the host's
 * argument array. Each typed adder gets an element from Added and sets its value there. DXCallArgs
 * picks the list a call works on: the one kept in the object's slot, or its own while that slot is
 * in use.
 */
#include "DXArgList.h"

#include <algorithm>

#include "DXClass.h"
#include "DXValue.h"

namespace dx {

TDXArgList::~TDXArgList() { Clear(); }

ComPtr<IDXArgList> TDXArgList::New() { return ComPtr<IDXArgList>(new TDXArgList); }

// The result carries no reference, so the caller must keep list alive; null for a foreign object
// or another class.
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
  // An index outside the list yields a fresh value, not null.
  if (index < 0 || index >= count_) return TDXValue::New();
  return ComPtr<IDXValue>(items_[index].Get());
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

void StoreArgsToHost(TDXArgList& list, IMoaMmValue* values, HostValue* hostArgs, int32_t start, int32_t n) {
  if (!hostArgs || start < 0) return;
  // With 2 items, start 1 and n 3, only hostArgs[1] and hostArgs[2] are written.
  n = std::min(n, list.Count());
  for (int32_t i = 0; i < n; ++i) list.items_[i]->StoreToHost(values, &hostArgs[start + i]);
}

void DXCallArgs::TakeFreshList() {
  // Replacing the slot now could free the list an outer call still points to.
  if (object_.CallArgsInUse()) {
    nested_ = ComPtr<TDXArgList>(new TDXArgList);
    list_ = nested_.Get();
    return;
  }
  ComPtr<TDXArgList>& own = object_.CallArgsSlot();
  own = ComPtr<TDXArgList>(new TDXArgList);
  list_ = own.Get();
}

}  // namespace dx
