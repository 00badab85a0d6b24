// One system font per distinct (name, size, style) of the node fonts, shared by every node that
// uses it: a font per node would run the process out of GDI handles past about 10,000 nodes.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "TreeNode.h"

namespace tavix {

class TreeFontCache {
 public:
  TreeFontCache() = default;
  ~TreeFontCache();
  TreeFontCache(const TreeFontCache&) = delete;
  TreeFontCache& operator=(const TreeFontCache&) = delete;

  // The font for these attributes (colour plays no part); null only when the system refuses one.
  HFONT Get(const NodeFont& font);
  size_t Size() const { return fonts_.size(); }

 private:
  std::map<std::tuple<std::string, int32_t, int32_t>, HFONT> fonts_;
};

// A Windows colour value with system colours (0x80000000 | index) turned into their RGB.
COLORREF ResolveColor(int32_t color);

}  // namespace tavix
