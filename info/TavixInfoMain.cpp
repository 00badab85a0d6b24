// TavixInfo's library start-up: its class, then TDXRegister under its registration class ID.
#include "DXClassTable.h"
#include "DXRegister.h"
#include "TavixInfoUnit.h"

namespace {
// {2D97CFFD-D377-429C-83F0-EB580BCE1CA0}
constexpr GUID kRegistrationClassID = {0x2D97CFFD, 0xD377, 0x429C, {0x83, 0xF0, 0xEB, 0x58, 0x0B, 0xCE, 0x1C, 0xA0}};
}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<tavix::TTavixInfo>(tavix::CLSID_TavixInfo);
  DXRegisterClass<TDXRegister>(kRegistrationClassID);
}
