// Methods bound with their C++ signature: a method whose arguments are plain (integers, booleans,
// strings) gets them read straight from the host's values and its result stored straight into
// the host's, with no argument list or framework value between. Lists and methods that take any
// number of arguments keep IDXArgList and IDXValue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DXInt.h"

namespace dx {

class TDXClass;

// The Lingo arguments of one host call, from 0, read as the framework's values read them: an
// integer from an integer, a symbol's number or a float cut toward zero (else 0); a boolean is
// that integer not 0; a string only from a string (else ""); past the end, void.
class DXHostArgs {
 public:
  DXHostArgs(IMoaMmValue* values, const HostValue* args, int32_t count)
      : values_(values), args_(args), count_(args && count > 0 ? count : 0) {}

  IMoaMmValue* Values() const { return values_; }
  int32_t Count() const { return count_; }
  // Inline for an integer, the commonest argument.
  int32_t Integer(int32_t i) const {
    const int32_t type = TypeOf(i);
    if (type != hvInteger) return OtherInteger(i, type);
    int32_t n = 0;
    values_->ValueToInteger(&args_[i], &n);
    return n;
  }
  bool Boolean(int32_t i) const { return Integer(i) != 0; }
  std::string String(int32_t i) const;

 private:
  // Inline: each argument a typed method reads asks it first.
  int32_t TypeOf(int32_t i) const {
    int32_t type = hvVoid;
    if (values_ && i >= 0 && i < count_) values_->ValueType(&args_[i], &type);
    return type;
  }
  // The integer of argument i of another type: a symbol's number, a float cut, else 0.
  int32_t OtherInteger(int32_t i, int32_t type) const;

  IMoaMmValue* values_;
  const HostValue* args_;
  int32_t count_;
};

// A result into the host's value; false (nothing written) for an empty optional: not handled.
inline bool DXStoreResult(IMoaMmValue* values, HostValue* out, int32_t value) {
  if (values && out) values->IntegerToValue(value, out);
  return true;
}
inline bool DXStoreResult(IMoaMmValue* values, HostValue* out, bool value) {
  return DXStoreResult(values, out, static_cast<int32_t>(value ? 1 : 0));
}
inline bool DXStoreResult(IMoaMmValue* values, HostValue* out, const std::string& value) {
  if (values && out) values->StringToValue(value.c_str(), out);
  return true;
}
template <class T>
bool DXStoreResult(IMoaMmValue* values, HostValue* out, const std::optional<T>& value) {
  return value && DXStoreResult(values, out, *value);
}
// A string the object keeps, without a copy; null: not handled.
inline bool DXStoreResult(IMoaMmValue* values, HostValue* out, const std::string* value) {
  return value && DXStoreResult(values, out, *value);
}

struct DXTypedMethod {
  // Runs the method; true when it handled the call (its result then written to result).
  bool (*invoke)(TDXClass& self, const DXHostArgs& args, HostValue* result);
  // Fewer Lingo arguments than this and the call is not handled.
  int32_t required;
};

// The methods an object binds with their signatures, by the host symbol that names each: a few,
// searched in the order bound, inline on every call (a class without any pays one comparison).
class DXTypedMethods {
 public:
  // A symbol of 0 (none made) is never bound; a symbol bound twice keeps its first method.
  void Bind(int32_t symbol, const DXTypedMethod& method) {
    if (symbol != 0 && !Find(symbol)) entries_.push_back(Entry{symbol, method});
  }
  const DXTypedMethod* Find(int32_t symbol) const {
    for (const Entry& entry : entries_)
      if (entry.symbol == symbol) return &entry.method;
    return nullptr;
  }

 private:
  struct Entry {
    int32_t symbol;
    DXTypedMethod method;
  };
  std::vector<Entry> entries_;
};

template <class T>
T DXReadArg(const DXHostArgs& args, int32_t i) {
  if constexpr (std::is_same_v<T, int32_t>) return args.Integer(i);
  else if constexpr (std::is_same_v<T, bool>) return args.Boolean(i);
  else {
    static_assert(std::is_same_v<T, std::string>, "typed arguments are int32_t, bool or strings");
    return args.String(i);
  }
}

template <auto Fn, class F = decltype(Fn)>
struct DXTypedBinding;
template <auto Fn, class Self, class R, class... A>
struct DXTypedBinding<Fn, R (*)(Self&, A...)> {
  static bool Invoke(TDXClass& self, const DXHostArgs& args, HostValue* result) {
    return Call(static_cast<Self&>(self), args, result, std::make_integer_sequence<int32_t, sizeof...(A)>{});
  }
  template <int32_t... I>
  static bool Call(Self& self, const DXHostArgs& args, HostValue* result, std::integer_sequence<int32_t, I...>) {
    if constexpr (std::is_void_v<R>) {
      Fn(self, DXReadArg<std::decay_t<A>>(args, I)...);
      return true;
    } else {
      return DXStoreResult(args.Values(), result, Fn(self, DXReadArg<std::decay_t<A>>(args, I)...));
    }
  }
};

// The binding of Fn, a function R(Self&, A...) with Self the object's class; R is void, int32_t,
// bool, std::string or an optional of one (empty: not handled), or a pointer to a string the
// object keeps (null: not handled).
template <auto Fn>
constexpr DXTypedMethod DXTyped(int32_t required = 0) {
  return DXTypedMethod{&DXTypedBinding<Fn>::Invoke, required};
}

}  // namespace dx
