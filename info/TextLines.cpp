#include "TextLines.h"

namespace tavix {

TextLines SplitLines(const std::string& text) {
  TextLines lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end;
    if (start == text.size()) break;
    const bool crlf = text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n';
    start += crlf ? 2 : 1;
  }
  return lines;
}

std::string JoinLines(const TextLines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string UpToFirstZero(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace tavix
