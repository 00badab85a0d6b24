// The tree text: one block in braces per node, lines of KEY = value, read into a Tree and
// written from one. Keys are matched without regard to case; only braces give the structure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Tree.h"

namespace tavix {

// What reading stopped at: a value that should be an integer and is not (line counts from 1).
struct TreeTextResult {
  bool ok = true;
  int32_t badLine = 0;
};

// The lines of Text (ending at CR, LF or CR LF) read into Tree from Start (null: the top level).
// Nodes read before a bad integer stay; the tree is never cleared.
TreeTextResult ReadTreeText(Tree& tree, const std::string& text, Node* start = nullptr);
// The whole tree; "" when it is empty.
std::string WriteTreeText(const Tree& tree);
// Node and its subtree, indented by its level in the whole tree.
std::string WriteSubtreeText(const Node* node);

// A line's key (upper case) and value, both with blanks and control characters trimmed off.
std::string LineKey(const std::string& line);
std::string LineValue(const std::string& line);
// A decimal integer with an optional sign in 32 bits; false for anything else.
bool ParseTreeInt(std::string_view value, int32_t& result);

}  // namespace tavix
