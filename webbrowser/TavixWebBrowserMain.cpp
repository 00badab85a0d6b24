// TavixWebBrowser's library start-up: its classes, then TDXRegister under its registration class ID.
#include "DXClassTable.h"
#include "DXRegister.h"
#include "HtmlClassIDs.h"
#include "HtmlMember.h"
#include "HtmlPropertyPage.h"
#include "HtmlSprite.h"

void dx::DXPluginStartup() {
  DXRegisterClass<tavix::TTavixHTML>(tavix::CLSID_TavixHTML);
  DXRegisterClass<tavix::TTavixHTMLSprite>(tavix::CLSID_TavixHTMLSprite);
  DXRegisterClass<tavix::TDXWebBrowserProperties>(tavix::CLSID_WebBrowserProperties);
  DXRegisterClass<TDXRegister>(tavix::CLSID_WebBrowserRegister);
}
