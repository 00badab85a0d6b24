// TTavixInfo: the scripting class of TavixInfo. It registers its message table as ready text and
// runs every call in its dispatcher.
#pragma once

#include "DXScript.h"

namespace tavix {

class TTavixInfo : public dx::TDXScript {
  DX_CLASS(TTavixInfo, dx::TDXScript)

  static void GetScriptInfo(dx::TDXScriptInfo& info);
  static void InitializeClass(dx::TDXInitializeClassInfo& info);

  void CallFunction(int32_t selector, dx::IDXArgList* args, dx::IDXValue* result) override;
  const dx::DXTypedMethod* TypedFunction(int32_t selector) override;

  // The host symbol of "TEXT", made at the first instance.
  static int32_t TextSymbol();
};

// {1B373020-84E2-4A26-8793-F815EC843597}
inline constexpr GUID CLSID_TavixInfo = {0x1B373020, 0x84E2, 0x4A26, {0x87, 0x93, 0xF8, 0x15, 0xEC, 0x84, 0x35, 0x97}};

}  // namespace tavix
