// TavixTreeView's library start-up: its classes, then TDXRegister under its registration class ID.
#include "DXClassTable.h"
#include "DXRegister.h"

namespace {
// {54A9925D-7730-444F-A293-DBE1A4956468}
constexpr GUID kRegistrationClassID = {0x54A9925D, 0x7730, 0x444F, {0xA2, 0x93, 0xDB, 0xE1, 0xA4, 0x95, 0x64, 0x68}};
}  // namespace

void dx::DXPluginStartup() { DXRegisterClass<TDXRegister>(kRegistrationClassID); }
