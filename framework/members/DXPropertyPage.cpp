/*
 * Builds the text that describes a member class's properties to the host, and registers the page
 * class. A host request enters at GetDescriptionValue, which has BuildDescription collect the
 * entries and wrap them with the member class's symbol and display name. The typed helpers all end
 * in AddProperty, which appends to PropertyText, so entries appear in the order DefineProperties
 * adds them.
 */
#include "DXPropertyPage.h"

#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXInstalledFonts.h"
#include "DXMemberText.h"
#include "DXRegistryWriter.h"
#include "DXValue.h"

namespace dx {

namespace {

// Adapts the Windows test, which goes by the system's ANSI code page, to the function
// StringListExtra takes.
bool IsLeadByte(unsigned char c) { return IsDBCSLeadByte(c) != FALSE; }

}  // namespace

long TDXPropertyPage::RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
  TDXPropertyPageInfo page;
  entry.Class->getPropertyPageInfo(page);
  const TDXAssetInfo asset = TDXAsset::AssetInfoOf(page.AssetClass, true);
  // Any nonzero status ends the registration here, before the path is written.
  if (HRESULT status = writer.AddEntry(entry.ClassID, IID_IXtraPropertyPage)) return status;
  return writer.PutString("VDLPath", "member\n" + asset.Symbol);
}

void* TDXPropertyPage::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraPropertyPage)) return static_cast<IXtraPropertyPage*>(&page_);
  return TDXClass::FindInterface(iid);
}

void TDXPropertyPage::BuildDescription(std::string& text) {
  // The object keeps its text between requests; without clearing, a second request would list
  // every property twice.
  PropertyText.clear();
  ItemText.clear();
  DefineProperties();
  TDXPropertyPageInfo page;
  ClassType()->getPropertyPageInfo(page);
  const TDXAssetInfo asset = TDXAsset::AssetInfoOf(page.AssetClass);
  text = PropertyPageText(asset.Symbol, asset.DisplayName, PropertyText, ItemText);
}

void TDXPropertyPage::DefineProperties() {}

void TDXPropertyPage::AddProperty(const std::string& name, const std::string& format, const std::string& comment,
                                  const std::string& extra, bool readOnly) {
  // The separator goes before every entry but the first, so entries A and B give "A, B".
  if (!PropertyText.empty()) PropertyText += ", ";
  PropertyText += PropertyEntry(name, format, comment, extra, readOnly);
}

void TDXPropertyPage::AddStringProperty(const std::string& name, const std::string& comment, bool readOnly) {
  AddProperty(name, "#string", comment, "", readOnly);
}

void TDXPropertyPage::AddStringListProperty(const std::string& name, const std::string& comment,
                                            const std::string& items, bool readOnly) {
  AddProperty(name, "#string", comment, StringListExtra(items, &IsLeadByte), readOnly);
}

void TDXPropertyPage::AddIntegerProperty(const std::string& name, const std::string& comment, bool readOnly) {
  AddProperty(name, "#integer", comment, "", readOnly);
}

void TDXPropertyPage::AddIntegerRangeProperty(const std::string& name, const std::string& comment, int32_t min,
                                              int32_t max, int32_t granularity, bool readOnly) {
  AddProperty(name, "#integer", comment, IntegerRangeExtra(min, max, granularity), readOnly);
}

void TDXPropertyPage::AddBooleanProperty(const std::string& name, const std::string& comment, bool readOnly) {
  AddProperty(name, "#boolean", comment, "", readOnly);
}

void TDXPropertyPage::AddColorProperty(const std::string& name, const std::string& comment, bool readOnly) {
  AddProperty(name, "#color", comment, "", readOnly);
}

HRESULT TDXPropertyPage::GetDescriptionValue(HostValue* out) {
  std::string text;
  BuildDescription(text);
  ComPtr<IMoaMmValue> values = GetValueInterface();
  if (!values || !out) return dxrOutOfMemory;
  // A missing value service, a null out and a failed conversion all give the host the same status.
  // DefineProperties has already run by then.
  return values->StringToValue(text.c_str(), out) == dxrOK ? dxrOK : dxrOutOfMemory;
}

std::string FontChoices(bool withDefault) {
  std::string choices;
  for (const std::string& name : InstalledFontNames(withDefault)) {
    // The separator below depends on the text so far, not on the position, so a skipped name
    // leaves no stray comma: Arial, a skipped name and Tahoma give "Arial","Tahoma".
    if (name.find('"') != std::string::npos) continue;
    if (!choices.empty()) choices += ",";
    choices += "\"" + name + "\"";
  }
  return choices;
}

}  // namespace dx
