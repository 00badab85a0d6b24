// TavixTreeView's library start-up: its classes, then TDXRegister under its registration class ID.
#include "DXClassTable.h"
#include "DXRegister.h"
#include "TavixTreeView.h"
#include "TavixTreeViewSprite.h"
#include "TreeViewProperties.h"

namespace {
// {4DD783BD-49AD-4CAB-B9E9-CE6D2D81D146}
constexpr GUID kMemberClassID = {0x4DD783BD, 0x49AD, 0x4CAB, {0xB9, 0xE9, 0xCE, 0x6D, 0x2D, 0x81, 0xD1, 0x46}};
// {7B15134E-F5F6-4346-91B0-77CF6DD856DB}
constexpr GUID kSpriteClassID = {0x7B15134E, 0xF5F6, 0x4346, {0x91, 0xB0, 0x77, 0xCF, 0x6D, 0xD8, 0x56, 0xDB}};
// {185B7775-F8D5-4E8E-992C-8F5AD6D43E25}
constexpr GUID kPageClassID = {0x185B7775, 0xF8D5, 0x4E8E, {0x99, 0x2C, 0x8F, 0x5A, 0xD6, 0xD4, 0x3E, 0x25}};
// {54A9925D-7730-444F-A293-DBE1A4956468}
constexpr GUID kRegistrationClassID = {0x54A9925D, 0x7730, 0x444F, {0xA2, 0x93, 0xDB, 0xE1, 0xA4, 0x95, 0x64, 0x68}};
}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<tavix::TavixTreeView>(kMemberClassID);
  DXRegisterClass<tavix::TavixTreeViewSprite>(kSpriteClassID);
  DXRegisterClass<tavix::TDXTreeViewProperties>(kPageClassID);
  DXRegisterClass<TDXRegister>(kRegistrationClassID);
}
