// A member class's property page and authoring texts as the authoring environment reads them,
// and dxhost page, which prints them:
//   page PLUGIN [CLASS]   the page's property description list (CLASS: the member type's symbol or
//                         the page's class ID; without it, the plug-in's first page), then the
//                         member class's display name and authoring event lines.
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"
#include "XtraMember.h"

namespace host {

// The property page class for the member type symbol (or page class ID, or the first page when
// wanted is empty), with the symbol its "VDLPath" names.
bool FindPageClass(StandInHost& host, const std::string& wanted, GUID* pageClass, std::string* memberSymbol,
                   std::string* error);
// Operation 4 of the page, as the host value it gives, read as text.
HRESULT PageDescription(StandInHost& host, const GUID& pageClass, std::string* text);
// The property names of a description list, in its order.
std::vector<std::string> PagePropertyNames(const std::string& description);

struct AuthoringTexts {
  std::string displayName;
  std::string events;
};
HRESULT ReadAuthoringTexts(XtraMember& member, AuthoringTexts* out);

int PageCommand(StandInHost& host, const std::vector<std::string>& args);
extern const char* const kPageCommandUsage;

}  // namespace host
