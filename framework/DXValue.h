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
  double __stdcall GetFloat() override { return float_; }
  std::string __stdcall GetString() override { return string_; }
  DXPoint __stdcall GetPoint() override { return point_; }
  DXRect __stdcall GetRect() override { return rect_; }
  uint32_t __stdcall GetColor() override { return color_; }
  int32_t __stdcall GetSymbol() override { return symbol_; }
  MemberRef __stdcall GetMemberRef() override { return memberRef_; }
  ComPtr<IDXList> __stdcall GetList() override { return list_; }
  ComPtr<IDXPropertyList> __stdcall GetPropList() override { return propList_; }
  TDXValueKind __stdcall GetKind() override { return kind_; }

  void __stdcall SetBoolean(bool value) override;
  void __stdcall SetInteger(int32_t value) override;
  void __stdcall SetFloat(double value) override;
  void __stdcall SetString(const std::string& value) override;
  void __stdcall SetPoint(const DXPoint& value) override;
  void __stdcall SetRect(const DXRect& value) override;
  void __stdcall SetColor(uint32_t value) override;
  void __stdcall SetSymbol(int32_t value) override;
  void __stdcall SetMemberRef(const MemberRef& value) override;
  void __stdcall SetList(IDXList* value) override;
  void __stdcall SetPropList(IDXPropertyList* value) override;

  void Clear();

  // Conversions from and to the host's values (DXValueHost.cpp).
  void LoadFromHost(IMoaMmValue* values, const HostValue* hostValue);
  void StoreToHost(IMoaMmValue* values, HostValue* hostValue);

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  TDXValueKind kind_ = vkVoid;
  int32_t integer_ = 0;
  double float_ = 0;
  std::string string_;
  DXPoint point_{};
  DXRect rect_{};
  uint32_t color_ = 0;
  int32_t symbol_ = 0;
  bool boolean_ = false;
  MemberRef memberRef_{};
  ComPtr<IDXList> list_;
  ComPtr<IDXPropertyList> propList_;
};

// The integer view of a float: truncated toward zero, 0 when that does not fit 32 bits.
int32_t TruncateToInt32(double x);

}  // namespace dx
