// The host symbols the web-browser member and sprite compare against, made once per process by
// the member class's set-up, before any member or sprite answers a call.
#pragma once

#include <cstdint>

#include "DXInterfaces.h"

namespace tavix {

struct HtmlSymbols {
  int32_t Visible = 0, Address = 0, Back = 0, Foward = 0, Home = 0, Print = 0, Find = 0, Stop = 0, Reload = 0,
          Title = 0, ToolBarVisible = 0, AddressBarVisible = 0, StatusBarVisible = 0, SetHint = 0, SetImages = 0,
          SaveAs = 0, Save = 0, RightClickAllowed = 0, PageChanging = 0;
};

// Written only by MakeHtmlSymbols; read through Symbols, inline since every property call reads it.
extern HtmlSymbols gHtmlSymbols;
inline const HtmlSymbols& Symbols() { return gHtmlSymbols; }
// Makes the nineteen symbols, in the order the host first sees them.
void MakeHtmlSymbols(dx::IDXSymbolManager& manager);

}  // namespace tavix
