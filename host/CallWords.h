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

// The words of a call file: one call a line (a "," ends each line's call), "," between calls
// on a line too, a line whose first word starts with "#" a comment. False with the line and
// the reason for a line that does not split.
bool CallFileWords(const std::string& text, std::vector<std::string>* words, std::string* error);

// Cuts words into calls (method, then arguments) at each ",". False with the reason for a
// comma glued to a word ("a.txt,"), which would silently join two calls or split one.
bool CutCalls(const std::vector<std::string>& words, std::vector<std::vector<std::string>>* calls,
              std::string* error);

}  // namespace host
