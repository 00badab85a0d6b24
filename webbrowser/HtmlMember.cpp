/*
 * Serves the member's scripted properties from one table, so that reading, setting and notifying
 * use the same rows. A set stores the value in the member first and then sends the row's code to
 * the sprites, which read the fields back from here. The stored properties pass through a pair of
 * stream methods that must agree on order. Lookups depend on the symbols that InitializeClass has
 * made.
 */
#include "HtmlMember.h"

#include "DXCast.h"
#include "DXClassTable.h"
#include "DXStream.h"
#include "HtmlResources.h"
#include "HtmlSprite.h"
#include "HtmlSymbols.h"

namespace tavix {

namespace {

// The member's properties in the order their symbols are compared; Address is the one without a
// flag.
struct PropertyRow {
  int32_t HtmlSymbols::*symbol;
  bool TTavixHTML::*flag;
  // Sent to the sprites after a set; it decides whether they reapply the bars or load the address.
  int32_t code;
};
constexpr PropertyRow kProperties[] = {
    {&HtmlSymbols::ToolBarVisible, &TTavixHTML::FToolBarVisible, NotifyBarsChanged},
    {&HtmlSymbols::AddressBarVisible, &TTavixHTML::FAddressBarVisible, NotifyBarsChanged},
    {&HtmlSymbols::StatusBarVisible, &TTavixHTML::FStatusBarVisible, NotifyBarsChanged},
    {&HtmlSymbols::Address, nullptr, NotifyAddressChanged},
    {&HtmlSymbols::RightClickAllowed, &TTavixHTML::FRightClickAllowed, NotifyBarsChanged},
};

// Null means the symbol is not one of the member's. GetProp and SetProp then report it as not
// handled, and a sprite that asked goes on to its own Visible and Title.
const PropertyRow* FindProperty(int32_t symbol) {
  for (const PropertyRow& row : kProperties)
    if (Symbols().*row.symbol == symbol) return &row;
  return nullptr;
}

}  // namespace

void TTavixHTML::GetAssetInfo(dx::TDXAssetInfo& info) {
  info.Symbol = "TavixWebBrowser";
  info.DisplayName = "TavixWebBrowser";
  info.DisplayCategory = "Tavix";
  info.SpriteClass = dx::DXClassOf<TTavixHTMLSprite>();
  info.Options = dx::aoOption0 | dx::aoOption3;
}

void TTavixHTML::InitializeClass(dx::TDXInitializeClassInfo& info) {
  TTavixCustomAsset::InitializeClass(info);
  // Without a symbol manager the symbols keep the values they had.
  if (info.SymbolManager) MakeHtmlSymbols(*info.SymbolManager);
}

TTavixHTML::TTavixHTML() { PrintVersionLine(); }

bool TTavixHTML::Invoke(bool, bool) {
  if (dx::ComPtr<dx::IDXCastMember> member = GetCastMember()) member->SetName("TavixWebBrowser");
  return true;
}

bool TTavixHTML::StreamInMedia(dx::IDXReadStream*) { return true; }
bool TTavixHTML::StreamOutMedia(dx::IDXWriteStream*) { return true; }

// Three flag bytes, then the address as a 16-bit length and its characters; no version.
bool TTavixHTML::StreamInProps(dx::IDXReadStream* stream) {
  // Any nonzero byte counts as true. The order has to match StreamOutProps, since nothing in the
  // stream says which flag a byte belongs to.
  FToolBarVisible = stream->ReadByte() != 0;
  FAddressBarVisible = stream->ReadByte() != 0;
  FStatusBarVisible = stream->ReadByte() != 0;
  FAddress = stream->ReadString();
  return true;
}

// A member with only its tool bar hidden writes 0, 1, 1 and then the address. A field added or
// moved here would make StreamInProps misread movies already stored.
bool TTavixHTML::StreamOutProps(dx::IDXWriteStream* stream) {
  stream->WriteByte(FToolBarVisible ? 1 : 0);
  stream->WriteByte(FAddressBarVisible ? 1 : 0);
  stream->WriteByte(FStatusBarVisible ? 1 : 0);
  stream->WriteString(FAddress);
  return true;
}

int32_t TTavixHTML::QueryMediaValue() { return 0; }
int32_t TTavixHTML::QueryPropsValue() { return 0; }
bool TTavixHTML::FreeMedia() { return true; }
bool TTavixHTML::FreeProps() { return true; }

void TTavixHTML::GetProp(int32_t symbol, dx::IDXValue* value, bool& handled) {
  handled = true;
  TTavixCustomAsset::GetProp(symbol, value, handled);
  const PropertyRow* row = FindProperty(symbol);
  if (!row) {
    // The table alone decides the answer: whatever the base class put in handled is replaced here.
    handled = false;
  } else if (row->flag) {
    value->SetBoolean(this->*row->flag);
  } else {
    value->SetString(FAddress);
  }
}

// Every handled set is reported, also one that changes nothing.
void TTavixHTML::SetProp(int32_t symbol, dx::IDXValue* value, bool& handled) {
  handled = true;
  TTavixCustomAsset::SetProp(symbol, value, handled);
  const PropertyRow* row = FindProperty(symbol);
  if (!row) {
    handled = false;
    return;
  }
  if (row->flag)
    this->*row->flag = value->GetBoolean();
  else
    FAddress = value->GetString();
  MemberChanged();
  // Comes after the store because the sprites take the new value from the member. Setting
  // StatusBarVisible sends 1001 and each notified sprite reapplies its three bars; setting Address
  // sends 1002, which also loads the page unless the movie is being edited.
  NotifySprites(row->code, 0);
}

// The base's word at the corner is not drawn.
void TTavixHTML::DrawThumbnail(HDC dc, const dx::DXRect& rect) { DrawPictureThumbnail(dc, rect, IDB_THUMBNAIL); }

}  // namespace tavix
