// Times the tree core on three shapes at two sizes and prints the ratio of the two (near 10 is
// linear, near 100 quadratic), then the control's figures (a display is needed).
// Run: scripts/wine-run.sh build/bin/TreeBench.exe [core|control|loops]
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Tree.h"
#include "TreeBenchShapes.h"
#include "TreeText.h"

namespace tavix::bench {
namespace {

struct Figures {
  double build = 0, save = 0, byIndex = 0, paths = 0, clear = 0;
};

Figures TimeCore(Shape shape, int nodes) {
  Figures f;
  const std::string text = ShapeText(shape, nodes);
  Tree tree;
  f.build = Milliseconds([&] { ReadTreeText(tree, text); });
  // The chain's text would hold depth squared blanks; its save is not a figure of the walk.
  if (shape != Shape::Chain) {
    std::string saved;
    f.save = Milliseconds([&] { saved = WriteTreeText(tree); });
  }
  // What a script's loop over GetNodeTextAt and GetNodeLevel reads.
  size_t length = 0;
  f.byIndex = Milliseconds([&] {
    for (int32_t i = 0; i < tree.Count(); ++i) {
      const Node* node = tree.NodeByIndex(i);
      const std::string text = node->Text();
      length += text.size() + static_cast<size_t>(tree.Level(node));
    }
  });
  std::mt19937 random(7);
  // A chain's paths are as long as the node is deep: its lookups go to the first 1,000 levels.
  const int32_t reach = shape == Shape::Chain ? 1000 : tree.Count();
  std::vector<std::string> paths;
  for (int i = 0; i < 10000; ++i) paths.push_back(Tree::NodePath(tree.NodeByIndex(static_cast<int32_t>(random() % reach))));
  int found = 0;
  f.paths = Milliseconds([&] {
    for (const auto& path : paths) found += tree.FindNodeByPath(path) != nullptr;
  });
  f.clear = Milliseconds([&] { tree.Clear(); });
  if (found != 10000 || length == 0) std::printf("lookups went wrong: %d found\n", found);
  return f;
}

// The median of three runs, each on a tree of its own.
Figures MedianCore(Shape shape, int nodes) {
  Figures runs[3];
  for (auto& run : runs) run = TimeCore(shape, nodes);
  auto median = [&](double Figures::*field) {
    double v[3] = {runs[0].*field, runs[1].*field, runs[2].*field};
    std::sort(v, v + 3);
    return v[1];
  };
  Figures f;
  for (double Figures::*field : {&Figures::build, &Figures::save, &Figures::byIndex, &Figures::paths, &Figures::clear})
    f.*field = median(field);
  return f;
}

}  // namespace

void PrintCoreTable() {
  std::printf("tree core, milliseconds (median of 3) %23s %10s %7s\n", "10,000", "100,000", "ratio");
  const ShapeSize shapes[][2] = {
      {{Shape::Wide, 10000, "10/100 x 1,000"}, {Shape::Wide, 100000, ""}},
      {{Shape::Flat, 10000, "flat"}, {Shape::Flat, 100000, ""}},
      {{Shape::Chain, 10000, "chain 10,000/100,000"}, {Shape::Chain, 100000, ""}},
  };
  for (const auto& pair : shapes) {
    const Figures small = MedianCore(pair[0].shape, pair[0].nodes);
    const Figures large = MedianCore(pair[1].shape, pair[1].nodes);
    PrintRow(pair[0].name, "build from text", small.build, large.build);
    if (pair[0].shape != Shape::Chain) PrintRow(pair[0].name, "save to text", small.save, large.save);
    PrintRow(pair[0].name, "every node by index", small.byIndex, large.byIndex);
    PrintRow(pair[0].name, pair[0].shape == Shape::Chain ? "10,000 lookups, depth < 1,000" : "10,000 path lookups",
             small.paths, large.paths);
    PrintRow(pair[0].name, "clear", small.clear, large.clear);
  }
}

void PrintControlTable();
void PrintMethodsTable();

}  // namespace tavix::bench

// TreeBench [core|control|loops]: the tables named, every table when none is.
int main(int argc, char** argv) {
  const auto wanted = [&](const char* table) {
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]) == table) return true;
    return false;
  };
  if (wanted("core")) tavix::bench::PrintCoreTable();
  if (wanted("control")) tavix::bench::PrintControlTable();
  if (wanted("loops")) tavix::bench::PrintMethodsTable();
  return 0;
}
