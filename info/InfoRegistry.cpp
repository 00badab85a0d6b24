// The registry: read, write and delete values and keys, list subkeys and value names. Every key
// is named by one text, Chemin: a root name, a backslash, then the key's path.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "DXLingoList.h"
#include "InfoArgs.h"
#include "InfoMethods.h"
#include "InfoRegistryAccess.h"
#include "TavixInfoUnit.h"

namespace tavix {

namespace {

using dx::IDXArgList;
using dx::IDXValue;


// How a method opens the key it names.
struct KeyUse {
  REGSAM access;
  bool create;
  // Under a root name it does not know, a delete would hit HKEY_CURRENT_USER instead.
  bool needsNamedRoot;
};

// Reading only, so that keys a user may read but not change read as they are.
constexpr KeyUse kRead{KEY_READ, false, false};
constexpr KeyUse kWrite{KEY_ALL_ACCESS, true, false};
constexpr KeyUse kDelete{KEY_ALL_ACCESS, false, true};

// The key that Chemin (argument 1) names, opened for `use`; none when it cannot be.
std::optional<TRegistryAccess> OpenNamedKey(IDXArgList& args, const KeyUse& use) {
  const RegistryPath path = SplitRegistryPath(StringArg(args, 1));
  if (use.needsNamedRoot && !path.rootNamed) return std::nullopt;
  TRegistryAccess reg(use.access);
  reg.SetRoot(path.root);
  if (!reg.OpenKey(path.key, use.create)) return std::nullopt;
  return reg;
}

// Hands the value named Clef (argument 2) to `read`; false when the key or the value is missing.
template <class Read>
bool ReadValue(IDXArgList& args, Read read) {
  const std::optional<TRegistryAccess> reg = OpenNamedKey(args, kRead);
  const std::string name = StringArg(args, 2);
  if (!reg || !reg->ValueExists(name)) return false;
  read(*reg, name);
  return true;
}

// Writes argument 3 under the name Clef (argument 2), creating the key as needed.
template <class Write>
void WriteValue(IDXArgList& args, Write write) {
  std::optional<TRegistryAccess> reg = OpenNamedKey(args, kWrite);
  if (!reg) return;
  const dx::ComPtr<IDXValue> value = args.Item(3);
  write(*reg, StringArg(args, 2), *value);
}

void ListNames(IDXArgList& args, IDXValue& result, std::vector<std::string> (TRegistryAccess::*names)() const) {
  const std::optional<TRegistryAccess> reg = OpenNamedKey(args, kRead);
  result.SetString(dx::StringsToLingoList(reg ? (*reg.*names)() : std::vector<std::string>()));
}

void RegistryReadString(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  if (!ReadValue(args, [&](const TRegistryAccess& reg, const std::string& name) {
        result.SetString(reg.ReadString(name));
      }))
    result.SetString("");
}

void RegistryReadInteger(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  if (!ReadValue(args, [&](const TRegistryAccess& reg, const std::string& name) {
        result.SetInteger(reg.ReadInteger(name));
      }))
    result.SetInteger(0);
}

void RegistryReadFloat(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  // A missing value gives the integer 0, not the float 0.0.
  if (!ReadValue(args, [&](const TRegistryAccess& reg, const std::string& name) {
        result.SetFloat(reg.ReadFloat(name));
      }))
    result.SetInteger(0);
}

void RegistryWriteString(TTavixInfo&, IDXArgList& args, IDXValue&) {
  WriteValue(args, [](TRegistryAccess& reg, const std::string& name, IDXValue& value) {
    reg.WriteString(name, value.GetString());
  });
}

void RegistryWriteInteger(TTavixInfo&, IDXArgList& args, IDXValue&) {
  WriteValue(args, [](TRegistryAccess& reg, const std::string& name, IDXValue& value) {
    reg.WriteInteger(name, value.GetInteger());
  });
}

void RegistryWriteFloat(TTavixInfo&, IDXArgList& args, IDXValue&) {
  // Read as a float: an integer argument carries its value there too.
  WriteValue(args, [](TRegistryAccess& reg, const std::string& name, IDXValue& value) {
    reg.WriteFloat(name, value.GetFloat());
  });
}

void RegistryDeleteValue(TTavixInfo&, IDXArgList& args, IDXValue&) {
  if (std::optional<TRegistryAccess> reg = OpenNamedKey(args, kDelete)) reg->DeleteValue(StringArg(args, 2));
}

void RegistryDeleteKey(TTavixInfo&, IDXArgList& args, IDXValue&) {
  const RegistryPath path = SplitRegistryPath(StringArg(args, 1));
  if (!path.rootNamed) return;
  TRegistryAccess reg(kDelete.access);
  reg.SetRoot(path.root);
  reg.DeleteKey(path.key);
}

void RegistryGetSubKeys(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  ListNames(args, result, &TRegistryAccess::SubKeyNames);
}

void RegistryGetValueNames(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  ListNames(args, result, &TRegistryAccess::ValueNames);
}

constexpr InfoMethodRow kRegistryMethods[] = {
    {33, RegistryReadString},  {34, RegistryWriteString},   {35, RegistryReadInteger}, {36, RegistryWriteInteger},
    {37, RegistryReadFloat},   {38, RegistryWriteFloat},    {39, RegistryDeleteValue}, {40, RegistryDeleteKey},
    {41, RegistryGetSubKeys},  {42, RegistryGetValueNames},
};

}  // namespace

InfoMethodTable RegistryMethods() { return {kRegistryMethods, std::size(kRegistryMethods)}; }

}  // namespace tavix
