// Lingo-list texts of the tree-view methods: what they hand Lingo, and the string lists they
// take from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TreeNode.h"

namespace tavix {

// The items of a list text: the first and last characters (the brackets) dropped, split at
// commas outside double quotes, each item trimmed of blanks and control characters and stripped
// of its quotes; "&QUOTE&" between quotes inside an item reads as one quote. "[]" gives one
// empty string. The strings are appended to Items.
void ListTextToStrings(const std::string& text, std::vector<std::string>& items);

// [text,path,name,tag] of a node, no blanks: GetNodeInfoAt.
std::string NodeInfoList(const std::string& text, const std::string& path, const NodeRecord* record);
// [text, path, name, tag, index], a blank after each comma: GetNodeAtPos.
std::string NodeAtPosList(const std::string& text, const std::string& path, const NodeRecord* record,
                          int32_t index);
// One entry of GetSelectionList: [text,path,name,tag,index], no blanks.
std::string SelectionEntry(const std::string& text, const std::string& path, const NodeRecord* record,
                           int32_t index);
// The entries in brackets, joined by commas.
std::string JoinLingoList(const std::vector<std::string>& entries);
// ["name",size,rgb(r,g,b),style] from the font's stored colour bytes; [] without a record.
std::string NodeFontList(const NodeRecord* record);

}  // namespace tavix
