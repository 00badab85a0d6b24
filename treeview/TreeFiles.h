// Tree text files. Loading reads the whole file before the tree is touched, and saving builds the
// whole text first and then replaces the file in one step, so that a file that cannot be read
// or written costs neither the tree nor the old file.
#pragma once

#include <string>

#include "Tree.h"

namespace tavix {

enum class TreeFileResult { kOk, kCannotOpen, kBadText };

// The file's bytes into Text; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& fileName, std::string& text);
// Text into the file through a temporary file beside it; false (and the old file as it was)
// when that fails.
bool WriteWholeFile(const std::string& fileName, const std::string& text);

// Clears the tree and builds it from the file, but only once the file has been read.
TreeFileResult LoadTreeFile(Tree& tree, const std::string& fileName);
TreeFileResult SaveTreeFile(const Tree& tree, const std::string& fileName);

}  // namespace tavix
