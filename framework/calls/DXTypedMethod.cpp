#include "DXTypedMethod.h"

#include "DXValue.h"

namespace dx {

int32_t DXHostArgs::OtherInteger(int32_t i, int32_t type) const {
  int32_t n = 0;
  switch (type) {
    case hvSymbol: values_->ValueToSymbol(&args_[i], &n); break;
    case hvFloat: {
      double x = 0;
      values_->ValueToFloat(&args_[i], &x);
      n = TruncateToInt32(x);
      break;
    }
    default: break;
  }
  return n;
}

std::string DXHostArgs::String(int32_t i) const {
  std::string text;
  if (TypeOf(i) != hvString) return text;
  int32_t length = 0;
  values_->ValueStringLength(&args_[i], &length);
  if (length <= 0) return text;
  text.assign(static_cast<size_t>(length), '\0');
  // The host writes the terminator into the string's own closing zero.
  values_->ValueToString(&args_[i], &text[0], length + 1);
  return text;
}

}  // namespace dx
