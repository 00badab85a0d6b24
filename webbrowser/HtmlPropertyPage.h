// TDXWebBrowserProperties: the web-browser member's page in the property inspector.
#pragma once

#include "DXPropertyPage.h"

namespace tavix {

class TDXWebBrowserProperties final : public dx::TDXPropertyPage {
  DX_CLASS(TDXWebBrowserProperties, dx::TDXPropertyPage)

  static void GetPropertyPageInfo(dx::TDXPropertyPageInfo& info);
  void DefineProperties() override;
};

}  // namespace tavix
