#include "DXPublishedSymbols.h"

#include <algorithm>
#include <string>

#include "DXClass.h"
#include "DXClassTable.h"
#include "DXFunctionCall.h"
#include "DXText.h"

namespace dx {

namespace {

DXPublishedSymbols& SymbolsOf(TDXClassRef cls) {
  std::vector<DXPublishedSymbols>& tables = DXState().publishedSymbols;
  for (DXPublishedSymbols& t : tables)
    if (t.cls == cls) return t;
  DXPublishedSymbols& t = tables.emplace_back();
  t.cls = cls;
  return t;
}

}  // namespace

bool DXPublishesAny(TDXClassRef cls) {
  for (TDXClassRef c = cls; c; c = c->parent)
    if (c->publishedMethods().count > 0) return true;
  return false;
}

const DXPublishedMethod* DXFindPublishedByName(TDXClassRef cls, const std::string& name) {
  const size_t length = std::min<size_t>(name.size(), 255);
  for (TDXClassRef c = cls; c; c = c->parent) {
    const DXPublishedTable table = c->publishedMethods();
    for (size_t i = 0; i < table.count; ++i) {
      const char* candidate = table.methods[i].name;
      if (std::char_traits<char>::length(candidate) != length) continue;
      size_t k = 0;
      while (k < length && UpperAscii(candidate[k]) == UpperAscii(name[k])) ++k;
      if (k == length) return &table.methods[i];
    }
  }
  return nullptr;
}

const DXPublishedMethod* DXPublishedLookup(TDXClassRef cls, IMoaMmValue* values, int32_t symbol, DXPublishedUse use) {
  if (!cls || !values) return nullptr;
  DXPublishedSymbols& table = SymbolsOf(cls);
  auto at = std::lower_bound(table.symbols.begin(), table.symbols.end(), symbol,
                             [](const DXPublishedSymbol& s, int32_t wanted) { return s.symbol < wanted; });
  if (at == table.symbols.end() || at->symbol != symbol) {
    const std::string name = DXSymbolName(values, symbol);
    // Property accessors are never called as functions.
    const DXPublishedSymbol found{symbol, DXIsAccessorName(name) ? nullptr : DXFindPublishedByName(cls, name),
                                  DXFindPublishedByName(cls, "get_" + name), DXFindPublishedByName(cls, "set_" + name)};
    at = table.symbols.insert(at, found);
  }
  switch (use) {
    case DXPublishedUse::Function: return at->function;
    case DXPublishedUse::Get: return at->get;
    case DXPublishedUse::Set: return at->set;
  }
  return nullptr;
}

}  // namespace dx
