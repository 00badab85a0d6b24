#include "DXList.h"

#include <cstring>
#include <limits>

#include "DXValue.h"

namespace dx {

namespace {

// The host position of an Xtra index; 0 (no such position) for an index no list has, which
// is then not put to the host at all.
int32_t HostPosition(int32_t index) {
  return index >= 0 && index < std::numeric_limits<int32_t>::max() ? index + 1 : 0;
}

}  // namespace

TDXBaseList::TDXBaseList(IMoaMmValue* values, const HostValue* hostList)
    : values_(values), lists_(QueryAs<IMoaMmList>(values, IID_IMoaMmList)) {
  if (values && hostList) {
    hostList_ = *hostList;
    values->ValueAddRef(&hostList_);
  }
}

TDXBaseList::~TDXBaseList() {
  if (values_ && !IsVoidHostValue(hostList_)) values_->ValueRelease(&hostList_);
}

ComPtr<IDXList> TDXList::New(IMoaMmValue* values, const HostValue* hostList) {
  return ComPtr<IDXList>(new TDXList(values, hostList));
}

ComPtr<IDXPropertyList> TDXPropertyList::New(IMoaMmValue* values, const HostValue* hostList) {
  return ComPtr<IDXPropertyList>(new TDXPropertyList(values, hostList));
}

int32_t TDXBaseList::CountItems() {
  int32_t n = 0;
  if (lists_) lists_->CountElements(&hostList_, &n);
  return n;
}

namespace {

// A new value loaded from a host value the list service just wrote; the temporary goes in any case.
ComPtr<IDXValue> LoadedValue(IMoaMmValue* values, ScopedHostValue& temporary) {
  ComPtr<IDXValue> value = TDXValue::New();
  TDXValue::From(value.Get())->LoadFromHost(values, temporary.Get());
  return value;
}

// The host form of an Xtra's value: void unless it is one of the framework's own values.
void StoreInto(IMoaMmValue* values, IDXValue* value, ScopedHostValue& temporary) {
  if (TDXValue* v = TDXValue::From(value)) v->StoreToHost(values, temporary.Get());
}

}  // namespace

ComPtr<IDXValue> TDXBaseList::ItemAt(int32_t index) {
  const int32_t position = HostPosition(index);
  if (!lists_ || position == 0) return nullptr;
  ScopedHostValue element(values_.Get());
  if (lists_->GetValueByIndex(&hostList_, position, element.Get()) != 0) return nullptr;
  return LoadedValue(values_.Get(), element);
}

void TDXBaseList::SetItemAt(int32_t index, IDXValue* value) {
  const int32_t position = HostPosition(index);
  if (!lists_ || position == 0) return;
  ScopedHostValue element(values_.Get());
  StoreInto(values_.Get(), value, element);
  lists_->SetValueByIndex(&hostList_, position, element.Get());
}

void TDXBaseList::Append(IDXValue* value) {
  if (!lists_) return;
  ScopedHostValue element(values_.Get());
  StoreInto(values_.Get(), value, element);
  lists_->AppendValue(&hostList_, element.Get());
}

ComPtr<IDXValue> TDXBaseList::PropertyValue(int32_t symbol) {
  if (!lists_) return nullptr;
  ScopedHostValue property(values_.Get());
  values_->SymbolToValue(symbol, property.Get());
  ScopedHostValue found(values_.Get());
  if (lists_->GetValueByProperty(&hostList_, property.Get(), found.Get()) != 0) return nullptr;
  return LoadedValue(values_.Get(), found);
}

void TDXBaseList::SetPropertyValue(int32_t symbol, IDXValue* value) {
  if (!lists_) return;
  ScopedHostValue property(values_.Get());
  values_->SymbolToValue(symbol, property.Get());
  ScopedHostValue element(values_.Get());
  StoreInto(values_.Get(), value, element);
  if (lists_->SetValueByProperty(&hostList_, property.Get(), element.Get()) != 0)
    lists_->AddProperty(&hostList_, property.Get(), element.Get());
}

int32_t TDXBaseList::SymbolOf(const std::string& name) {
  int32_t symbol = 0;
  if (values_) values_->StringToSymbol(name.c_str(), &symbol);
  return symbol;
}

std::string TDXBaseList::PropertyName(int32_t index) {
  const int32_t position = HostPosition(index);
  if (!lists_ || position == 0) return std::string();
  ScopedHostValue name(values_.Get());
  if (lists_->GetPropertyNameByIndex(&hostList_, position, name.Get()) != 0) return std::string();
  TDXValue symbol;
  symbol.LoadFromHost(values_.Get(), name.Get());
  char text[256];
  std::memset(text, 0, sizeof text);
  values_->SymbolToString(symbol.GetSymbol(), text, sizeof text - 1);
  return std::string(text, strnlen(text, sizeof text));
}

}  // namespace dx
