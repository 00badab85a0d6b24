/*
 * Describes the inspector page for TTavixHTML, with one entry for each property that the member
 * streams.
 */
#include "HtmlPropertyPage.h"

#include "HtmlMember.h"

namespace tavix {

void TDXWebBrowserProperties::GetPropertyPageInfo(dx::TDXPropertyPageInfo& info) {
  info.AssetClass = dx::DXClassOf<TTavixHTML>();
  info.PageName = "TavixHTML";
}

// RightClickAllowed is not offered: it is not stored.
void TDXWebBrowserProperties::DefineProperties() {
  TDXPropertyPage::DefineProperties();
  // The property names are spelled exactly as in the table MakeHtmlSymbols reads; the second text
  // is only a description.
  AddStringProperty("Address", "First page when you run", false);
  AddBooleanProperty("AddressBarVisible", "Show / Hide the address bar", false);
  AddBooleanProperty("StatusBarVisible", "Show / Hide the status bar", false);
  AddBooleanProperty("ToolBarVisible", "Show / Hide the tool bar", false);
}

}  // namespace tavix
