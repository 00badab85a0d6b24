/*
 * Reads tree text into nodes and writes nodes back as text. The reader cuts the text into lines,
 * splits each at its first "=" and looks the key up in kKeys, whose actions work on a shared
 * Reader; its current node moves down at "{" and up at "}". New nodes stay hidden while lines are
 * read, and their topmost ones go to the tree in one batch at the end, even after a bad integer.
 * The writer walks a subtree in a loop, opening a block on the way down and closing it on the way
 * up.
 */
#include "TreeText.h"

#include <climits>
#include <string_view>
#include <vector>

#include "Str_.h"

namespace tavix {
namespace {

// The cast matters where char is signed: bytes from 128 up would be negative and count as blanks,
// which would eat letters at the ends of a value.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trim(std::string_view s) {
  size_t from = 0, to = s.size();
  while (from < to && IsBlank(s[from])) ++from;
  while (to > from && IsBlank(s[to - 1])) --to;
  return s.substr(from, to - from);
}

// The key before the first "=" and the value after it; without "=", the whole line is both.
void SplitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  // Stops at the first "=", so a value may hold more of them: "TEXT = a=b" gives the key "TEXT"
  // and the value "a=b".
  size_t eq = 0;
  while (eq < line.size() && line[eq] != '=') ++eq;
  key = Trim(line.substr(0, eq));
  value = Trim(eq == line.size() ? line : line.substr(eq + 1));
}

// Reading state: where the lines go and which nodes this text made.
struct Reader {
  Tree& tree;
  // Null at the top level, where lines that set a property have no node to go to and are ignored.
  Node* current;
  std::vector<Node*> roots;
};

using LineAction = bool (*)(Reader& r, std::string_view value);  // false: a bad integer

// Without a current node the value is not even parsed, so a bad integer there does not stop the
// reading.
bool WithInt(Reader& r, std::string_view value, void (*apply)(Reader&, int32_t)) {
  if (!r.current) return true;
  int32_t number = 0;
  if (!ParseTreeInt(value, number)) return false;
  apply(r, number);
  return true;
}

NodeRecord* CurrentRecord(Reader& r) { return r.current ? r.current->Record() : nullptr; }

void SetFontStyle(NodeFont& font, int32_t bits) {
  // Bits outside the four styles are dropped: 19 (16 + 2 + 1) becomes 3, bold and italic.
  font.style = bits & (kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut);
}

// Takes red from the first two digits and blue from the last two, and puts red in the low byte as
// Windows colours have it. Parts FF, 80 and 00 give 255 + 128 * 256 + 0 = 33023.
int32_t ColorFromHex(const std::string& v) {
  const int32_t red = dx::StrHexToInt(dx::StrLeftPart(v, 2));
  const int32_t green = dx::StrHexToInt(dx::StrSafeCopy(v, 3, 2));
  const int32_t blue = dx::StrHexToInt(dx::StrRightPart(v, 2));
  return red + green * 256 + blue * 65536;
}

void FontChanged(Reader& r) { r.tree.FontChanged(r.current); }

// A key must be in upper case, since the line's key is folded before the comparison, and must fit
// the 16-byte buffer in ReadTreeText.
struct KeyAction {
  std::string_view key;
  LineAction action;
};

