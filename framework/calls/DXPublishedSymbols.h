// The published methods of a class by host symbol: each symbol's name is asked of the host once
// per class, the first time the class meets it, and an object whose class publishes nothing (nor
// its ancestors) never has a name asked at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DXClass.h"
#include "DXInt.h"
#include "DXMeta.h"

namespace dx {

// What a host symbol names on one class: the function, the "get_" and the "set_" method.
struct DXPublishedSymbol {
  int32_t symbol;
  const DXPublishedMethod* function;  // never a property accessor's name
  const DXPublishedMethod* get;
  const DXPublishedMethod* set;
};

struct DXPublishedSymbols {
  TDXClassRef cls = nullptr;
  std::vector<DXPublishedSymbol> symbols;  // by symbol
};

enum class DXPublishedUse { Function, Get, Set };

// The published method of cls (or an ancestor) that symbol names for use; null for none.
const DXPublishedMethod* DXPublishedLookup(TDXClassRef cls, IMoaMmValue* values, int32_t symbol, DXPublishedUse use);

// The published method of object's class (or an ancestor) that symbol names for use; null for
// none, and for every symbol while values is null. Inline: most classes publish nothing, and
// every host call asks.
inline const DXPublishedMethod* DXPublishedFor(const TDXClass& object, IMoaMmValue* values, int32_t symbol,
                                               DXPublishedUse use) {
  return values && object.Publishes() ? DXPublishedLookup(object.ClassType(), values, symbol, use) : nullptr;
}

// The published method named name (letter case ignored, cut to 255 characters) of cls or an
// ancestor; null when there is none.
const DXPublishedMethod* DXFindPublishedByName(TDXClassRef cls, const std::string& name);

// True when cls or an ancestor publishes any method.
bool DXPublishesAny(TDXClassRef cls);

}  // namespace dx
