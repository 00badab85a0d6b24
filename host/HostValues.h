// The host's value service: symbols (one per name, whatever its letter case) and host values,
// with the list, colour and member-reference services answered by QueryInterface on it.
//
// Every value but void is a record with a reference count, named by its 8 bytes (type, record
// number); copying the 8 bytes and adding a reference shares one record, which is how lists keep
// their identity. Record numbers are never reused, so a value released twice, or used after its
// last release, is caught and reported instead of reaching another value.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HostObject.h"

namespace host {

// A sprite reference: a host type the framework does not convert.
inline constexpr int32_t hvSpriteRef = 14;

class HostValues final
    : public HostObject<dx::IMoaMmValue, dx::IMoaMmList, dx::IHostColorValue, dx::IHostDirectorValue> {
 public:
  // IMoaMmValue
  HRESULT __stdcall StringToSymbol(const char* name, int32_t* outSymbol) override;
  HRESULT __stdcall SymbolToString(int32_t symbol, char* buffer, int32_t size) override;
  HRESULT __stdcall ValueAddRef(dx::HostValue* value) override;
  HRESULT __stdcall ValueType(const dx::HostValue* value, int32_t* outType) override;
  HRESULT __stdcall ValueRelease(dx::HostValue* value) override;
  HRESULT __stdcall IntegerToValue(int32_t n, dx::HostValue* out) override;
  HRESULT __stdcall ValueToInteger(const dx::HostValue* value, int32_t* out) override;
  HRESULT __stdcall SymbolToValue(int32_t symbol, dx::HostValue* out) override;
  HRESULT __stdcall ValueToSymbol(const dx::HostValue* value, int32_t* out) override;
  HRESULT __stdcall StringToValue(const char* text, dx::HostValue* out) override;
  HRESULT __stdcall ValueStringLength(const dx::HostValue* value, int32_t* out) override;
  HRESULT __stdcall ValueToString(const dx::HostValue* value, char* buffer, int32_t size) override;
  HRESULT __stdcall FloatToValue(double x, dx::HostValue* out) override;
  HRESULT __stdcall ValueToFloat(const dx::HostValue* value, double* out) override;
  HRESULT __stdcall PointToValue(const dx::HostPoint* p, dx::HostValue* out) override;
  HRESULT __stdcall ValueToPoint(const dx::HostValue* value, dx::HostPoint* out) override;
  HRESULT __stdcall RectToValue(const dx::HostRect* r, dx::HostValue* out) override;
  HRESULT __stdcall ValueToRect(const dx::HostValue* value, dx::HostRect* out) override;

  // IMoaMmList: positions count from 1; a list takes its own reference on what it is given and
  // gives out a new reference on what is read from it.
  HRESULT __stdcall CountElements(const dx::HostValue* list, int32_t* out) override;
  HRESULT __stdcall GetValueByIndex(const dx::HostValue* list, int32_t pos, dx::HostValue* out) override;
  HRESULT __stdcall SetValueByIndex(dx::HostValue* list, int32_t pos, const dx::HostValue* value) override;
  HRESULT __stdcall AppendValue(dx::HostValue* list, const dx::HostValue* value) override;
  HRESULT __stdcall GetValueByProperty(const dx::HostValue* list, const dx::HostValue* prop,
                                       dx::HostValue* out) override;
  // Fails for a property the list lacks.
  HRESULT __stdcall SetValueByProperty(dx::HostValue* list, const dx::HostValue* prop,
                                       const dx::HostValue* value) override;
  // Appends the property at the end.
  HRESULT __stdcall AddProperty(dx::HostValue* list, const dx::HostValue* prop, const dx::HostValue* value) override;
  HRESULT __stdcall GetPropertyNameByIndex(const dx::HostValue* list, int32_t pos, dx::HostValue* out) override;

  // IHostColorValue: a colour number below 256 is a palette index, else RGB (red lowest).
  HRESULT __stdcall ValueToColor(const dx::HostValue* value, uint32_t* outColor) override;
  HRESULT __stdcall ColorToValue(uint32_t color, dx::HostValue* out) override;
  HRESULT __stdcall PaletteIndexToColor(uint8_t index, uint32_t* outColor) override;

  // IHostDirectorValue
  HRESULT __stdcall ValueToMemberRef(const dx::HostValue* value, dx::MemberRef* out) override;
  HRESULT __stdcall MemberRefToValue(const dx::MemberRef* ref, dx::HostValue* out) override;
  HRESULT __stdcall ValueToSpriteRef(const dx::HostValue* value, int16_t* out) override;
  HRESULT __stdcall SpriteRefToValue(const int16_t* ref, dx::HostValue* out) override;

  // The symbol of name; its text is the name as the host first saw it written.
  int32_t Symbol(const std::string& name);
  std::string SymbolName(int32_t symbol) const;
  // The names the plug-in asked symbols for by name, in the order first made: the names it
  // knows (its methods, properties and handlers), to name the closest to a mistyped one.
  std::vector<std::string> AskedNames() const;
  bool AskedFor(const std::string& name) const;

  // The palette's entry as RGB, red lowest; set by the host that owns the palette.
  void SetPalette(std::function<uint32_t(uint8_t)> palette) { palette_ = std::move(palette); }
  // QueryInterface no longer gives this service (a host without it).
  void Withhold(const GUID& service);

  // For tests and dxhost: new values, each with one reference, the caller's.
  dx::HostValue NewInteger(int32_t n);
  dx::HostValue NewSymbol(const std::string& name);
  dx::HostValue NewString(const std::string& text);
  dx::HostValue NewFloat(double x);
  dx::HostValue NewPoint(int32_t x, int32_t y);
  dx::HostValue NewRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // A colour number as the host keeps it: below 256 a palette index.
  dx::HostValue NewColor(uint32_t number);
  dx::HostValue NewMemberRef(int32_t cast, int32_t member);
  dx::HostValue NewSpriteRef(int16_t sprite);
  dx::HostValue NewList();
  dx::HostValue NewPropList();
  // A value of a type with no content of its own (for the types the framework leaves alone).
  dx::HostValue NewOfType(int32_t type);

  // Reading values for tests and printing; what a value of another type or a dead one gives is
  // the empty, zero or void result.
  int32_t TypeOf(const dx::HostValue& value) const;
  bool IsLive(const dx::HostValue& value) const;
  long References(const dx::HostValue& value) const;
  int32_t IntegerOf(const dx::HostValue& value) const;  // integers, symbols, colours, sprites
  double FloatOf(const dx::HostValue& value) const;
  std::string TextOf(const dx::HostValue& value) const;
  dx::HostPoint PointOf(const dx::HostValue& value) const;
  dx::HostRect RectOf(const dx::HostValue& value) const;
  dx::MemberRef MemberRefOf(const dx::HostValue& value) const;
  // A list's elements, a property list's values and names; the list keeps the references.
  const std::vector<dx::HostValue>& Items(const dx::HostValue& list) const;
  const std::vector<dx::HostValue>& Properties(const dx::HostValue& list) const;

  // Values not yet released, oldest first, and every release or use of a value that was not live.
  std::vector<dx::HostValue> LiveValues() const;
  const std::vector<std::string>& Errors() const { return errors_; }
  void ClearErrors() { errors_.clear(); }
  // How often a string's text was copied out (ValueToString).
  int StringCopies() const { return stringCopies_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  struct Record {
    int32_t type = 0;
    long refs = 1;
    int32_t integer = 0;  // integer, symbol, colour number, sprite
    double number = 0;
    std::string text;
    dx::HostPoint point{};
    dx::HostRect rect{};
    dx::MemberRef member{};
    std::vector<dx::HostValue> items;  // list elements; property-list values
    std::vector<dx::HostValue> props;  // property-list names, beside items
  };

  dx::HostValue Make(Record record);
  HRESULT Put(Record record, dx::HostValue* out);
  // A new record of type with one field set from from.
  template <class Field, class From>
  HRESULT MakeWith(int32_t type, Field Record::*field, const From& from, dx::HostValue* out);
  // One field of a live record of type into out.
  template <class Field, class To>
  HRESULT ReadField(const dx::HostValue* value, int32_t type, Field Record::*field, To* out, const char* operation);
  // One field of a live record of any type, else the field's zero.
  template <class Field>
  Field FieldOf(const dx::HostValue& value, Field Record::*field) const;
  // The live record of value, if it has type (any type when type is -1); an error is kept for a
  // value that is neither void nor live.
  Record* Live(const dx::HostValue* value, int32_t type, const char* operation);
  Record* LiveList(const dx::HostValue* value, const char* operation);  // a list or property list
  const Record* Peek(const dx::HostValue& value) const;
  void Error(const char* operation, const dx::HostValue& value);
  void AddRef(const dx::HostValue& value);
  void Release(const dx::HostValue& value);
  // The position of a property in a property list, or -1.
  int FindProperty(const Record& list, const dx::HostValue& prop) const;

  std::map<uint32_t, Record> records_;
  uint32_t nextRecord_ = 1;
  std::map<std::string, int32_t> symbols_;  // by upper-cased name
  std::vector<std::string> names_;          // index = symbol - 1
  std::vector<bool> asked_;                 // beside names_: the plug-in asked for it by name
  std::function<uint32_t(uint8_t)> palette_;
  std::vector<GUID> withheld_;
  std::vector<std::string> errors_;
  int stringCopies_ = 0;
};

// One reference on a host value, released when it goes (tests and dxhost).
class OwnedValue {
 public:
  OwnedValue(HostValues& values, dx::HostValue value) : values_(values), value_(value) {}
  explicit OwnedValue(HostValues& values) : values_(values) {}
  ~OwnedValue() { values_.ValueRelease(&value_); }
  OwnedValue(const OwnedValue&) = delete;
  OwnedValue& operator=(const OwnedValue&) = delete;

  dx::HostValue* Get() { return &value_; }
  const dx::HostValue& operator*() const { return value_; }
  // Gives the reference to the caller.
  dx::HostValue Detach() { return std::exchange(value_, dx::HostValue{}); }

 private:
  HostValues& values_;
  dx::HostValue value_{};
};

}  // namespace host
