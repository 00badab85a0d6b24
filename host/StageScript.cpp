/*
 * Turns the script's text into checked StageLines, with one table, kForms, behind the usage text,
 * the word counts and the check of each word. Every line is split into words, matched to its form
 * and checked slot by slot, and its values are rewritten as Lingo literals. One Checker serves the
 * whole script and remembers members and sprites from line to line, so lines must go through it in
 * script order. A mistake does not stop the reading: it is added to the list and the next line is
 * checked.
 */
#include "StageScript.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "CallWords.h"
#include "ClosestNames.h"
#include "LingoLiterals.h"
#include "MemberCommand.h"

namespace host {
namespace {

// The names in the words field are more than help text: CheckWord picks its test by them, so
// renaming a slot changes what it accepts.
struct Form {
  const char* command;
  const char* words;  // after the command: [ ] around what may be left out, ... after what repeats
  const char* what;
};

// A new command needs a row here and a branch in Runner::Run. A slot name that CheckWord has no
// rule for accepts any word.
const Form kForms[] = {
    {"member", "NAME [CLASS]", "a member of the plug-in's member class (symbol or class ID)"},
    {"mset", "MEMBER PROP VALUE", "a member property set; its sprites are told as it says"},
    {"sprite", "CH MEMBER L T R B", "the member's sprite in channel CH at that rectangle"},
    {"move", "CH L T R B", "the sprite moved to that rectangle"},
    {"remove", "CH", "the sprite released, as when it leaves the score"},
    {"callback", "CH playback|authoring|none", "a new callback: the player's, the authoring one, or bare"},
    {"begin", "CH", "a begin-sprite event"},
    {"end", "CH", "an end-sprite event"},
    {"event", "CH CODE [H V [KEY MODIFIERS CHAR]]", "an event record, the mouse at stage point H V"},
    {"play", "", "playback starts"},
    {"stop", "", "playback stops"},
    {"frame", "[N]", "waiting messages served, the next frame (or frame N) imaged"},
    {"wait", "MS", "messages served for MS milliseconds"},
    {"call", "CH FUNCTION [ARG...]", "a Lingo call on the sprite"},
    {"get", "CH PROP", "a sprite property read"},
    {"set", "CH PROP VALUE", "a sprite property set"},
    {"result", "HANDLER [VALUE]", "what the handler answers from now on (nothing without VALUE)"},
    {"mouse", "down|move|up X Y", "the left button at stage point X Y (a press is served with the next input)"},
    {"drag", "X1 Y1 X2 Y2", "pressed at X1 Y1, moved to X2 Y2 in steps, released there"},
    {"key", "escape|return|tab|VK", "a key pressed and released (VK: a virtual-key number)"},
    {"capture", "FILE", "waiting messages served, the stage as a bitmap file"},
};

// One word of a form: its name, how many [ ] it stands in, whether it repeats.
struct Slot {
  std::string name;
  // 0 for a word that must be given, 1 inside one pair of brackets, 2 inside a nested pair.
  int depth;
  bool repeats;
};

// Brackets are peeled off each word while the depth is tracked. In "CH CODE [H V [KEY MODIFIERS
// CHAR]]", CH and CODE get depth 0, H and V depth 1, and the last three depth 2.
std::vector<Slot> Slots(const char* form) {
  std::vector<Slot> slots;
  std::istringstream in(form);
  int depth = 0;
  for (std::string w; in >> w;) {
    for (; !w.empty() && w.front() == '['; w.erase(0, 1)) ++depth;
    int closes = 0;
    for (; !w.empty() && w.back() == ']'; w.pop_back()) ++closes;
    // Tested after the brackets are gone, so that "[ARG...]" is seen to end in dots and is stored
    // as ARG.
    const bool repeats = w.size() > 3 && w.compare(w.size() - 3, 3, "...") == 0;
    if (repeats) w.resize(w.size() - 3);
    slots.push_back({w, depth, repeats});
    // Closing brackets count only after the push, because the word that carries them still belongs
    // to the group.
    depth -= closes;
  }
  return slots;
}

// The word counts the form takes: each [ ] group whole or not at all; open when the last
// group repeats.
struct Counts {
  // Rising counts, one for each depth. The last is the largest fixed count, or the least number of
  // words when open is set.
  std::vector<size_t> exact;
  bool open = false;
};

// Each depth adds its group to everything outside it, so the event form gives 2, 4 and 7. This
// suits nested groups only: two groups side by side at one depth would be counted as one.
Counts CountsOf(const std::vector<Slot>& slots) {
  Counts counts;
  int deepest = 0;
  for (const Slot& s : slots) deepest = std::max(deepest, s.depth);
  for (int depth = 0; depth <= deepest; ++depth) {
    size_t n = 0;
    for (const Slot& s : slots)
      if (s.depth <= depth) {
        ++n;
        counts.open = counts.open || s.repeats;
      }
    // Once a repeating word is reached its count is left out: the call form keeps just 2 and is
    // open, so two words or more will do. The repeating word must stand in brackets, or exact
    // would be empty and back() would have nothing to return.
    if (!counts.open) counts.exact.push_back(n);
  }
  return counts;
}

bool Takes(const Counts& counts, size_t n) {
  if (counts.open && n >= counts.exact.back()) return true;
  return std::find(counts.exact.begin(), counts.exact.end(), n) != counts.exact.end();
}

// Gives "no words" for {0}, "1 word" for {1}, "0 or 1 words" for {0, 1} and "2, 4 or 7 words" for
// {2, 4, 7}.
std::string CountText(const Counts& counts) {
  if (counts.open) return "at least " + std::to_string(counts.exact.back()) + " words";
  std::string text;
  for (size_t i = 0; i < counts.exact.size(); ++i)
    text += (i == 0 ? "" : i + 1 == counts.exact.size() ? " or " : ", ") + std::to_string(counts.exact[i]);
  return (counts.exact.size() == 1 && counts.exact[0] == 0 ? "no" : text) +
         (counts.exact.size() == 1 && counts.exact[0] == 1 ? " word" : " words");
}

// Slots holding whole numbers, with their range.
struct NumberSlot {
  const char* name;
  long long least, most;
};
// Both limits also serve as marks for CheckWord, which leaves a bound out of its message when it
// equals one of them. They are long long so that a word beyond 32 bits can be compared and
// refused, not cut.
constexpr long long kMost = std::numeric_limits<int32_t>::max();
constexpr long long kLeast = std::numeric_limits<int32_t>::min();
const NumberSlot kNumbers[] = {
    {"CH", 1, 32767},  // what a sprite reference holds
    {"N", 1, kMost},
    {"MS", 0, kMost},
};
// Coordinates and event fields: any 32-bit number.
const char* const kAnyNumbers[] = {"L", "T", "R", "B", "X", "Y", "X1", "Y1", "X2", "Y2",
                                   "CODE", "H", "V", "KEY", "MODIFIERS", "CHAR"};

// The slot's range; false for a slot that holds no number.
bool NumberRange(const std::string& slot, long long* least, long long* most) {
  for (const NumberSlot& n : kNumbers)
    if (slot == n.name) {
      *least = n.least;
      *most = n.most;
      return true;
    }
  *least = kLeast;
  *most = kMost;
  return std::find(std::begin(kAnyNumbers), std::end(kAnyNumbers), slot) != std::end(kAnyNumbers);
}

// The empty word is refused first, since strtoll would read it as 0 with nothing left over. "12px"
// fails because reading stops at the p, and 40000 fails for CH because it is above 32767.
bool WholeNumber(const std::string& word, long long least, long long most, long long* out) {
  if (word.empty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would
  // spoil a good number.
  errno = 0;
  char* end = nullptr;
  const long long n = std::strtoll(word.c_str(), &end, 10);
  if (*end || errno == ERANGE || n < least || n > most) return false;
  *out = n;
  return true;
}

// A hint for words a literal's blanks split apart: rgb(255, 255, 220) read as three words.
std::string SplitHint(const std::vector<std::string>& words) {
  for (const auto& w : words)
    if (!w.empty() && w.back() == ',')
      return "; a value with blanks goes in single quotes, as 'rgb(255, 255, 220)'";
  return "";
}

// Holds what the lines so far have set up. A line with a mistake can change it too, through
// Remember.
class Checker {
 public:
  explicit Checker(StandInHost& host) : host_(host) {}

  // The line checked into line; false with the mistake.
  bool Check(const std::vector<std::string>& words, const std::vector<bool>& quoted, StageLine* line,
             std::string* mistake) {
    const Form* form = nullptr;
    for (const Form& f : kForms)
      if (words[0] == f.command) form = &f;
    if (!form) {
      std::vector<std::string> names;
      for (const Form& f : kForms) names.push_back(f.command);
      const std::string closest = ClosestNames(names, words[0]);
      *mistake = "no command " + words[0] +
                 (closest.empty() ? " (dxhost stage PLUGIN lists them)" : " (closest: " + closest + ")");
      return false;
    }
    // Set before the word count is checked, because Remember goes by the command.
    line->command = form->command;
    const std::vector<std::string> given(words.begin() + 1, words.end());
    const std::vector<Slot> slots = Slots(form->words);
    const Counts counts = CountsOf(slots);
    if (!Takes(counts, given.size())) {
      // Only a surplus suggests a split literal: "set 1 color rgb(255, 255, 220)" gives five words
      // where three are taken.
      const std::string hint = given.size() > counts.exact.back() ? SplitHint(given) : "";
      *mistake = line->command + " takes " + CountText(counts) + " (" + line->command +
                 (slots.empty() ? "" : " ") + form->words + "), not " + std::to_string(given.size()) + hint;
      return Remember(*line, given);
    }
    for (size_t i = 0; i < given.size(); ++i) {
      // Words beyond the last slot are checked as that slot, which is how every further ARG of a
      // call is covered. A form without slots never gets here, as its only count is 0.
      const Slot& slot = slots[std::min(i, slots.size() - 1)];
      std::string word = given[i];
      if (!CheckWord(slot.name, quoted[i + 1], &word, mistake)) {
        *mistake = line->command + ": " + *mistake;
        return Remember(*line, given);
      }
      line->words.push_back(word);
    }
    return Keep(*line, slots, mistake);
  }

 private:
  // One word against its slot; a value becomes its literal.
  bool CheckWord(const std::string& slot, bool quoted, std::string* word, std::string* mistake) {
    // The order matters: values and choices are recognised first, then numbers, then names that
    // need a lookup. Words such as PROP, FUNCTION and FILE pass as they are; whether the plug-in
    // knows them shows only when the line runs.
    if (slot == "VALUE" || slot == "ARG") return Value(quoted, word, mistake);
    if (slot.find('|') != std::string::npos) return Choice(slot, *word, mistake);
    long long least = 0, most = 0, n = 0;
    if (NumberRange(slot, &least, &most)) {
      if (WholeNumber(*word, least, most, &n)) return true;
      const std::string range = least == kLeast ? ""
                                : most == kMost ? " from " + std::to_string(least) + " up"
                                                : " from " + std::to_string(least) + " to " + std::to_string(most);
      *mistake = slot + " is a whole number" + range + ", not \"" + *word + "\"";
      return false;
    }
    if (slot == "MEMBER" && !members_.count(*word)) {
      *mistake = "no member " + *word + " (a member line before makes one)";
      return false;
    }
    if (slot == "CLASS") {
      // The class ID only proves that the class can be found; the line keeps the word as typed.
      GUID cls{};
      return FindMemberClass(host_, *word, &cls, mistake) == MemberClassFound::kFound;
    }
    return true;
  }

  // The word is made into a host value and printed back, so the line carries one spelling whatever
  // the quoting was: a quoted "2020" stays a string, a bare 2020 becomes a number.
  bool Value(bool quoted, std::string* word, std::string* mistake) {
    HostValues& values = host_.Values();
    OwnedValue value(values);
    std::string why;
    if (quoted) {
      *value.Get() = values.NewString(*word);
    } else if (!ParseArgument(values, *word, value.Get(), &why)) {
      *mistake = "malformed literal " + *word + ": " + why + SplitHint({*word});
      return false;
    }
    const std::string literal = PrintLingo(values, *value);
    // Applies to strings from either branch: the literal is itself enclosed in double quotes, so
    // one inside would end it early.
    if (values.TypeOf(*value) == dx::hvString && values.TextOf(*value).find('"') != std::string::npos) {
      *mistake = "a Lingo string cannot hold a double quote: " + *word;
      return false;
    }
    *word = literal;
    return true;
  }

  // The slot's name is the list of choices, split at each bar. For the key command a wrong word is
  // answered with "expected escape, return, tab or a virtual-key number from 1 to 255".
  static bool Choice(const std::string& slot, const std::string& word, std::string* mistake) {
    std::vector<std::string> choices;
    std::istringstream in(slot);
    for (std::string c; std::getline(in, c, '|');) choices.push_back(c);
    for (const auto& c : choices) {
      long long n = 0;
      if (word == c || (c == "VK" && WholeNumber(word, 1, 255, &n))) return true;
    }
    std::string text;
    for (size_t i = 0; i < choices.size(); ++i)
      text += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") +
              (choices[i] == "VK" ? std::string("a virtual-key number from 1 to 255") : choices[i]);
    *mistake = "expected " + text + ", not \"" + word + "\"";
    return false;
  }

  // What the line leaves for the lines after it: members made, sprites put and removed.
  bool Keep(const StageLine& line, const std::vector<Slot>& slots, std::string* mistake) {
    // Every form that starts with CH needs a sprite in that channel, except the sprite command,
    // which puts one there and may name a channel already in use.
    if (!slots.empty() && slots[0].name == "CH") {
      const int32_t channel = std::atoi(line.words[0].c_str());
      if (line.command == "sprite") {
        sprites_.insert(channel);
      } else if (!sprites_.count(channel)) {
        *mistake = line.command + ": no sprite in channel " + line.words[0] + " (a sprite line before puts one there)";
        return false;
      } else if (line.command == "remove") {
        // Later lines for this channel are refused until another sprite line fills it.
        sprites_.erase(channel);
      }
    }
    if (line.command == "member") {
      // emplace leaves an existing entry alone, so the message can name the line that first used
      // the name.
      const auto made = members_.emplace(line.words[0], line.number);
      if (!made.second) {
        *mistake = "member: " + line.words[0] + " was made on line " + std::to_string(made.first->second);
        return false;
      }
    }
    return true;
  }

  // A member or sprite line with a mistake still makes its name or channel known, so that the
  // lines after it are not all refused for it too; false.
  bool Remember(const StageLine& line, const std::vector<std::string>& given) {
    if (line.command == "member" && !given.empty()) members_.emplace(given[0], line.number);
    // The word may not be a number here; atoi then gives 0, a channel no valid line can ask for.
    if (line.command == "sprite" && !given.empty()) sprites_.insert(std::atoi(given[0].c_str()));
    return false;
  }

  StandInHost& host_;
  std::map<std::string, int> members_;  // by name, the line that made each
  // The channels that hold a sprite at this point of the script, not all those ever used.
  std::set<int32_t> sprites_;
};

}  // namespace

std::string StageScriptUsage() {
  std::string text;
  for (const Form& f : kForms) {
    std::string form = std::string(f.command) + (*f.words ? " " : "") + f.words;
    // Descriptions line up at column 42, with at least two blanks before them. The event form, at
    // 40 characters, just fits; a longer one would push its own description to the right.
    form.resize(std::max<size_t>(form.size() + 2, 42), ' ');
    text += "    " + form + f.what + "\n";
  }
  return text;
}

bool ReadStageScript(StandInHost& host, const std::string& text, std::vector<StageLine>* lines,
                     std::vector<std::string>* mistakes) {
  Checker checker(host);
  std::istringstream in(text);
  std::string source;
  // Comments and blank lines are counted too, so that the numbers match the script as an editor
  // shows it.
  for (int number = 1; std::getline(in, source); ++number) {
    if (IsCommentLine(source)) continue;
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string mistake;
    StageLine line;
    line.number = number;
    if (SplitWords(source, &words, &quoted, &mistake)) {
      // Must come before Check, which reads words[0] without asking.
      if (words.empty()) continue;
      if (checker.Check(words, quoted, &line, &mistake)) {
        lines->push_back(line);
        continue;
      }
    }
    mistakes->push_back("line " + std::to_string(number) + ": " + mistake);
  }
  // On false, lines still holds those that passed, so the caller has to go by the result before
  // running them.
  return mistakes->empty();
}

// Words are joined without being quoted again, so a literal with blanks in it would not split the
// same way if the text were read back as a script.
std::string EchoText(const StageLine& line) {
  std::string text = line.command;
  for (const auto& w : line.words) text += " " + w;
  return text;
}

}  // namespace host