// The keys in the order the format tries them.
const KeyAction kKeys[] = {
    {"NODE", [](Reader&, std::string_view) { return true; }},
    {"TEXT",
     [](Reader& r, std::string_view v) {
       if (r.current) r.tree.SetText(r.current, std::string(v));
       return true;
     }},
    {"IMAGEINDEX",
     [](Reader& r, std::string_view v) {
       return WithInt(r, v, [](Reader& r, int32_t n) { r.tree.SetImageIndex(r.current, n); });
     }},
    {"SELECTEDINDEX",
     [](Reader& r, std::string_view v) {
       return WithInt(r, v, [](Reader& r, int32_t n) { r.tree.SetSelectedIndex(r.current, n); });
     }},
    {"{",
     [](Reader& r, std::string_view) {
       Node* node = r.tree.CreateHidden(r.current, nullptr, "");
       r.tree.GiveRecord(node);
       // A node under a hidden parent comes along with that parent; only one at the top level or
       // under a shown node starts a branch of its own in the batch.
       if (!r.current || r.current->Shown()) r.roots.push_back(node);
       r.current = node;
       return true;
     }},
    {"}",
     [](Reader& r, std::string_view) {
       // Parent() is null for a top-level node, so its brace leads back to the top level, and a
       // further "}" there does nothing.
       if (r.current) r.current = r.current->Parent();
       return true;
     }},
    {"NAME",
     [](Reader& r, std::string_view v) {
       if (NodeRecord* record = CurrentRecord(r)) record->name = std::string(v);
       return true;
     }},
    {"TAG",
     [](Reader& r, std::string_view v) {
       if (NodeRecord* record = CurrentRecord(r)) record->tag = std::string(v);
       return true;
     }},
    {"FONTNAME",
     [](Reader& r, std::string_view v) {
       if (NodeRecord* record = CurrentRecord(r)) {
         record->font.name = std::string(v);
         FontChanged(r);
       }
       return true;
     }},
    {"FONTSIZE",
     [](Reader& r, std::string_view v) {
       // The record is tested here because the lambda below uses it untested.
       if (!CurrentRecord(r)) return true;
       return WithInt(r, v, [](Reader& r, int32_t n) {
         r.current->Record()->font.size = n;
         FontChanged(r);
       });
     }},
    {"FONTSTYLE",
     [](Reader& r, std::string_view v) {
       if (!CurrentRecord(r)) return true;
       return WithInt(r, v, [](Reader& r, int32_t n) {
         SetFontStyle(r.current->Record()->font, n);
         FontChanged(r);
       });
     }},
    {"FONTCOLOR",
     [](Reader& r, std::string_view v) {
       if (NodeRecord* record = CurrentRecord(r)) {
         record->font.color = ColorFromHex(std::string(v));
         FontChanged(r);
       }
       return true;
     }},
};

// Value lines stand two spaces deeper than their braces: at level 1 the indent is 2 and the key
// starts after 4 spaces.
void AppendValueLine(std::string& out, size_t indent, const char* key, const std::string& value) {
  out.append(indent + 2, ' ');
  out += key;
  out += " = ";
  // A line break inside a value would end the line and let the rest be read as keys.
  const size_t start = out.size();
  out += value;
  for (size_t i = start; i < out.size(); ++i)
    if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  out += "\r\n";
}

// Leaves the block open, so that children can be written inside it; AppendClose must follow at the
// same level.
void AppendHead(std::string& out, const Node* node, int32_t level) {
  const size_t indent = static_cast<size_t>(level) * 2;
  out.append(indent, ' ');
  out += "Node\r\n";
  out.append(indent, ' ');
  out += "{\r\n";
  AppendValueLine(out, indent, "Text", node->Text());
  AppendValueLine(out, indent, "ImageIndex", std::to_string(node->ImageIndex()));
  AppendValueLine(out, indent, "SelectedIndex", std::to_string(node->SelectedIndex()));
  if (const NodeRecord* record = node->Record()) {
    if (!record->name.empty()) AppendValueLine(out, indent, "NAME", record->name);
    if (!record->tag.empty()) AppendValueLine(out, indent, "TAG", record->tag);
  }
}

void AppendClose(std::string& out, int32_t level) {
  out.append(static_cast<size_t>(level) * 2, ' ');
  out += "}\r\n";
}

void AppendSubtree(std::string& out, const Node* root, int32_t level) {
  const Node* n = root;
  for (;;) {
    AppendHead(out, n, level);
    if (n->FirstChild()) {
      n = n->FirstChild();
      ++level;
      continue;
    }
    for (;;) {
      AppendClose(out, level);
      // Tested before the sibling step, so the siblings of root are never written and the climb
      // cannot go past it.
      if (n == root) return;
      if (n->NextSibling()) {
        n = n->NextSibling();
        break;
      }
      n = n->Parent();
      --level;
    }
  }
}

}  // namespace

