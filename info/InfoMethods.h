// TavixInfo's Lingo methods, one table per area; the dispatcher runs them by selector.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DXInterfaces.h"
#include "DXTypedMethod.h"

namespace tavix {

class TTavixInfo;

// Item k of args is Lingo argument k (item 0 is the instance); result starts void.
using InfoMethod = void (*)(TTavixInfo& self, dx::IDXArgList& args, dx::IDXValue& result);

struct InfoMethodRow {
  int32_t selector;
  InfoMethod run;
};

struct InfoMethodTable {
  const InfoMethodRow* rows;
  size_t count;
};

// A method bound with its signature: its Lingo arguments from the first after the instance.
struct InfoTypedRow {
  int32_t selector;
  dx::DXTypedMethod method;
};

struct InfoTypedTable {
  const InfoTypedRow* rows;
  size_t count;
};

inline constexpr int32_t kInfoMethodCount = 69;

// The areas (one file each).
InfoMethodTable FileMethods();
InfoTypedTable TypedFileMethods();
InfoMethodTable RegistryMethods();
InfoMethodTable SystemMethods();
InfoMethodTable FolderMethods();
InfoMethodTable ShellMethods();

}  // namespace tavix
