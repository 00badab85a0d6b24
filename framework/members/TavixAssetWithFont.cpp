/*
 * Gives a member class four font properties that Lingo can read and set, and streams them with the
 * member's other properties. InitializeClass fills a symbol table shared by all members; until it
 * has run with a symbol manager, GetProp and SetProp leave every symbol unhandled.
 */
#include "TavixAssetWithFont.h"

#include "DXClassTable.h"

namespace dx {

namespace {

// The font property a symbol names; made once per process at the class's first member.
enum FontProperty { fpName, fpSize, fpColor, fpStyle, fpCount };
constexpr const char* kFontPropertyNames[fpCount] = {"FontName", "FontSize", "FontColor", "FontStyle"};
int32_t gFontSymbols[fpCount] = {};

int FontPropertyOf(int32_t symbol) {
  // Unfilled table entries are 0, so without this test symbol 0 would match FontName.
  if (symbol == 0) return fpCount;
  for (int p = 0; p < fpCount; ++p)
    if (gFontSymbols[p] == symbol) return p;
  return fpCount;
}

}  // namespace

void TTavixAssetWithFont::InitializeClass(TDXInitializeClassInfo& info) {
  if (!info.SymbolManager) return;
  for (int p = 0; p < fpCount; ++p) gFontSymbols[p] = info.SymbolManager->StringToSymbol(kFontPropertyNames[p]);
}

bool TTavixAssetWithFont::StreamInProps(IDXReadStream* stream) {
  if (!TTavixCustomAsset::StreamInProps(stream)) return false;
  // The font block follows the base class's data, in the same order as StreamOutProps writes it;
  // change both together. If the base fails, Font stays as it was.
  ReadFontBlock(*stream, Font);
  return true;
}

bool TTavixAssetWithFont::StreamOutProps(IDXWriteStream* stream) {
  if (!TTavixCustomAsset::StreamOutProps(stream)) return false;
  WriteFontBlock(*stream, Font);
  return true;
}

void TTavixAssetWithFont::GetProp(int32_t symbol, IDXValue* value, bool& handled) {
  handled = true;
  switch (FontPropertyOf(symbol)) {
    case fpName: value->SetString(Font.Name); break;
    case fpSize: value->SetInteger(Font.Size); break;
    case fpColor: value->SetColor(Font.Color); break;
    case fpStyle: value->SetInteger(Font.Style); break;
    default: handled = false;
  }
}

void TTavixAssetWithFont::SetProp(int32_t symbol, IDXValue* value, bool& handled) {
  handled = true;
  switch (FontPropertyOf(symbol)) {
    case fpName: Font.Name = value->GetString(); break;
    case fpSize: Font.Size = value->GetInteger(); break;
    case fpColor: Font.Color = value->GetColor(); break;
    case fpStyle: Font.SetStyleBits(value->GetInteger()); break;
    default: handled = false;
  }
  // Reported even when the new value equals the old one; a symbol not handled here reports
  // nothing.
  if (handled) MemberChanged();
}

}  // namespace dx
