// IXtraOptional as script, asset and sprite objects answer it: no options.
#pragma once

#include "DXClass.h"

namespace dx {

class DXOptionalInterface final : public DXHostInterface<IXtraOptional> {
 public:
  using DXHostInterface::DXHostInterface;
  HRESULT __stdcall GetOptions(int32_t* out) override {
    if (out) *out = 0;
    return dxrOK;
  }
  HRESULT __stdcall SetOptionA(int32_t) override { return dxrOK; }
  HRESULT __stdcall SetOptionB(int32_t) override { return dxrOK; }
};

}  // namespace dx
