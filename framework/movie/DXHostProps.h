// What the movie, cast and member wrappers share: property reads and writes of a host object,
// its name property, and an array of host values handed to a movie for one call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DXClass.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXValue.h"

namespace dx {

class TDXArgList;

// A new value loaded from a host value.
ComPtr<IDXValue> ValueFromHost(IMoaMmValue* values, const HostValue* hostValue);

// n host values for the host to read, all void at first, released with the array.
class HostValueArray {
 public:
  HostValueArray(IMoaMmValue* values, int32_t n);
  ~HostValueArray();
  HostValueArray(const HostValueArray&) = delete;
  HostValueArray& operator=(const HostValueArray&) = delete;

  // Never null, also for no values.
  HostValue* Data() { return values_.data(); }
  // The list's items 0 .. into values start ...
  void Store(TDXArgList& list, int32_t start);

 private:
  IMoaMmValue* service_;
  std::vector<HostValue> values_;
};

// The property read of a host object (its operation 4): a new value, or null when the host
// refuses (statusMatters) or gives no value service. The host value goes again in any case.
template <class HostObject>
ComPtr<IDXValue> ReadHostProp(const TDXClass& owner, HostObject* object, int32_t symbol, bool statusMatters = true) {
  ComPtr<IMoaMmValue> values = owner.GetValueInterface();
  if (!values || !object) return nullptr;
  ScopedHostValue hostValue(values.Get());
  const HRESULT status = object->GetProp(symbol, hostValue.Get());
  if (statusMatters && status != 0) return nullptr;
  return ValueFromHost(values.Get(), hostValue.Get());
}

// The property write (operation 5) of one of the framework's own values; true when the host
// took it.
template <class HostObject>
bool WriteHostProp(const TDXClass& owner, HostObject* object, int32_t symbol, IDXValue* value) {
  TDXValue* v = TDXValue::From(value);
  ComPtr<IMoaMmValue> values = owner.GetValueInterface();
  if (!v || !values || !object) return false;
  ScopedHostValue hostValue(values.Get());
  v->StoreToHost(values.Get(), hostValue.Get());
  return object->SetProp(symbol, hostValue.Get()) == 0;
}

// The "Name" property of a cast or member as a string; empty when the host does not give it.
template <class HostObject>
std::string ReadNameProp(const TDXClass& owner, HostObject* object) {
  ComPtr<IDXValue> name = ReadHostProp(owner, object, owner.GetSymbolManager()->StringToSymbol("Name"));
  return name ? name->GetString() : std::string();
}

// Whether the host accepted the name is not reported.
template <class HostObject>
void WriteNameProp(const TDXClass& owner, HostObject* object, const std::string& name) {
  ComPtr<IDXValue> value = owner.NewValue();
  value->SetString(name);
  WriteHostProp(owner, object, owner.GetSymbolManager()->StringToSymbol("Name"), value.Get());
}

}  // namespace dx
