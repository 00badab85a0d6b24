#include "HostValues.h"

#include <algorithm>
#include <cstring>

#include "DXText.h"

namespace host {

namespace {

std::string Folded(const char* name) {
  std::string s(name);
  for (char& c : s) c = dx::UpperAscii(c);
  return s;
}

bool IsVoid(const dx::HostValue& v) { return v.word0 == 0 && v.word1 == 0; }

constexpr int32_t kAnyType = -1;
// The host's answer for a value of the wrong type or a position the list does not have.
constexpr HRESULT kRefused = E_FAIL;

}  // namespace

void* HostValues::Find(const GUID& iid) {
  for (const GUID& g : withheld_)
    if (dx::SameGuid(g, iid)) return nullptr;
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaMmValue))
    return static_cast<dx::IMoaMmValue*>(this);
  if (dx::SameGuid(iid, dx::IID_IMoaMmList)) return static_cast<dx::IMoaMmList*>(this);
  if (dx::SameGuid(iid, dx::IID_IHostColorValue)) return static_cast<dx::IHostColorValue*>(this);
  if (dx::SameGuid(iid, dx::IID_IHostDirectorValue)) return static_cast<dx::IHostDirectorValue*>(this);
  return nullptr;
}

void HostValues::Withhold(const GUID& service) { withheld_.push_back(service); }

// ---------------------------------------------------------------------------------------------
// Symbols

int32_t HostValues::Symbol(const std::string& name) {
  auto [it, added] = symbols_.emplace(Folded(name.c_str()), 0);
  if (added) {
    names_.push_back(name);
    asked_.push_back(false);
    it->second = static_cast<int32_t>(names_.size());
  }
  return it->second;
}

std::vector<std::string> HostValues::AskedNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < names_.size(); ++i)
    if (asked_[i]) names.push_back(names_[i]);
  return names;
}

bool HostValues::AskedFor(const std::string& name) const {
  const auto it = symbols_.find(Folded(name.c_str()));
  return it != symbols_.end() && asked_[static_cast<size_t>(it->second - 1)];
}

std::string HostValues::SymbolName(int32_t symbol) const {
  if (symbol < 1 || symbol > static_cast<int32_t>(names_.size())) return std::string();
  return names_[symbol - 1];
}

HRESULT __stdcall HostValues::StringToSymbol(const char* name, int32_t* outSymbol) {
  if (!name || !outSymbol) return E_INVALIDARG;
  *outSymbol = Symbol(name);
  asked_[static_cast<size_t>(*outSymbol - 1)] = true;
  return S_OK;
}

namespace {
// Copies at most size - 1 characters and a terminator, like every text the host gives.
HRESULT CopyText(const std::string& text, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return E_INVALIDARG;
  const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return S_OK;
}
}  // namespace

HRESULT __stdcall HostValues::SymbolToString(int32_t symbol, char* buffer, int32_t size) {
  if (symbol < 1 || symbol > static_cast<int32_t>(names_.size())) return E_INVALIDARG;
  return CopyText(names_[symbol - 1], buffer, size);
}

// ---------------------------------------------------------------------------------------------
// Records

dx::HostValue HostValues::Make(Record record) {
  const uint32_t number = nextRecord_++;
  const dx::HostValue value{static_cast<uint32_t>(record.type), number};
  record.refs = 1;
  records_.emplace(number, std::move(record));
  return value;
}

HRESULT HostValues::Put(Record record, dx::HostValue* out) {
  if (!out) return E_INVALIDARG;
  *out = Make(std::move(record));
  return S_OK;
}

const HostValues::Record* HostValues::Peek(const dx::HostValue& value) const {
  auto it = records_.find(value.word1);
  if (it == records_.end() || static_cast<uint32_t>(it->second.type) != value.word0) return nullptr;
  return &it->second;
}

