// The tree shapes the benchmarks time, as tree text, and the clock they are timed with.
#pragma once

#include <string>
#include <vector>

#include "BenchSupport.h"

namespace tavix::bench {

enum class Shape { Wide, Flat, Chain };

struct ShapeSize {
  Shape shape;
  int nodes;
  const char* name;
};

// Wide: nodes / 1,000 parents of 1,000 children each (so 1,001 nodes a parent); Flat: one level; Chain: each node the only
// child of the one before, written without indentation (the writer's indentation grows with
// depth squared).
std::string ShapeText(Shape shape, int nodes);

using ::bench::Milliseconds;

void PrintRow(const char* shape, const char* operation, double small, double large);

}  // namespace tavix::bench
