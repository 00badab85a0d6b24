// TDXValue: the tagged value every host call passes through. Getters return their own field with
// no conversion between kinds; setters clear first.
#pragma once

#include <string>

#include "DXComPtr.h"
#include "DXInt.h"
#include "DXInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXValue final : public DXRefCounted<IDXObject, IDXValue> {
 public:
  TDXValue() = default;

  // A new void value, already counted for the caller.
  static ComPtr<IDXValue> New();
  // The TDXValue behind an interface the framework handed out; null for anything else.
  static TDXValue* From(IUnknown* value);

  void* __stdcall GetObject() override { return static_cast<DXObjectBase*>(this); }

  bool __stdcall GetBoolean() override { return boolean_; }
  int32_t __stdcall GetInteger() override { return integer_; }
  // An integer's float is the integer itself, made when asked for (integers are most values).
  double __stdcall GetFloat() override { return floatIsInteger_ ? static_cast<double>(integer_) : float_; }
  const std::string& __stdcall GetString() override { return string_; }
  DXPoint __stdcall GetPoint() override { return point_; }
  DXRect __stdcall GetRect() override { return rect_; }
  uint32_t __stdcall GetColor() override { return color_; }
  int32_t __stdcall GetSymbol() override { return symbol_; }
  MemberRef __stdcall GetMemberRef() override { return memberRef_; }
  ComPtr<IDXList> __stdcall GetList() override { return list_; }
  ComPtr<IDXPropertyList> __stdcall GetPropList() override { return propList_; }
  TDXValueKind __stdcall GetKind() override { return kind_; }

  // Inline for a caller that holds the value itself.
  void __stdcall SetBoolean(bool value) override {
    Clear();
    SetNumberFields(value ? 1 : 0);
  }
  void __stdcall SetInteger(int32_t value) override {
    Clear();
    SetNumberFields(value);
  }
  void __stdcall SetFloat(double value) override;
  void __stdcall SetString(const std::string& value) override;
  void __stdcall SetPoint(const DXPoint& value) override;
  void __stdcall SetRect(const DXRect& value) override;
  void __stdcall SetColor(uint32_t value) override;
  void __stdcall SetSymbol(int32_t value) override;
  void __stdcall SetMemberRef(const MemberRef& value) override;
  void __stdcall SetList(IDXList* value) override;
  void __stdcall SetPropList(IDXPropertyList* value) override;

  // Every field but the member reference, which only its setter and its load write. A value
  // already cleared is left as it is: each call clears its values before and after, and only
  // the fields written since the last clear are reset.
  void Clear() {
    if (clean_) return;
    // Inline for the commonest value, a number.
    if (written_ == wNumber) {
      kind_ = vkVoid;
      integer_ = 0;
      floatIsInteger_ = false;
      boolean_ = false;
      written_ = 0;
      clean_ = true;
      return;
    }
    ClearFields();
  }

  // Conversions from and to the host's values (DXValueHost.cpp). Loading sets the kind and the
  // fields of the host type only; storing a void or other value leaves the host value as it was.
  // Inline for the commonest argument and result, an integer.
  void LoadFromHost(IMoaMmValue* values, const HostValue* hostValue) {
    if (!values || !hostValue) return;
    int32_t type = hvVoid;
    values->ValueType(hostValue, &type);
    clean_ = false;  // the loads write their fields straight
    if (type != hvInteger) return LoadOfType(values, hostValue, type);
    int32_t n = 0;
    values->ValueToInteger(hostValue, &n);
    SetNumberFields(n);
  }
  void StoreToHost(IMoaMmValue* values, HostValue* hostValue) {
    if (!values || !hostValue) return;
    if (kind_ == vkInteger) values->IntegerToValue(integer_, hostValue);
    else StoreOfKind(values, hostValue);
  }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  friend struct DXValueHostConversion;

  // The groups of fields a setter or a load writes beside the kind.
  enum WrittenFields : uint8_t {
    wNumber = 1,  // integer and boolean (and the float, while it is the integer's)
    wString = 2,
    wPoint = 4,
    wRect = 8,
    wColor = 16,
    wSymbol = 32,
    wLists = 64,
    wFloat = 128,  // a float of its own
  };

  void ClearFields();
  // The load of a host value of type, and the store of the value's kind (DXValueHost.cpp).
  void LoadOfType(IMoaMmValue* values, const HostValue* hostValue, int32_t type);
  void StoreOfKind(IMoaMmValue* values, HostValue* hostValue);
  // What an integer or a boolean writes; its float is the integer (see GetFloat).
  void SetNumberFields(int32_t n) {
    Written(vkInteger, wNumber);
    integer_ = n;
    boolean_ = n != 0;
    floatIsInteger_ = true;
  }
  // What a setter or a load does after clearing: the kind and the groups of fields it wrote.
  void Written(TDXValueKind kind, uint8_t fields) {
    kind_ = kind;
    written_ |= fields;
    clean_ = false;
  }

  TDXValueKind kind_ = vkVoid;
  int32_t integer_ = 0;
  double float_ = 0;
  bool floatIsInteger_ = false;  // the float is the integer's, not float_
  std::string string_;
  DXPoint point_{};
  DXRect rect_{};
  uint32_t color_ = 0;
  int32_t symbol_ = 0;
  bool boolean_ = false;
  MemberRef memberRef_{};
  ComPtr<IDXList> list_;
  ComPtr<IDXPropertyList> propList_;
  uint8_t written_ = 0;  // the groups of fields that may not hold their defaults
  bool clean_ = true;    // every field Clear resets holds its default
};

inline bool IsVoidHostValue(const HostValue& v) { return v.word0 == 0 && v.word1 == 0; }

// A host value the framework makes for its own use: it starts as the host's void (eight zero
// bytes) and is released through the value service when it goes, whatever happened meanwhile.
class ScopedHostValue {
 public:
  explicit ScopedHostValue(IMoaMmValue* values) : values_(values) {}
  ~ScopedHostValue() { Release(); }
  ScopedHostValue(const ScopedHostValue&) = delete;
  ScopedHostValue& operator=(const ScopedHostValue&) = delete;

  HostValue* Get() { return &value_; }
  // Hands the value (and its reference) on, to the host as a result.
  HostValue Detach() {
    const HostValue v = value_;
    value_ = HostValue{};
    return v;
  }
  // A void value holds nothing, so there is nothing to give back.
  void Release() {
    if (values_ && !IsVoidHostValue(value_)) values_->ValueRelease(&value_);
    value_ = HostValue{};
  }

 private:
  IMoaMmValue* values_;
  HostValue value_{};
};

// The integer view of a float: truncated toward zero, 0 when that does not fit 32 bits.
int32_t TruncateToInt32(double x);

}  // namespace dx
