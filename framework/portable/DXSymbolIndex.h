// Host symbols to positions in an Xtra's vocabulary: an open-addressed table made once when the
// symbols are, read on every call (one or two probes). No Windows header.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dx {

class DXSymbolIndex {
 public:
  // Position i stands for symbols[i]; a symbol 0 (none made) is never found, and of positions
  // sharing a symbol the first is.
  void Assign(const int32_t* symbols, int count) {
    int bits = 4;
    while ((1 << bits) < 4 * count) ++bits;
    shift_ = 32 - bits;
    slots_.assign(static_cast<size_t>(1) << bits, Slot{0, 0});
    for (int i = 0; i < count; ++i) {
      if (symbols[i] == 0) continue;
      size_t at = Home(symbols[i]);
      while (slots_[at].symbol != 0 && slots_[at].symbol != symbols[i]) at = (at + 1) & (slots_.size() - 1);
      if (slots_[at].symbol == 0) slots_[at] = Slot{symbols[i], i};
    }
  }
  // The position of symbol; none when it has none.
  int Find(int32_t symbol, int none) const {
    if (symbol == 0 || slots_.empty()) return none;
    for (size_t at = Home(symbol);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at].symbol == symbol) return slots_[at].position;
      if (slots_[at].symbol == 0) return none;
    }
  }

 private:
  struct Slot {
    int32_t symbol;
    int position;
  };
  size_t Home(int32_t symbol) const { return (static_cast<uint32_t>(symbol) * 2654435761u) >> shift_; }

  std::vector<Slot> slots_;
  int shift_ = 28;
};

}  // namespace dx