void HostValues::Error(const char* operation, const dx::HostValue& value) {
  const bool released = value.word1 > 0 && value.word1 < nextRecord_;
  errors_.push_back(std::string(operation) + ": host value (type " + std::to_string(value.word0) + ", #" +
                    std::to_string(value.word1) + ") " + (released ? "was already released" : "is unknown"));
}

HostValues::Record* HostValues::Live(const dx::HostValue* value, int32_t type, const char* operation) {
  if (!value || IsVoid(*value)) return nullptr;
  auto* record = const_cast<Record*>(Peek(*value));
  if (!record) {
    Error(operation, *value);
    return nullptr;
  }
  return type == kAnyType || record->type == type ? record : nullptr;
}

void HostValues::AddRef(const dx::HostValue& value) {
  if (Record* r = Live(&value, kAnyType, "ValueAddRef")) ++r->refs;
}

void HostValues::Release(const dx::HostValue& value) {
  Record* r = Live(&value, kAnyType, "ValueRelease");
  if (!r || --r->refs > 0) return;
  // What the value held goes after it, so that a list holding itself cannot loop.
  std::vector<dx::HostValue> held = std::move(r->items);
  held.insert(held.end(), r->props.begin(), r->props.end());
  records_.erase(value.word1);
  for (const auto& v : held) Release(v);
}

HRESULT __stdcall HostValues::ValueAddRef(dx::HostValue* value) {
  if (!value) return E_INVALIDARG;
  AddRef(*value);
  return S_OK;
}

HRESULT __stdcall HostValues::ValueRelease(dx::HostValue* value) {
  if (!value) return E_INVALIDARG;
  Release(*value);
  return S_OK;
}

