// The two conversions between a host value and a TDXValue, one row per host type and per kind.
// The host's statuses are not looked at: a value takes whatever the host wrote into zeroed
// fields, and a host without the colour or member-reference service leaves zeros.
#include <string>

#include "DXList.h"
#include "DXValue.h"

namespace dx {

struct DXValueHostConversion {
  using Loader = void (*)(TDXValue&, IMoaMmValue*, const HostValue*);
  using Storer = void (*)(TDXValue&, IMoaMmValue*, HostValue*);

  static void LoadVoid(TDXValue& v, IMoaMmValue*, const HostValue*) { v.kind_ = vkVoid; }

  static void LoadInteger(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    int32_t n = 0;
    values->ValueToInteger(h, &n);
    v.SetNumberFields(n);
  }

  // A host symbol reaches the Xtras as an integer holding the symbol number.
  static void LoadSymbol(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    int32_t symbol = 0;
    values->ValueToSymbol(h, &symbol);
    v.SetNumberFields(symbol);
    v.written_ |= TDXValue::wSymbol;
    v.symbol_ = symbol;
  }

  static void LoadString(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    int32_t length = 0;
    values->ValueStringLength(h, &length);
    if (length < 0) length = 0;
    v.kind_ = vkString;
    v.written_ |= TDXValue::wString;
    v.string_.assign(static_cast<size_t>(length), '\0');
    // The host writes the terminator into the string's own closing zero.
    if (length > 0) values->ValueToString(h, &v.string_[0], length + 1);
  }

  static void LoadFloat(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    double x = 0;
    values->ValueToFloat(h, &x);
    v.kind_ = vkFloat;
    v.written_ |= TDXValue::wNumber | TDXValue::wFloat;
    v.float_ = x;
    v.floatIsInteger_ = false;
    v.integer_ = TruncateToInt32(x);
    v.boolean_ = v.integer_ != 0;
  }

  static void LoadList(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    v.kind_ = vkList;
    v.written_ |= TDXValue::wLists;
    v.list_ = TDXList::New(values, h);
  }

  static void LoadPropList(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    v.kind_ = vkPropList;
    v.written_ |= TDXValue::wLists;
    v.propList_ = TDXPropertyList::New(values, h);
  }

  static void LoadPoint(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    HostPoint p{};
    values->ValueToPoint(h, &p);
    v.kind_ = vkPoint;
    v.written_ |= TDXValue::wPoint;
    v.point_ = DXPoint{p.h, p.v};
  }

  static void LoadRect(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    HostRect r{};
    values->ValueToRect(h, &r);
    v.kind_ = vkRect;
    v.written_ |= TDXValue::wRect;
    v.rect_ = DXRect{r.left, r.top, r.right, r.bottom};
  }

  static void LoadMemberRef(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    MemberRef m{};
    if (auto director = QueryAs<IHostDirectorValue>(values, IID_IHostDirectorValue)) director->ValueToMemberRef(h, &m);
    v.kind_ = vkMemberRef;
    v.memberRef_ = m;
  }

  // Towards the Xtras a colour is always RGB, red lowest; a host colour below 256 is a palette index.
  static void LoadColor(TDXValue& v, IMoaMmValue* values, const HostValue* h) {
    uint32_t color = 0;
    if (auto colors = QueryAs<IHostColorValue>(values, IID_IHostColorValue)) {
      uint32_t number = 0;
      colors->ValueToColor(h, &number);
      if (number < 256) colors->PaletteIndexToColor(static_cast<uint8_t>(number), &color);
      else color = number;
    }
    v.kind_ = vkColor;
    v.written_ |= TDXValue::wColor | TDXValue::wNumber | TDXValue::wFloat;
    v.color_ = color & 0xFFFFFF;
    v.boolean_ = false;
    v.integer_ = 0;
    v.float_ = 0;
    v.floatIsInteger_ = false;
  }

  static void LoadOther(TDXValue& v, IMoaMmValue*, const HostValue*) { v.kind_ = vkOther; }

