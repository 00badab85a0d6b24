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
  if (written_ & wNumber) {
    integer_ = 0;
    floatIsInteger_ = false;
    boolean_ = false;
  }
  if (written_ & wFloat) float_ = 0;
  if (written_ & wString) string_.clear();
  if (written_ & wPoint) point_ = {};
  if (written_ & wRect) rect_ = {};
  if (written_ & wColor) color_ = 0;
  if (written_ & wSymbol) symbol_ = 0;
  if (written_ & wLists) {
    list_.Reset();
    propList_.Reset();
  }
  written_ = 0;
  clean_ = true;
}

void TDXValue::SetFloat(double value) {
  Clear();
  Written(vkFloat, wNumber | wFloat);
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
  Written(vkString, wString);
}

void TDXValue::SetPoint(const DXPoint& value) {
  const DXPoint copy = value;
  Clear();
  Written(vkPoint, wPoint);
  point_ = copy;
}

void TDXValue::SetRect(const DXRect& value) {
  const DXRect copy = value;
  Clear();
  Written(vkRect, wRect);
  rect_ = copy;
}

void TDXValue::SetColor(uint32_t value) {
  Clear();
  Written(vkColor, wColor);
  color_ = value;
}

void TDXValue::SetSymbol(int32_t value) {
  Clear();
  Written(vkSymbol, wSymbol);
  symbol_ = value;
}

void TDXValue::SetMemberRef(const MemberRef& value) {
  const MemberRef copy = value;
  Clear();
  Written(vkMemberRef, 0);
  memberRef_ = copy;
}

void TDXValue::SetList(IDXList* value) {
  ComPtr<IDXList> hold(value);  // survives the clearing when it is this value's own list
  Clear();
  Written(vkList, wLists);
  list_ = hold;
}

void TDXValue::SetPropList(IDXPropertyList* value) {
  ComPtr<IDXPropertyList> hold(value);
  Clear();
  Written(vkPropList, wLists);
  propList_ = hold;
}

}  // namespace dx