HRESULT __stdcall HostValues::ValueType(const dx::HostValue* value, int32_t* outType) {
  if (!value || !outType) return E_INVALIDARG;
  if (IsVoid(*value)) {
    *outType = dx::hvVoid;
    return S_OK;
  }
  const Record* r = Live(value, kAnyType, "ValueType");
  if (!r) return kRefused;
  *outType = r->type;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Conversions: each writes or reads one field of a record of its type.

template <class Field, class From>
HRESULT HostValues::MakeWith(int32_t type, Field Record::*field, const From& from, dx::HostValue* out) {
  Record r;
  r.type = type;
  r.*field = static_cast<Field>(from);
  return Put(std::move(r), out);
}

template <class Field, class To>
HRESULT HostValues::ReadField(const dx::HostValue* value, int32_t type, Field Record::*field, To* out,
                              const char* operation) {
  const Record* r = Live(value, type, operation);
  if (!out) return E_INVALIDARG;
  if (!r) return kRefused;
  *out = static_cast<To>(r->*field);
  return S_OK;
}

HRESULT __stdcall HostValues::IntegerToValue(int32_t n, dx::HostValue* out) {
  return MakeWith(dx::hvInteger, &Record::integer, n, out);
}
HRESULT __stdcall HostValues::ValueToInteger(const dx::HostValue* value, int32_t* out) {
  return ReadField(value, dx::hvInteger, &Record::integer, out, "ValueToInteger");
}
HRESULT __stdcall HostValues::SymbolToValue(int32_t symbol, dx::HostValue* out) {
  return MakeWith(dx::hvSymbol, &Record::integer, symbol, out);
}
HRESULT __stdcall HostValues::ValueToSymbol(const dx::HostValue* value, int32_t* out) {
  return ReadField(value, dx::hvSymbol, &Record::integer, out, "ValueToSymbol");
}
HRESULT __stdcall HostValues::StringToValue(const char* text, dx::HostValue* out) {
  return text ? MakeWith(dx::hvString, &Record::text, text, out) : E_INVALIDARG;
}
HRESULT __stdcall HostValues::ValueStringLength(const dx::HostValue* value, int32_t* out) {
  const Record* r = Live(value, dx::hvString, "ValueStringLength");
  if (!out) return E_INVALIDARG;
  if (!r) return kRefused;
  *out = static_cast<int32_t>(r->text.size());
  return S_OK;
}
HRESULT __stdcall HostValues::ValueToString(const dx::HostValue* value, char* buffer, int32_t size) {
  const Record* r = Live(value, dx::hvString, "ValueToString");
  if (!r) return kRefused;
  ++stringCopies_;
  return CopyText(r->text, buffer, size);
}
HRESULT __stdcall HostValues::FloatToValue(double x, dx::HostValue* out) {
  return MakeWith(dx::hvFloat, &Record::number, x, out);
}
HRESULT __stdcall HostValues::ValueToFloat(const dx::HostValue* value, double* out) {
  return ReadField(value, dx::hvFloat, &Record::number, out, "ValueToFloat");
}
HRESULT __stdcall HostValues::PointToValue(const dx::HostPoint* p, dx::HostValue* out) {
  return p ? MakeWith(dx::hvPoint, &Record::point, *p, out) : E_INVALIDARG;
}
HRESULT __stdcall HostValues::ValueToPoint(const dx::HostValue* value, dx::HostPoint* out) {
  return ReadField(value, dx::hvPoint, &Record::point, out, "ValueToPoint");
}
HRESULT __stdcall HostValues::RectToValue(const dx::HostRect* rect, dx::HostValue* out) {
  return rect ? MakeWith(dx::hvRect, &Record::rect, *rect, out) : E_INVALIDARG;
}
HRESULT __stdcall HostValues::ValueToRect(const dx::HostValue* value, dx::HostRect* out) {
  return ReadField(value, dx::hvRect, &Record::rect, out, "ValueToRect");
}
HRESULT __stdcall HostValues::ValueToColor(const dx::HostValue* value, uint32_t* outColor) {
  return ReadField(value, dx::hvColor, &Record::integer, outColor, "ValueToColor");
}
HRESULT __stdcall HostValues::ColorToValue(uint32_t color, dx::HostValue* out) {
  return MakeWith(dx::hvColor, &Record::integer, color, out);
}

HRESULT __stdcall HostValues::PaletteIndexToColor(uint8_t index, uint32_t* outColor) {
  if (!outColor) return E_INVALIDARG;
  *outColor = palette_ ? palette_(index) & 0xFFFFFF : 0;
  return S_OK;
}

HRESULT __stdcall HostValues::ValueToMemberRef(const dx::HostValue* value, dx::MemberRef* out) {
  return ReadField(value, dx::hvMemberRef, &Record::member, out, "ValueToMemberRef");
}
HRESULT __stdcall HostValues::MemberRefToValue(const dx::MemberRef* ref, dx::HostValue* out) {
  return ref ? MakeWith(dx::hvMemberRef, &Record::member, *ref, out) : E_INVALIDARG;
}
HRESULT __stdcall HostValues::ValueToSpriteRef(const dx::HostValue* value, int16_t* out) {
  return ReadField(value, hvSpriteRef, &Record::integer, out, "ValueToSpriteRef");
}
HRESULT __stdcall HostValues::SpriteRefToValue(const int16_t* ref, dx::HostValue* out) {
  return ref ? MakeWith(hvSpriteRef, &Record::integer, *ref, out) : E_INVALIDARG;
}

// ---------------------------------------------------------------------------------------------
// Lists

namespace {
bool HasPosition(const std::vector<dx::HostValue>& items, int32_t pos) {
  return pos >= 1 && static_cast<size_t>(pos) <= items.size();
}
}  // namespace

HostValues::Record* HostValues::LiveList(const dx::HostValue* value, const char* operation) {
  Record* r = Live(value, kAnyType, operation);
  return r && (r->type == dx::hvList || r->type == dx::hvPropList) ? r : nullptr;
}

HRESULT __stdcall HostValues::CountElements(const dx::HostValue* list, int32_t* out) {
  const Record* r = LiveList(list, "CountElements");
  if (!out) return E_INVALIDARG;
  if (!r) return kRefused;
  *out = static_cast<int32_t>(r->items.size());
  return S_OK;
}

HRESULT __stdcall HostValues::GetValueByIndex(const dx::HostValue* list, int32_t pos, dx::HostValue* out) {
  const Record* r = LiveList(list, "GetValueByIndex");
  if (!out) return E_INVALIDARG;
  if (!r || !HasPosition(r->items, pos)) return kRefused;
  *out = r->items[pos - 1];
  AddRef(*out);
  return S_OK;
}

HRESULT __stdcall HostValues::SetValueByIndex(dx::HostValue* list, int32_t pos, const dx::HostValue* value) {
  Record* r = LiveList(list, "SetValueByIndex");
  if (!value) return E_INVALIDARG;
  if (!r || !HasPosition(r->items, pos)) return kRefused;
  AddRef(*value);
  const dx::HostValue old = std::exchange(r->items[pos - 1], *value);
  Release(old);
  return S_OK;
}

HRESULT __stdcall HostValues::AppendValue(dx::HostValue* list, const dx::HostValue* value) {
  Record* r = Live(list, dx::hvList, "AppendValue");
  if (!value) return E_INVALIDARG;
  if (!r) return kRefused;
  AddRef(*value);
  r->items.push_back(*value);
  return S_OK;
}

int HostValues::FindProperty(const Record& list, const dx::HostValue& prop) const {
  // Plain values name the same property when they are equal; lists only when they are one list.
  const int32_t type = static_cast<int32_t>(prop.word0);
  const bool byContent = type == dx::hvInteger || type == dx::hvSymbol || type == dx::hvString ||
                         type == dx::hvFloat || type == dx::hvColor;
  const Record* wanted = Peek(prop);
  for (size_t i = 0; i < list.props.size(); ++i) {
    const dx::HostValue& name = list.props[i];
    if (name.word0 != prop.word0) continue;
    if (name.word1 == prop.word1) return static_cast<int>(i);
    const Record* have = Peek(name);
    if (byContent && have && wanted && have->integer == wanted->integer && have->number == wanted->number &&
        have->text == wanted->text)
      return static_cast<int>(i);
  }
  return -1;
}

HRESULT __stdcall HostValues::GetValueByProperty(const dx::HostValue* list, const dx::HostValue* prop,
                                                 dx::HostValue* out) {
  const Record* r = Live(list, dx::hvPropList, "GetValueByProperty");
  if (!prop || !out) return E_INVALIDARG;
  const int i = r ? FindProperty(*r, *prop) : -1;
  if (i < 0) return kRefused;
  *out = r->items[i];
  AddRef(*out);
  return S_OK;
}

HRESULT __stdcall HostValues::SetValueByProperty(dx::HostValue* list, const dx::HostValue* prop,
                                                 const dx::HostValue* value) {
  Record* r = Live(list, dx::hvPropList, "SetValueByProperty");
  if (!prop || !value) return E_INVALIDARG;
  const int i = r ? FindProperty(*r, *prop) : -1;
  if (i < 0) return kRefused;
  return SetValueByIndex(list, i + 1, value);
}

HRESULT __stdcall HostValues::AddProperty(dx::HostValue* list, const dx::HostValue* prop, const dx::HostValue* value) {
  Record* r = Live(list, dx::hvPropList, "AddProperty");
  if (!prop || !value) return E_INVALIDARG;
  if (!r) return kRefused;
  AddRef(*prop);
  AddRef(*value);
  r->props.push_back(*prop);
  r->items.push_back(*value);
  return S_OK;
}

HRESULT __stdcall HostValues::GetPropertyNameByIndex(const dx::HostValue* list, int32_t pos, dx::HostValue* out) {
  const Record* r = Live(list, dx::hvPropList, "GetPropertyNameByIndex");
  if (!out) return E_INVALIDARG;
  if (!r || !HasPosition(r->props, pos)) return kRefused;
  *out = r->props[pos - 1];
  AddRef(*out);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// For tests and dxhost

namespace {
template <class F>
dx::HostValue Made(F&& make) {
  dx::HostValue v{};
  make(&v);
  return v;
}
}  // namespace

dx::HostValue HostValues::NewInteger(int32_t n) { return Made([&](dx::HostValue* v) { IntegerToValue(n, v); }); }
dx::HostValue HostValues::NewSymbol(const std::string& name) {
  return Made([&](dx::HostValue* v) { SymbolToValue(Symbol(name), v); });
}
dx::HostValue HostValues::NewString(const std::string& text) {
  return Made([&](dx::HostValue* v) { StringToValue(text.c_str(), v); });
}
dx::HostValue HostValues::NewFloat(double x) { return Made([&](dx::HostValue* v) { FloatToValue(x, v); }); }
dx::HostValue HostValues::NewPoint(int32_t x, int32_t y) {
  const dx::HostPoint p{y, x};
  return Made([&](dx::HostValue* v) { PointToValue(&p, v); });
}
dx::HostValue HostValues::NewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const dx::HostRect r{top, left, bottom, right};
  return Made([&](dx::HostValue* v) { RectToValue(&r, v); });
}
dx::HostValue HostValues::NewColor(uint32_t number) {
  return Made([&](dx::HostValue* v) { ColorToValue(number, v); });
}
dx::HostValue HostValues::NewMemberRef(int32_t cast, int32_t member) {
  const dx::MemberRef m{cast, member};
  return Made([&](dx::HostValue* v) { MemberRefToValue(&m, v); });
}
dx::HostValue HostValues::NewSpriteRef(int16_t sprite) {
  return Made([&](dx::HostValue* v) { SpriteRefToValue(&sprite, v); });
}
dx::HostValue HostValues::NewList() { return NewOfType(dx::hvList); }
dx::HostValue HostValues::NewPropList() { return NewOfType(dx::hvPropList); }
dx::HostValue HostValues::NewOfType(int32_t type) {
  if (type == dx::hvVoid) return dx::HostValue{};
  Record r;
  r.type = type;
  return Make(std::move(r));
}

template <class Field>
Field HostValues::FieldOf(const dx::HostValue& value, Field Record::*field) const {
  const Record* r = Peek(value);
  return r ? r->*field : Field{};
}

int32_t HostValues::TypeOf(const dx::HostValue& value) const { return FieldOf(value, &Record::type); }
bool HostValues::IsLive(const dx::HostValue& value) const { return Peek(value) != nullptr; }
long HostValues::References(const dx::HostValue& value) const { return FieldOf(value, &Record::refs); }
int32_t HostValues::IntegerOf(const dx::HostValue& value) const { return FieldOf(value, &Record::integer); }
double HostValues::FloatOf(const dx::HostValue& value) const { return FieldOf(value, &Record::number); }
std::string HostValues::TextOf(const dx::HostValue& value) const { return FieldOf(value, &Record::text); }
dx::HostPoint HostValues::PointOf(const dx::HostValue& value) const { return FieldOf(value, &Record::point); }
dx::HostRect HostValues::RectOf(const dx::HostValue& value) const { return FieldOf(value, &Record::rect); }
dx::MemberRef HostValues::MemberRefOf(const dx::HostValue& value) const { return FieldOf(value, &Record::member); }
const std::vector<dx::HostValue>& HostValues::Items(const dx::HostValue& list) const {
  static const std::vector<dx::HostValue> none;
  const Record* r = Peek(list);
  return r ? r->items : none;
}
const std::vector<dx::HostValue>& HostValues::Properties(const dx::HostValue& list) const {
  static const std::vector<dx::HostValue> none;
  const Record* r = Peek(list);
  return r ? r->props : none;
}

std::vector<dx::HostValue> HostValues::LiveValues() const {
  std::vector<dx::HostValue> live;
  for (const auto& [number, record] : records_) live.push_back({static_cast<uint32_t>(record.type), number});
  return live;
}

}  // namespace host
