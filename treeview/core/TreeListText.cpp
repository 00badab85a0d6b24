/*
 * Reads Lingo list text into strings and writes node data out as list text. Reading is one pass
 * that gathers characters in a RawItem, which Finish trims and unquotes when a comma or the end
 * closes the item. The node writers share NodeItems, so text, path, name and tag keep one order.
 */
#include "TreeListText.h"

#include <cstring>

#include "DXLingoList.h"

namespace tavix {
namespace {

// Without the unsigned cast, bytes from 128 up would be negative where char is signed and be
// trimmed as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// One item as read: its characters, and which quotes in it came from the encoding (kept) rather
// than from the quoting (dropped).
struct RawItem {
  std::string chars;
  std::vector<bool> literal;

  void Add(char c, bool isLiteral) {
    chars += c;
    literal.push_back(isLiteral);
  }

  // The trim runs while the quotes are still in place, so blanks inside them survive: " a" keeps
  // its leading blank.
  std::string Finish() const {
    size_t from = 0, to = chars.size();
    while (from < to && IsBlank(chars[from])) ++from;
    while (to > from && IsBlank(chars[to - 1])) --to;
    std::string item;
    for (size_t i = from; i < to; ++i)
      if (chars[i] != '"' || literal[i]) item += chars[i];
    return item;
  }
};

std::vector<std::string> NodeItems(const std::string& text, const std::string& path, const NodeRecord* record) {
  // Without a record, name and tag become empty strings, so the index added by NodeEntry stays in
  // fifth place.
  return {text, path, record ? record->name : std::string(), record ? record->tag : std::string()};
}

std::string NodeEntry(const std::string& text, const std::string& path, const NodeRecord* record, int32_t index,
                      const char* separator) {
  auto items = NodeItems(text, path, record);
  items.push_back(std::to_string(index));
  return dx::StringsToLingoList(items, separator);
}

}  // namespace

void ListTextToStrings(const std::string& text, std::vector<std::string>& items) {
  const std::string inner = text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
  const size_t encodedLength = std::strlen(dx::kLingoQuoteInItem);
  RawItem item;
  bool quoted = false;
  for (size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    // Tested before the plain quote, because the encoded form starts with one that would otherwise
    // end the quoting and let a later comma split the item.
    if (c == '"' && quoted && inner.compare(i, encodedLength, dx::kLingoQuoteInItem) == 0) {
      item.Add('"', true);
      i += encodedLength - 1;
    } else if (c == '"') {
      quoted = !quoted;
      item.Add(c, false);
    } else if (c == ',' && !quoted) {
      items.push_back(item.Finish());
      item = RawItem();
    } else {
      item.Add(c, false);
    }
  }
  // No comma closes the last item, so it is added here; a text shorter than two characters also
  // gives one empty string this way.
  items.push_back(item.Finish());
}

std::string NodeInfoList(const std::string& text, const std::string& path, const NodeRecord* record) {
  return dx::StringsToLingoList(NodeItems(text, path, record));
}

std::string NodeAtPosList(const std::string& text, const std::string& path, const NodeRecord* record,
                          int32_t index) {
  return NodeEntry(text, path, record, index, ", ");
}

std::string SelectionEntry(const std::string& text, const std::string& path, const NodeRecord* record,
                           int32_t index) {
  return NodeEntry(text, path, record, index, ",");
}

std::string JoinLingoList(const std::vector<std::string>& entries) {
  std::string text = "[";
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) text += ',';
    text += entries[i];
  }
  return text + "]";
}

std::string NodeFontList(const NodeRecord* record) {
  if (!record) return "[]";
  // Red is the lowest byte: 0x00FF8040 gives rgb(64,128,255), and the top byte is ignored.
  const auto color = static_cast<uint32_t>(record->font.color);
  return "[" + dx::LingoQuoted(record->font.name) + "," + std::to_string(record->font.size) + ",rgb(" +
         std::to_string(color & 0xFF) + "," + std::to_string((color >> 8) & 0xFF) + "," +
         std::to_string((color >> 16) & 0xFF) + ")," + std::to_string(record->font.style) + "]";
}

}  // namespace tavix
