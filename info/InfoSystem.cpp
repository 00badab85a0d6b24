// The system: its version, the screen, the user's and the computer's names and free disk space;
// the mouse cursor, the screen saver, the clipboard, and ending the session. Each method is a thin
// layer over the system's 8-bit calls.
#include <windows.h>

#include <cstring>
#include <iterator>
#include <string>

#include "ClipboardText.h"
#include "CursorFile.h"
#include "InfoArgs.h"
#include "InfoMethods.h"
#include "OsVersionText.h"
#include "SessionEnd.h"
#include "TavixInfoUnit.h"

namespace tavix {

namespace {

using dx::IDXArgList;
using dx::IDXValue;

OsVersion ReadOsVersion() {
  OSVERSIONINFOA record{};
  static_assert(sizeof record == 148);
  record.dwOSVersionInfoSize = sizeof record;
  OsVersion v;
  if (!GetVersionExA(&record)) return v;
  v.major = record.dwMajorVersion;
  v.minor = record.dwMinorVersion;
  v.build = record.dwBuildNumber;
  v.platform = record.dwPlatformId;
  v.servicePack.assign(record.szCSDVersion, strnlen(record.szCSDVersion, sizeof record.szCSDVersion));
  return v;
}

// A name the system writes into 260 bytes of a zeroed 261-byte buffer; "" when the call fails.
template <class Call>
std::string SystemName(Call call) {
  char name[261] = {};
  DWORD size = sizeof name - 1;
  if (!call(name, &size)) return "";
  return name;
}

void RunGetOSVersion(TTavixInfo&, IDXArgList&, IDXValue& result) { result.SetString(OsVersionText(ReadOsVersion())); }

void RunScreenSize(TTavixInfo&, IDXArgList&, IDXValue& result) {
  result.SetPoint({GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

// Either one point or two integers.
void RunSetCursorPos(TTavixInfo&, IDXArgList& args, IDXValue&) {
  if (args.Count() >= 3) {
    ::SetCursorPos(IntegerArg(args, 1), IntegerArg(args, 2));
    return;
  }
  const dx::ComPtr<IDXValue> position = args.Item(1);
  const dx::DXPoint p = position ? position->GetPoint() : dx::DXPoint{};
  ::SetCursorPos(p.x, p.y);
}

// An empty rectangle sets the cursor free.
void RunRestrictCursor(TTavixInfo&, IDXArgList& args, IDXValue&) {
  const dx::ComPtr<IDXValue> value = args.Item(1);
  const dx::DXRect r = value ? value->GetRect() : dx::DXRect{};
  if (r.right <= r.left || r.bottom <= r.top) {
    ClipCursor(nullptr);
    return;
  }
  const RECT clip{r.left, r.top, r.right, r.bottom};
  ClipCursor(&clip);
}

// The system counts: hiding twice needs showing twice. Called without an argument it hides.
void RunShowCursor(TTavixInfo&, IDXArgList& args, IDXValue&) { ::ShowCursor(BooleanArg(args, 1)); }

void RunSetCursor(TTavixInfo&, IDXArgList& args, IDXValue&) { SetCursorFromFile(StringArg(args, 1)); }

// The switch holds until the next change or log-on: nothing is written to the user's profile.
void SetScreenSaverActive(IDXValue& result, bool active) {
  result.SetBoolean(SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, active, nullptr, 0));
}

void RunDeactivateScreenSaver(TTavixInfo&, IDXArgList&, IDXValue& result) { SetScreenSaverActive(result, false); }

void RunActivateScreenSaver(TTavixInfo&, IDXArgList&, IDXValue& result) { SetScreenSaverActive(result, true); }

void RunCopyToClipboard(TTavixInfo&, IDXArgList& args, IDXValue&) { CopyTextToClipboard(StringArg(args, 1)); }

void RunPasteFromClipboard(TTavixInfo&, IDXArgList&, IDXValue& result) { result.SetString(PasteTextFromClipboard()); }

void RunGetUserName(TTavixInfo&, IDXArgList&, IDXValue& result) {
  result.SetString(SystemName([](char* name, DWORD* size) { return GetUserNameA(name, size); }));
}

void RunGetComputerName(TTavixInfo&, IDXArgList&, IDXValue& result) {
  result.SetString(SystemName([](char* name, DWORD* size) { return GetComputerNameA(name, size); }));
}

// The bytes free to this user on the disk of a folder, as a float; 0.0 when the system cannot tell.
void RunGetDiskFreeSpace(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  ULARGE_INTEGER available{}, total{}, free{};
  if (CanAskDiskFreeSpace(ReadOsVersion()) &&
      GetDiskFreeSpaceExA(StringArg(args, 1).c_str(), &available, &total, &free))
    return result.SetFloat(static_cast<double>(available.QuadPart));
  result.SetFloat(0.0);
}

void RunRestartWindows(TTavixInfo&, IDXArgList&, IDXValue& result) {
  result.SetBoolean(RequestSessionEnd(SessionEnd::Restart));
}

// Logs the user off; the computer stays on.
void RunPowerOff(TTavixInfo&, IDXArgList&, IDXValue& result) { result.SetBoolean(RequestSessionEnd(SessionEnd::LogOff)); }

constexpr InfoMethodRow kSystemMethods[] = {
    {26, &RunGetOSVersion},          {32, &RunScreenSize},         {44, &RunSetCursorPos},
    {45, &RunRestrictCursor},        {46, &RunShowCursor},         {47, &RunSetCursor},
    {48, &RunDeactivateScreenSaver}, {49, &RunActivateScreenSaver}, {50, &RunCopyToClipboard},
    {51, &RunPasteFromClipboard},    {52, &RunGetUserName},        {53, &RunGetComputerName},
    {58, &RunGetDiskFreeSpace},      {59, &RunRestartWindows},     {60, &RunPowerOff},
};

}  // namespace

InfoMethodTable SystemMethods() { return {kSystemMethods, std::size(kSystemMethods)}; }

}  // namespace tavix
