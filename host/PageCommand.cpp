#include "PageCommand.h"

#include <cstdio>

#include "DXText.h"
#include "LingoLiterals.h"

namespace host {

const char* const kPageCommandUsage =
    "page PLUGIN [CLASS]         a member class's property description list (CLASS: the member type's\n"
    "                              symbol or the page's class ID), its display name and its authoring events";

namespace {

constexpr int32_t kAuthoringBuffer = 4096;

std::string EntryText(const DictEntry* e) {
  return e && !e->data.empty() ? std::string(e->data.begin(), e->data.end() - 1) : std::string();
}

bool EnsureRegistered(StandInHost& host, std::string* error) {
  if (!host.Registry().Entries().empty()) return true;
  if (HRESULT status = host.Register()) {
    *error = "registration failed: " + std::to_string(status);
    return false;
  }
  return true;
}

// The member class whose "symbolString" is symbol.
bool FindMemberClassOf(StandInHost& host, const std::string& symbol, GUID* out) {
  for (const auto& e : host.Registry().Entries())
    if (dx::SameGuid(e.iid, dx::IID_IXtraAsset) && dx::SameTextAscii(EntryText(e.dict->FindEntry("symbolString")), symbol)) {
      *out = e.classID;
      return true;
    }
  return false;
}

}  // namespace

bool FindPageClass(StandInHost& host, const std::string& wanted, GUID* pageClass, std::string* memberSymbol,
                   std::string* error) {
  if (!EnsureRegistered(host, error)) return false;
  GUID byId{};
  const bool isId = ParseGuid(wanted, &byId);
  for (const auto& e : host.Registry().Entries()) {
    if (!dx::SameGuid(e.iid, dx::IID_IXtraPropertyPage)) continue;
    const std::string path = EntryText(e.dict->FindEntry("VDLPath"));
    const std::string symbol = path.substr(path.find('\n') + 1);
    if (wanted.empty() || (isId && dx::SameGuid(e.classID, byId)) || dx::SameTextAscii(symbol, wanted)) {
      *pageClass = e.classID;
      *memberSymbol = symbol;
      return true;
    }
  }
  *error = wanted.empty() ? "the plug-in registers no property page" : "no property page for " + wanted;
  return false;
}

HRESULT PageDescription(StandInHost& host, const GUID& pageClass, std::string* text) {
  HRESULT status = 0;
  auto instance = host.NewInstance(pageClass, &status);
  if (!instance) return status;
  auto page = instance->Get<dx::IXtraPropertyPage>(dx::IID_IXtraPropertyPage);
  if (!page) return dx::dxrNoInterface;
  OwnedValue value(host.Values());
  status = page->GetDescriptionValue(value.Get());
  if (status == dx::dxrOK && text) {
    int32_t length = 0;
    host.Values().ValueStringLength(value.Get(), &length);
    std::string read(static_cast<size_t>(length) + 1, '\0');
    host.Values().ValueToString(value.Get(), read.data(), length + 1);
    read.resize(static_cast<size_t>(length));
    *text = read;
  }
  page.Reset();
  instance.reset();
  host.FreeEndedRecords();
  return status;
}

std::vector<std::string> PagePropertyNames(const std::string& description) {
  std::vector<std::string> names;
  const std::string mark = ": [ #format: ";
  for (size_t at = description.find(mark); at != std::string::npos; at = description.find(mark, at + 1)) {
    const size_t hash = description.rfind('#', at);
    if (hash != std::string::npos) names.push_back(description.substr(hash + 1, at - hash - 1));
  }
  return names;
}

HRESULT ReadAuthoringTexts(XtraMember& member, AuthoringTexts* out) {
  auto info = member.GetInstance().Get<dx::IXtraAuthoringInfo>(dx::IID_IXtraAuthoringInfo);
  if (!info) return dx::dxrNoInterface;
  std::string buffer(kAuthoringBuffer, '\0');
  if (HRESULT status = info->GetDisplayName(buffer.data(), kAuthoringBuffer)) return status;
  out->displayName = buffer.c_str();
  if (HRESULT status = info->GetAuthoringEvents(buffer.data(), kAuthoringBuffer)) return status;
  out->events = buffer.c_str();
  return dx::dxrOK;
}

int PageCommand(StandInHost& host, const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::fprintf(stderr, "usage: dxhost %s\n", kPageCommandUsage);
    return 2;
  }
  GUID pageClass{};
  std::string symbol, error;
  if (!FindPageClass(host, args.empty() ? "" : args[0], &pageClass, &symbol, &error)) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return 1;
  }
  std::string text;
  if (HRESULT status = PageDescription(host, pageClass, &text)) {
    std::fprintf(stderr, "dxhost: the page returned 0x%08lX\n", static_cast<unsigned long>(status));
    return 1;
  }
  std::printf("%s\n", text.c_str());
  GUID memberClass{};
  if (!FindMemberClassOf(host, symbol, &memberClass)) return 0;
  XtraMember member(host, memberClass);
  AuthoringTexts authoring;
  if (!member.Ready() || ReadAuthoringTexts(member, &authoring) != dx::dxrOK) {
    std::fprintf(stderr, "dxhost: the member class gives no authoring texts\n");
    return 1;
  }
  std::printf("display name: %s\nevents:\n%s", authoring.displayName.c_str(), authoring.events.c_str());
  return 0;
}

}  // namespace host