  struct LoadRow {
    int32_t hostType;
    Loader load;
  };
  static constexpr LoadRow kLoads[] = {
      {hvVoid, &LoadVoid},     {hvInteger, &LoadInteger}, {hvSymbol, &LoadSymbol},
      {hvString, &LoadString}, {hvFloat, &LoadFloat},     {hvList, &LoadList},
      {hvPoint, &LoadPoint},   {hvRect, &LoadRect},       {hvPropList, &LoadPropList},
      {hvMemberRef, &LoadMemberRef}, {hvColor, &LoadColor},
  };

  static void StoreNothing(TDXValue&, IMoaMmValue*, HostValue*) {}

  static void StoreInteger(TDXValue& v, IMoaMmValue* values, HostValue* h) { values->IntegerToValue(v.integer_, h); }

  static void StoreString(TDXValue& v, IMoaMmValue* values, HostValue* h) {
    values->StringToValue(v.string_.c_str(), h);
  }

  static void StoreFloat(TDXValue& v, IMoaMmValue* values, HostValue* h) { values->FloatToValue(v.float_, h); }

  static void StoreRect(TDXValue& v, IMoaMmValue* values, HostValue* h) {
    const HostRect r{v.rect_.top, v.rect_.left, v.rect_.bottom, v.rect_.right};
    values->RectToValue(&r, h);
  }

  static void StorePoint(TDXValue& v, IMoaMmValue* values, HostValue* h) {
    const HostPoint p{v.point_.y, v.point_.x};
    values->PointToValue(&p, h);
  }

  // Towards the host a colour is always RGB with 1 in the top byte, never a palette index.
  static void StoreColor(TDXValue& v, IMoaMmValue* values, HostValue* h) {
    if (auto colors = QueryAs<IHostColorValue>(values, IID_IHostColorValue))
      colors->ColorToValue((v.color_ & 0xFFFFFF) | 0x01000000, h);
  }

  static void StoreSymbol(TDXValue& v, IMoaMmValue* values, HostValue* h) { values->SymbolToValue(v.symbol_, h); }

  static void StoreMemberRef(TDXValue& v, IMoaMmValue* values, HostValue* h) {
    if (auto director = QueryAs<IHostDirectorValue>(values, IID_IHostDirectorValue))
      director->MemberRefToValue(&v.memberRef_, h);
  }

  // The host list goes back with a reference of its own; a list the framework did not load
  // (none, or not one of its views) has no host list to give, and nothing is written.
  static void StoreView(IUnknown* view, IMoaMmValue* values, HostValue* h) {
    const TDXBaseList* list = DXObjectFrom<TDXBaseList>(view);
    if (!list || IsVoidHostValue(list->HostList())) return;
    HostValue copy = list->HostList();
    values->ValueAddRef(&copy);
    *h = copy;
  }
  static void StoreList(TDXValue& v, IMoaMmValue* values, HostValue* h) { StoreView(v.list_.Get(), values, h); }
  static void StorePropList(TDXValue& v, IMoaMmValue* values, HostValue* h) {
    StoreView(v.propList_.Get(), values, h);
  }

  // By kind, in the kinds' order.
  static constexpr Storer kStores[] = {
      &StoreNothing, &StoreNothing, &StoreInteger, &StoreString, &StoreFloat,   &StoreRect,
      &StorePoint,   &StoreColor,   &StoreSymbol,  &StoreMemberRef, &StoreList, &StorePropList,
  };
  static_assert(sizeof kStores / sizeof kStores[0] == vkPropList + 1);
};

void TDXValue::LoadOfType(IMoaMmValue* values, const HostValue* hostValue, int32_t type) {
  for (const auto& row : DXValueHostConversion::kLoads)
    if (row.hostType == type) return row.load(*this, values, hostValue);
  DXValueHostConversion::LoadOther(*this, values, hostValue);
}

void TDXValue::StoreOfKind(IMoaMmValue* values, HostValue* hostValue) {
  if (kind_ > vkPropList) return;
  DXValueHostConversion::kStores[kind_](*this, values, hostValue);
}

}  // namespace dx
