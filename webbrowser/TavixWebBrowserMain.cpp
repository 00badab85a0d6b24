// TavixWebBrowser's library start-up: its classes, then TDXRegister under its registration class ID.
#include "DXClassTable.h"
#include "DXRegister.h"

namespace {
// {A5EC7E2F-096F-4CC8-8A50-E5959869F82C}
constexpr GUID kRegistrationClassID = {0xA5EC7E2F, 0x096F, 0x4CC8, {0x8A, 0x50, 0xE5, 0x95, 0x98, 0x69, 0xF8, 0x2C}};
}  // namespace

void dx::DXPluginStartup() { DXRegisterClass<TDXRegister>(kRegistrationClassID); }
