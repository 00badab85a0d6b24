// dxhost's words: call files split as the shell splits a command line, and the words of
// either cut into calls, so that a call reads the same from a file and from the shell.
#pragma once

#include <string>
#include <vector>

namespace host {

// Splits one line as the shell does: blanks separate words; '...' keeps everything inside;
// "..." keeps everything but \" \\ \$ \` (backslash and the character) ; outside quotes a
// backslash keeps the next character. False with the reason for an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error);
// The same; quoted gets, for each word, whether it was written whole in double quotes ("2020",
// ""), so that a reader can keep such a word a string.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::vector<bool>* quoted,
                std::string* error);

// A line whose first character past the blanks is "#": a comment, whatever quotes it holds
// (the tree's, "a).
bool IsCommentLine(const std::string& line);

// The words of a call file: one call a line (a "," ends each line's call), "," between calls
// on a line too, comment lines left out. False with the line and
// the reason for a line that does not split. lines, when given, gets each added word's line.
bool CallFileWords(const std::string& text, std::vector<std::string>* words, std::string* error,
                   std::vector<int>* lines = nullptr);

// Cuts words into calls (method, then arguments) at each ",". False with the reason for a
// comma glued to a word ("a.txt,"), which would silently join two calls or split one. starts,
// when given, gets the index in words of each call's method.
bool CutCalls(const std::vector<std::string>& words, std::vector<std::vector<std::string>>* calls,
              std::string* error, std::vector<size_t>* starts = nullptr);

}  // namespace host
