/*
 * Looks a status up in a table of known codes and always adds the number, so that codes sharing
 * the same words can still be told apart.
 */
#include "StatusText.h"

#include <cstdio>

#include "DXInt.h"

namespace host {

std::string StatusText(HRESULT status) {
  static const struct {
    HRESULT status;
    const char* words;
  } kNames[] = {
      {dx::dxrFuncNotHandled, "not handled"},
      {dx::dxrPropNotHandled, "property not handled"},
      {dx::dxrNotifyNotHandled, "notification not handled"},
      {dx::dxrOutOfMemory, "out of memory"},
      {E_OUTOFMEMORY, "out of memory"},
      {dx::dxrInUse, "in use"},
      {dx::dxrNoInterface, "no such interface"},
      {dx::dxrUnknownClass, "unknown class"},
      {dx::dxrStreamInFailed, "reading the stream failed"},
      {dx::dxrStreamOutFailed, "writing the stream failed"},
      {dx::dxrFreeFailed, "freeing failed"},
      {dx::dxrInvokeFailed, "invoking failed"},
      {E_INVALIDARG, "invalid argument"},
      {E_POINTER, "null pointer"},
      {E_NOTIMPL, "not implemented"},
      {E_NOINTERFACE, "no such interface"},
      {E_FAIL, "failed"},
  };
  // For codes outside the table the sign decides, as a failing HRESULT is negative: 0 gives
  // "status (0x00000000)".
  const char* words = status < 0 ? "failed" : "status";
  for (const auto& n : kNames)
    if (n.status == status) words = n.words;
  // The longest words have 25 characters and the number adds 13, which leaves ample room.
  char text[80];
  std::snprintf(text, sizeof text, "%s (0x%08lX)", words, static_cast<unsigned long>(status));
  return text;
}

}  // namespace host
