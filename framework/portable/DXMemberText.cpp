#include "DXMemberText.h"

#include <iterator>

namespace dx {

namespace {

bool IsBlank(unsigned char c) { return c >= 1 && c <= 32; }

// Where the character at i ends.
size_t NextChar(const std::string& s, size_t i, bool (*isLeadByte)(unsigned char)) {
  if (isLeadByte && isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) return i + 2;
  return i + 1;
}

size_t SkipBlanks(const std::string& s, size_t i) {
  while (i < s.size() && IsBlank(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// Argument type words by value kind.
constexpr const char* kScriptWords[] = {
    "", "object", "integer", "string", "float", "rect", "point", "color", "symbol", "", "list", "list",
};

}  // namespace

std::string PropertyEntry(const std::string& name, const std::string& format, const std::string& comment,
                          const std::string& extra, bool readOnly) {
  std::string entry = "#" + name + ": [ #format: " + format + ", #comment: \"" + comment + "\"";
  if (readOnly) entry += ", #editable: false";
  if (!extra.empty()) entry += ", " + extra;
  return entry + " ]";
}

std::string IntegerRangeExtra(int32_t min, int32_t max, int32_t granularity) {
  return "#range: [#min:" + std::to_string(min) + ",#max:" + std::to_string(max) +
         ",#granularity:" + std::to_string(granularity) + "]";
}

std::string StringListExtra(const std::string& items, bool (*isLeadByte)(unsigned char)) {
  return "#range: [" + QuoteCommaList(items, isLeadByte) + "]";
}

std::string QuoteCommaList(const std::string& items, bool (*isLeadByte)(unsigned char)) {
  std::string out;
  size_t i = SkipBlanks(items, 0);
  while (i < items.size()) {
    std::string item;
    if (items[i] == '"') {
      // To the next quote that is not doubled; an unclosed item runs to the end.
      ++i;
      while (i < items.size()) {
        if (items[i] == '"') {
          if (i + 1 < items.size() && items[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        const size_t next = NextChar(items, i, isLeadByte);
        item.append(items, i, next - i);
        i = next;
      }
    } else {
      while (i < items.size() && items[i] != ',' && !IsBlank(static_cast<unsigned char>(items[i]))) {
        const size_t next = NextChar(items, i, isLeadByte);
        item.append(items, i, next - i);
        i = next;
      }
    }
    out += ",\"" + item + "\"";
    i = SkipBlanks(items, i);
    if (i < items.size() && items[i] == ',') {
      if (i + 1 == items.size()) out += ",\"\"";
      i = SkipBlanks(items, i + 1);
    }
  }
  return out.empty() ? out : out.substr(1);
}

std::string PropertyPageText(const std::string& symbol, const std::string& displayName,
                             const std::string& propertyText, const std::string& itemText) {
  return "[ #" + symbol + "PropPage: [ #comment: \"" + displayName + "\", #propertyDescriptionList: [ " +
         propertyText + " ], #itemDescriptionList: [ " + itemText + " ] ] ]";
}

const char* ArgumentTypeWord(int32_t kind, bool script) {
  if (kind < 0 || static_cast<size_t>(kind) >= std::size(kScriptWords)) return "";
  if (!script && kind == 1) return "";
  return kScriptWords[kind];
}

void AppendArgument(std::string& argText, const std::string& name, int32_t kind, bool script) {
  argText += argText.empty() ? " " : ", ";
  argText += ArgumentTypeWord(kind, script);
  argText += " ";
  argText += name;
}

std::string EventLine(const std::string& name, const std::string& argText, const std::string& comment) {
  return name + argText + (comment.empty() ? "" : " -- " + comment) + "\n";
}

}  // namespace dx