std::string LineKey(const std::string& line) {
  std::string_view rawKey, value;
  SplitLine(line, rawKey, value);
  std::string key(rawKey);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

std::string LineValue(const std::string& line) {
  std::string_view key, value;
  SplitLine(line, key, value);
  return std::string(value);
}

// On false, result keeps its old value. An empty value and a lone sign both fail.
bool ParseTreeInt(std::string_view value, int32_t& result) {
  size_t i = 0;
  const bool negative = !value.empty() && value[0] == '-';
  if (!value.empty() && (value[0] == '-' || value[0] == '+')) i = 1;
  if (i == value.size()) return false;
  int64_t n = 0;
  for (; i < value.size(); ++i) {
    if (value[i] < '0' || value[i] > '9') return false;
    n = n * 10 + (value[i] - '0');
    // Lets 2147483648 through, because with a minus sign it is the smallest 32-bit value; without
    // one it fails after the loop. Stopping here also keeps a long row of digits from overflowing
    // n.
    if (n > int64_t{INT32_MAX} + 1) return false;
  }
  if (negative) n = -n;
  if (n > INT32_MAX) return false;
  result = static_cast<int32_t>(n);
  return true;
}

TreeTextResult ReadTreeText(Tree& tree, const std::string& text, Node* start) {
  TreeUpdate update(tree);
  Reader reader{tree, start, {}};
  TreeTextResult result;
  const std::string_view all(text);
  int32_t lineNumber = 0;
  // A byte-order mark some editors put first would hide the first line's key.
  size_t from = all.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (from < all.size()) {
    size_t end = from;
    while (end < all.size() && all[end] != '\r' && all[end] != '\n') ++end;
    const std::string_view line = all.substr(from, end - from);
    // Blank and unknown lines count too, so a bad line's number matches what an editor shows.
    ++lineNumber;
    // CR LF is stepped over as one line end, so it does not add an empty line to the count. After
    // a last line without an end this passes the size by one, which ends the loop.
    from = end + (end + 1 < all.size() && all[end] == '\r' && all[end + 1] == '\n' ? 2 : 1);
    // No key is longer than this; a longer one matches none and is skipped.
    char upper[16];
    std::string_view rawKey, value;
    SplitLine(line, rawKey, value);
    // Neither the control nor Lingo holds a zero byte: every value ends at the first one, and
    // loses the blanks before it as at any end.
    value = Trim(value.substr(0, value.find('\0')));
    // The length test also guards the copy into upper.
    if (rawKey.empty() || rawKey.size() > sizeof upper) continue;
    for (size_t i = 0; i < rawKey.size(); ++i)
      upper[i] = rawKey[i] >= 'a' && rawKey[i] <= 'z' ? static_cast<char>(rawKey[i] - 'a' + 'A') : rawKey[i];
    const std::string_view key(upper, rawKey.size());
    for (const auto& k : kKeys) {
      if (key != k.key) continue;
      if (!k.action(reader, value)) result = {false, lineNumber};
      break;
    }
    if (!result.ok) break;
  }
  if (!tree.ShowBatch(reader.roots)) result = {false, 0};
  return result;
}

std::string WriteSubtreeText(const Node* node) {
  int32_t level = 0;
  // Counts the ancestors: a node with two of them starts at level 2, four spaces in.
  for (const Node* p = node->Parent(); p; p = p->Parent()) ++level;
  std::string out;
  AppendSubtree(out, node, level);
  return out;
}

std::string WriteTreeText(const Tree& tree) {
  std::string out;
  for (const Node* n = tree.First(); n; n = n->NextSibling()) AppendSubtree(out, n, 0);
  return out;
}

}  // namespace tavix
