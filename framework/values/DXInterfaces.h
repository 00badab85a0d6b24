// The framework's own interfaces, which the Xtras' code uses: values, lists, argument lists,
// the symbol manager and the dictionary. They never cross into the host; their operations are
// listed in the order the framework documents them, after QueryInterface, AddRef and Release.
#pragma once

#include <cstdint>
#include <string>

#include "DXComPtr.h"
#include "DXInt.h"

namespace dx {

struct DXPoint {
  int32_t x;
  int32_t y;
};
struct DXRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

enum TDXValueKind : uint8_t {
  vkVoid = 0,
  vkOther = 1,
  vkInteger = 2,
  vkString = 3,
  vkFloat = 4,
  vkRect = 5,
  vkPoint = 6,
  vkColor = 7,
  vkSymbol = 8,
  vkMemberRef = 9,
  vkList = 10,
  vkPropList = 11,
};

// The way back from an interface to the framework object behind it.
struct IDXObject : IUnknown {
  virtual void* __stdcall GetObject() = 0;
};

struct IDXList;
struct IDXPropertyList;

struct IDXValue : IUnknown {
  virtual bool __stdcall GetBoolean() = 0;
  virtual int32_t __stdcall GetInteger() = 0;
  virtual double __stdcall GetFloat() = 0;
  // The value's own string, not a copy: valid while the value lives and is not set again.
  virtual const std::string& __stdcall GetString() = 0;
  virtual DXPoint __stdcall GetPoint() = 0;
  virtual DXRect __stdcall GetRect() = 0;
  virtual uint32_t __stdcall GetColor() = 0;
  virtual int32_t __stdcall GetSymbol() = 0;
  virtual MemberRef __stdcall GetMemberRef() = 0;
  virtual ComPtr<IDXList> __stdcall GetList() = 0;
  virtual ComPtr<IDXPropertyList> __stdcall GetPropList() = 0;
  virtual TDXValueKind __stdcall GetKind() = 0;
  virtual void __stdcall SetBoolean(bool value) = 0;
  virtual void __stdcall SetInteger(int32_t value) = 0;
  virtual void __stdcall SetFloat(double value) = 0;
  virtual void __stdcall SetString(const std::string& value) = 0;
  virtual void __stdcall SetPoint(const DXPoint& value) = 0;
  virtual void __stdcall SetRect(const DXRect& value) = 0;
  virtual void __stdcall SetColor(uint32_t value) = 0;
  virtual void __stdcall SetSymbol(int32_t value) = 0;
  virtual void __stdcall SetMemberRef(const MemberRef& value) = 0;
  virtual void __stdcall SetList(IDXList* value) = 0;
  virtual void __stdcall SetPropList(IDXPropertyList* value) = 0;
};

struct IDXList : IUnknown {
  virtual int32_t __stdcall Count() = 0;
  // A new value, or null when the host cannot read the element.
  virtual ComPtr<IDXValue> __stdcall Item(int32_t index) = 0;
  virtual void __stdcall SetItem(int32_t index, IDXValue* value) = 0;
  virtual void __stdcall Reserved() = 0;
  virtual void __stdcall Add(IDXValue* value) = 0;
};

struct IDXPropertyList : IUnknown {
  virtual int32_t __stdcall Count() = 0;
  virtual ComPtr<IDXValue> __stdcall Item(int32_t index) = 0;
  virtual void __stdcall SetItem(int32_t index, IDXValue* value) = 0;
  virtual void __stdcall Reserved() = 0;
  virtual ComPtr<IDXValue> __stdcall GetProp(int32_t symbol) = 0;
  virtual void __stdcall SetProp(int32_t symbol, IDXValue* value) = 0;
  virtual ComPtr<IDXValue> __stdcall GetPropByName(const std::string& name) = 0;
  virtual void __stdcall SetPropByName(const std::string& name, IDXValue* value) = 0;
  virtual std::string __stdcall PropName(int32_t index) = 0;
};

struct IDXArgList : IUnknown {
  virtual int32_t __stdcall Count() = 0;
  // The list's own item; an index outside the list gives a fresh void value.
  virtual ComPtr<IDXValue> __stdcall Item(int32_t index) = 0;
  virtual void __stdcall Clear() = 0;
  virtual void __stdcall AddInteger(int32_t value) = 0;
  virtual void __stdcall AddFloat(double value) = 0;
  virtual void __stdcall AddString(const std::string& value) = 0;
  virtual void __stdcall AddPoint(const DXPoint& value) = 0;
  virtual void __stdcall AddRect(const DXRect& value) = 0;
  virtual void __stdcall AddColor(uint32_t value) = 0;
  virtual void __stdcall AddSymbol(int32_t value) = 0;
  virtual void __stdcall AddMemberRef(const MemberRef& value) = 0;
  virtual void __stdcall AddList(IDXList* value) = 0;
  virtual void __stdcall AddPropList(IDXPropertyList* value) = 0;
};

// The way back from an IDXArgList to the argument list behind it.
struct IDXArgListObject : IUnknown {
  virtual void* __stdcall GetObject() = 0;
};

struct IDXSymbolManager : IUnknown {
  virtual int32_t __stdcall StringToSymbol(const std::string& name) = 0;
};

struct IDXDictionary : IUnknown {
  virtual bool __stdcall KeyExists(const std::string& key) = 0;
  virtual std::string __stdcall GetString(const std::string& key) = 0;
  virtual HRESULT __stdcall PutString(const std::string& key, const std::string& value) = 0;
  virtual int32_t __stdcall GetInteger(const std::string& key) = 0;
  virtual HRESULT __stdcall PutInteger(const std::string& key, int32_t value) = 0;
};

}  // namespace dx

namespace dx {

// One line of a script class's message table.
struct IDXScriptFunction : IUnknown {
  // Appends one argument; gives the same entry, so that calls chain.
  virtual ComPtr<IDXScriptFunction> __stdcall AddArg(const std::string& name, TDXValueKind kind) = 0;
};

// A script class's function table; an entry's position is its selector.
struct IDXScriptFunctions : IUnknown {
  virtual ComPtr<IDXScriptFunction> __stdcall AddGlobal(const std::string& name, const std::string& comment) = 0;
  virtual ComPtr<IDXScriptFunction> __stdcall AddStatic(const std::string& name, const std::string& comment) = 0;
  virtual ComPtr<IDXScriptFunction> __stdcall AddMethod(const std::string& name, const std::string& comment) = 0;
  // Empty for an empty table.
  virtual std::string __stdcall BuildMsgTable(const std::string& xtraName) = 0;
};

}  // namespace dx

namespace dx {

// One authoring event of a member class.
struct IDXAwEvent : IUnknown {
  // Appends one argument; gives the same event, so that calls chain.
  virtual ComPtr<IDXAwEvent> __stdcall AddArg(const std::string& name, TDXValueKind kind) = 0;
};

// A member class's authoring events, one line each in the order added.
struct IDXAwEvents : IUnknown {
  virtual ComPtr<IDXAwEvent> __stdcall AddEvent(const std::string& name, const std::string& comment) = 0;
  virtual std::string __stdcall BuildText() = 0;
};

}  // namespace dx
