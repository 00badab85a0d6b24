// IXtraOptional as script, asset and sprite objects answer it: no options.
#pragma once

#include "DXClass.h"

namespace dx {

class DXOptionalInterface final : public DXHostInterface<IXtraOptional> {
 public:
  using DXHostInterface::DXHostInterface;
  HRESULT __stdcall GetOptions(int32_t* out) override { return Forward<&TDXClass::GetNoOptions>(dxrOK, out); }
  HRESULT __stdcall SetOptionA(int32_t value) override { return Forward<&TDXClass::IgnoreOption>(dxrOK, value); }
  HRESULT __stdcall SetOptionB(int32_t value) override { return Forward<&TDXClass::IgnoreOption>(dxrOK, value); }
};

}  // namespace dx
