// Host symbols to vocabulary positions: every symbol found, symbols sharing a slot, a symbol
// made twice, and the symbol 0 of a name the host never made.
#include <gtest/gtest.h>

#include <vector>

#include "DXSymbolIndex.h"

namespace {

constexpr int kNone = -1;

TEST(SymbolIndex, FindsEverySymbolAmongManyThatShareSlots) {
  // Multiples of a large power of two all hash to the same home slot.
  std::vector<int32_t> symbols;
  for (int i = 1; i <= 90; ++i) symbols.push_back(i % 2 ? i * 65536 : i);
  dx::DXSymbolIndex index;
  index.Assign(symbols.data(), static_cast<int>(symbols.size()));
  for (size_t i = 0; i < symbols.size(); ++i) EXPECT_EQ(index.Find(symbols[i], kNone), static_cast<int>(i)) << i;
  for (int32_t absent : {-1, 91 * 65536, 92, 2147483647, -2147483647 - 1}) EXPECT_EQ(index.Find(absent, kNone), kNone);
}

TEST(SymbolIndex, TheFirstPositionOfARepeatedSymbolAndNeverSymbolZero) {
  const int32_t symbols[] = {0, 7, 3, 7, 0, 3};
  dx::DXSymbolIndex index;
  index.Assign(symbols, 6);
  EXPECT_EQ(index.Find(7, kNone), 1);
  EXPECT_EQ(index.Find(3, kNone), 2);
  EXPECT_EQ(index.Find(0, kNone), kNone) << "names the host never made stay unfound";

  dx::DXSymbolIndex empty;
  EXPECT_EQ(empty.Find(7, kNone), kNone) << "before the symbols are made";
  empty.Assign(symbols, 0);
  EXPECT_EQ(empty.Find(7, kNone), kNone);
}

}  // namespace
