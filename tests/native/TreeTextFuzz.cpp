// One generated input: read as tree text into a fresh tree (and again under one of its nodes),
// written back, read and written again; then read as a list text. Saving what was read must be
// stable, and the display order must stay consistent.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "DXLingoList.h"
#include "TreeListText.h"
#include "TreeText.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  tavix::Tree tree;
  tavix::ReadTreeText(tree, input);
  if (tree.Count()) {
    tavix::Node* middle = tree.NodeByIndex(tree.Count() / 2);
    Require(tree.AbsoluteIndex(middle) == tree.Count() / 2);
    tavix::ReadTreeText(tree, input, middle);
    tree.MoveNodeByIndex(tree.Count() - 1, 0);
  }
  const std::string saved = tavix::WriteTreeText(tree);
  tavix::Tree back;
  Require(tavix::ReadTreeText(back, saved).ok);
  Require(back.Count() == tree.Count());
  Require(tavix::WriteTreeText(back) == saved);

  std::vector<std::string> items;
  tavix::ListTextToStrings(input, items);
  std::vector<std::string> again;
  tavix::ListTextToStrings(dx::StringsToLingoList(items), again);
  Require(again == items);
  return 0;
}
