/*
 * Loads framework values from host values and manages the argument array of one host call.
 */
#include "DXHostProps.h"

#include <algorithm>

#include "DXArgList.h"

namespace dx {

ComPtr<IDXValue> ValueFromHost(IMoaMmValue* values, const HostValue* hostValue) {
  ComPtr<IDXValue> value = TDXValue::New();
  TDXValue::From(value.Get())->LoadFromHost(values, hostValue);
  return value;
}

// At least one element keeps Data() non-null for an empty list.
HostValueArray::HostValueArray(IMoaMmValue* values, int32_t n)
    : service_(values), values_(static_cast<size_t>(std::max(n, 1))) {}

HostValueArray::~HostValueArray() {
  for (HostValue& v : values_)
    if (service_ && !IsVoidHostValue(v)) service_->ValueRelease(&v);
}

void HostValueArray::Store(TDXArgList& list, int32_t start) {
  // Three values with start 1 leave room for two items.
  StoreArgsToHost(list, service_, values_.data(), start, static_cast<int32_t>(values_.size()) - start);
}

}  // namespace dx
