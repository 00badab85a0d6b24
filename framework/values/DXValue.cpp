#include "DXValue.h"

#include <cmath>

namespace dx {

ComPtr<IDXValue> TDXValue::New() { return ComPtr<IDXValue>(new TDXValue); }

TDXValue* TDXValue::From(IUnknown* value) { return DXObjectFrom<TDXValue>(value); }

void* TDXValue::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXObject)) return static_cast<IDXObject*>(this);
  return nullptr;
}

int32_t TruncateToInt32(double x) {
  // Outside this range (and for NaN) the truncation is not defined; such floats read as 0.
  if (!(x > -2147483649.0 && x < 2147483648.0)) return 0;
  return static_cast<int32_t>(x);
}

void TDXValue::ClearFields() {
  kind_ = vkVoid;
  integer_ = 0;
  float_ = 0;
  color_ = 0;
  symbol_ = 0;
  string_.clear();
  point_ = {};
  rect_ = {};
  boolean_ = false;
  list_.Reset();
  propList_.Reset();
  clean_ = true;
}

void TDXValue::SetBoolean(bool value) {
  Clear();
  Written(vkInteger);
  boolean_ = value;
  integer_ = value ? 1 : 0;
  float_ = integer_;
}

void TDXValue::SetInteger(int32_t value) {
  Clear();
  Written(vkInteger);
  integer_ = value;
  boolean_ = value != 0;
  float_ = value;
}

void TDXValue::SetFloat(double value) {
  Clear();
  Written(vkFloat);
  float_ = value;
  integer_ = TruncateToInt32(value);
  boolean_ = integer_ != 0;
}

// The value's own string room is reused: a short text or one that fits costs no allocation.
void TDXValue::SetString(const std::string& value) {
  if (&value == &string_) {
    std::string own = std::move(string_);
    Clear();
    string_ = std::move(own);
  } else {
    Clear();
    string_.assign(value);
  }
  Written(vkString);
}

void TDXValue::SetPoint(const DXPoint& value) {
  const DXPoint copy = value;
  Clear();
  Written(vkPoint);
  point_ = copy;
}

void TDXValue::SetRect(const DXRect& value) {
  const DXRect copy = value;
  Clear();
  Written(vkRect);
  rect_ = copy;
}

void TDXValue::SetColor(uint32_t value) {
  Clear();
  Written(vkColor);
  color_ = value;
}

void TDXValue::SetSymbol(int32_t value) {
  Clear();
  Written(vkSymbol);
  symbol_ = value;
}

void TDXValue::SetMemberRef(const MemberRef& value) {
  const MemberRef copy = value;
  Clear();
  Written(vkMemberRef);
  memberRef_ = copy;
}

void TDXValue::SetList(IDXList* value) {
  ComPtr<IDXList> hold(value);  // survives the clearing when it is this value's own list
  Clear();
  Written(vkList);
  list_ = hold;
}

void TDXValue::SetPropList(IDXPropertyList* value) {
  ComPtr<IDXPropertyList> hold(value);
  Clear();
  Written(vkPropList);
  propList_ = hold;
}

}  // namespace dx
