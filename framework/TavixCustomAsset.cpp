#include "TavixCustomAsset.h"

#include "DXClassTable.h"
#include "DXVersionInfo.h"

namespace dx {

void TTavixCustomAsset::DrawThumbnail(HDC dc, const DXRect& rect) {
  TDXAsset::DrawThumbnail(dc, rect);
  TextOutA(dc, rect.left, rect.top, "Tavix", 5);
}

void TTavixCustomAsset::PrintVersionLine() const {
  if (!IsAuthoring()) return;
  const std::string& path = DXModuleFileName();
  const std::string file = path.substr(path.find_last_of("\\/") + 1);
  PrintMessage(file + " V:" + GetFileVersionString(path) + "\r");
}

}  // namespace dx
