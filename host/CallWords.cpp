#include "CallWords.h"

#include <cstring>
#include <sstream>

namespace host {

bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  words->clear();
  std::string word;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words->push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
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
  if (inWord) words->push_back(word);
  return true;
}

bool CallFileWords(const std::string& text, std::vector<std::string>* words, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::vector<std::string> lineWords;
    std::string why;
    if (!SplitWords(line, &lineWords, &why)) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    if (lineWords.empty() || lineWords[0][0] == '#') continue;
    words->insert(words->end(), lineWords.begin(), lineWords.end());
    words->push_back(",");
  }
  return true;
}

bool CutCalls(const std::vector<std::string>& words, std::vector<std::vector<std::string>>* calls,
              std::string* error) {
  calls->assign(1, {});
  for (const std::string& w : words) {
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
    calls->back().push_back(w);
  }
  if (calls->back().empty()) calls->pop_back();
  return true;
}

}  // namespace host
