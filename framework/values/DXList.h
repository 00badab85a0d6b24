// Live views of a host list or property list. A view holds nothing but the host's list value (and
// one host reference on it): every read and write goes to the host list at once, so every holder
// of that list sees it. Xtra indexes count from 0, the host's positions from 1.
#pragma once

#include <string>

#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

// What both views share; StoreToHost reaches it through IDXObject to hand the list back.
class TDXBaseList {
 public:
  TDXBaseList(IMoaMmValue* values, const HostValue* hostList);
  ~TDXBaseList();
  TDXBaseList(const TDXBaseList&) = delete;
  TDXBaseList& operator=(const TDXBaseList&) = delete;

  const HostValue& HostList() const { return hostList_; }

 protected:
  int32_t CountItems();
  // Null when the host cannot read the element.
  ComPtr<IDXValue> ItemAt(int32_t index);
  void SetItemAt(int32_t index, IDXValue* value);
  void Append(IDXValue* value);
  ComPtr<IDXValue> PropertyValue(int32_t symbol);
  void SetPropertyValue(int32_t symbol, IDXValue* value);
  int32_t SymbolOf(const std::string& name);
  std::string PropertyName(int32_t index);

 private:
  ComPtr<IMoaMmValue> values_;
  ComPtr<IMoaMmList> lists_;
  HostValue hostList_{};
};

// The operations both interfaces have, in their common order.
template <class ListInterface>
class TDXListView : public DXRefCounted<IDXObject, ListInterface>, public TDXBaseList {
 public:
  using TDXBaseList::TDXBaseList;

  void* __stdcall GetObject() override { return static_cast<DXObjectBase*>(this); }
  int32_t __stdcall Count() override { return CountItems(); }
  ComPtr<IDXValue> __stdcall Item(int32_t index) override { return ItemAt(index); }
  void __stdcall SetItem(int32_t index, IDXValue* value) override { SetItemAt(index, value); }
  void __stdcall Reserved() override {}

 protected:
  void* FindInterface(const GUID& iid) override {
    if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXObject)) return static_cast<IDXObject*>(this);
    return nullptr;
  }
};

class TDXList final : public TDXListView<IDXList> {
 public:
  using TDXListView::TDXListView;
  static ComPtr<IDXList> New(IMoaMmValue* values, const HostValue* hostList);

  void __stdcall Add(IDXValue* value) override { Append(value); }
};

class TDXPropertyList final : public TDXListView<IDXPropertyList> {
 public:
  using TDXListView::TDXListView;
  static ComPtr<IDXPropertyList> New(IMoaMmValue* values, const HostValue* hostList);

  ComPtr<IDXValue> __stdcall GetProp(int32_t symbol) override { return PropertyValue(symbol); }
  // Adds the property when the list lacks it.
  void __stdcall SetProp(int32_t symbol, IDXValue* value) override { SetPropertyValue(symbol, value); }
  ComPtr<IDXValue> __stdcall GetPropByName(const std::string& name) override {
    return PropertyValue(SymbolOf(name));
  }
  void __stdcall SetPropByName(const std::string& name, IDXValue* value) override {
    SetPropertyValue(SymbolOf(name), value);
  }
  // At most 255 characters; empty when the host cannot read the name.
  std::string __stdcall PropName(int32_t index) override { return PropertyName(index); }
};

}  // namespace dx
