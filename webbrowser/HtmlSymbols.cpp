/*
 * Asks the host for the number of each property, command and handler name and keeps it in one
 * shared struct, so that later calls compare integers instead of text.
 */
#include "HtmlSymbols.h"

namespace tavix {

HtmlSymbols gHtmlSymbols;

namespace {

// Pairs a name with the field that receives its number. A field added to HtmlSymbols without a row
// here would stay 0.
constexpr struct {
  const char* name;
  int32_t HtmlSymbols::*symbol;
} kSymbolNames[] = {
    {"Visible", &HtmlSymbols::Visible},
    {"Address", &HtmlSymbols::Address},
    {"Back", &HtmlSymbols::Back},
    {"Foward", &HtmlSymbols::Foward},
    {"Home", &HtmlSymbols::Home},
    {"Print", &HtmlSymbols::Print},
    {"Find", &HtmlSymbols::Find},
    {"Stop", &HtmlSymbols::Stop},
    {"Reload", &HtmlSymbols::Reload},
    {"Title", &HtmlSymbols::Title},
    {"ToolBarVisible", &HtmlSymbols::ToolBarVisible},
    {"AddressBarVisible", &HtmlSymbols::AddressBarVisible},
    {"StatusBarVisible", &HtmlSymbols::StatusBarVisible},
    {"SetHint", &HtmlSymbols::SetHint},
    {"SetImages", &HtmlSymbols::SetImages},
    {"SaveAs", &HtmlSymbols::SaveAs},
    {"Save", &HtmlSymbols::Save},
    {"RightClickAllowed", &HtmlSymbols::RightClickAllowed},
    {"PageChanging", &HtmlSymbols::PageChanging},
};

}  // namespace

void MakeHtmlSymbols(dx::IDXSymbolManager& manager) {
  // Running it again simply overwrites the fields.
  for (const auto& row : kSymbolNames) gHtmlSymbols.*row.symbol = manager.StringToSymbol(row.name);
}

}  // namespace tavix
