#include "TreeBenchShapes.h"

#include <cstdio>

namespace tavix::bench {
namespace {

void AppendNode(std::string& text, int index, bool close) {
  text += "Node\r\n{\r\nText = n";
  text += std::to_string(index);
  text += "\r\nImageIndex = -1\r\nSelectedIndex = -1\r\n";
  if (close) text += "}\r\n";
}

}  // namespace

std::string ShapeText(Shape shape, int nodes) {
  std::string text;
  text.reserve(static_cast<size_t>(nodes) * 64);
  switch (shape) {
    case Shape::Wide: {
      int index = 0;
      for (int p = 0; p < nodes / 1000; ++p) {
        AppendNode(text, index++, false);
        for (int c = 0; c < 1000; ++c) AppendNode(text, index++, true);
        text += "}\r\n";
      }
      break;
    }
    case Shape::Flat:
      for (int i = 0; i < nodes; ++i) AppendNode(text, i, true);
      break;
    case Shape::Chain:
      for (int i = 0; i < nodes; ++i) AppendNode(text, i, false);
      for (int i = 0; i < nodes; ++i) text += "}\r\n";
      break;
  }
  return text;
}

void PrintRow(const char* shape, const char* operation, double small, double large) {
  std::printf("%-22s %-28s %10.1f %10.1f %7.1f\n", shape, operation, small, large,
              small > 0 ? large / small : 0.0);
  std::fflush(stdout);
}

}  // namespace tavix::bench
