#include "CallWords.h"

#include <cstring>
#include <sstream>

namespace host {

bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  return SplitWords(line, words, nullptr, error);
}

bool SplitWords(const std::string& line, std::vector<std::string>* words, std::vector<bool>* quoted,
                std::string* error) {
  words->clear();
  if (quoted) quoted->clear();
  std::string word;
  bool inWord = false;
  // Whether the word opened with a double quote, and of how many stretches (a quoted run, a
  // character) it is made: one stretch opened by a quote is a word written whole in double quotes.
  bool opensQuoted = false;
  size_t stretches = 0;
  auto finish = [&] {
    words->push_back(word);
    if (quoted) quoted->push_back(opensQuoted && stretches == 1);
  };
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) finish();
      word.clear();
      inWord = false;
      continue;
    }
    if (!inWord) {
      opensQuoted = c == '"';
      stretches = 0;
    }
    inWord = true;
    ++stretches;
    if (c == '\\') {
      if (i + 1 < line.size()) word += line[++i];
    } else if (c == '\'') {
      const size_t end = line.find('\'', i + 1);
      if (end == std::string::npos) {
        if (error) *error = "a ' without its closing quote";
        return false;
      }
      word.append(line, i + 1, end - i - 1);
      i = end;
    } else if (c == '"') {
      for (++i;; ++i) {
        if (i >= line.size()) {
          if (error) *error = "a \" without its closing quote";
          return false;
        }
        if (line[i] == '"') break;
        // Inside double quotes only these keep their backslash's meaning: C:\a stays C:\a.
        if (line[i] == '\\' && i + 1 < line.size() && std::strchr("\"\\$`", line[i + 1])) ++i;
        word += line[i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) finish();
  return true;
}

bool IsCommentLine(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] == '#';
}

bool CallFileWords(const std::string& text, std::vector<std::string>* words, std::string* error,
                   std::vector<int>* lines) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (IsCommentLine(line)) continue;
    std::vector<std::string> lineWords;
    std::string why;
    if (!SplitWords(line, &lineWords, &why)) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    if (lineWords.empty()) continue;
    words->insert(words->end(), lineWords.begin(), lineWords.end());
    words->push_back(",");
    if (lines) lines->insert(lines->end(), lineWords.size() + 1, number);
  }
  return true;
}

bool CutCalls(const std::vector<std::string>& words, std::vector<std::vector<std::string>>* calls,
              std::string* error, std::vector<size_t>* starts) {
  calls->assign(1, {});
  if (starts) starts->clear();
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == ",") {
      if (!calls->back().empty()) calls->emplace_back();
      continue;
    }
    if (!w.empty() && (w.front() == ',' || w.back() == ',')) {
      if (error)
        *error = "a comma glued to \"" + w + "\": put blanks around the , between calls, or pass the text " +
                 "as a Lingo string quoted for the shell ('\"" + w + "\"')";
      return false;
    }
    if (starts && calls->back().empty()) starts->push_back(i);
    calls->back().push_back(w);
  }
  if (calls->back().empty()) calls->pop_back();
  return true;
}

}  // namespace host
