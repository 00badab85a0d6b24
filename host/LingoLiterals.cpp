/*
 * Turns Lingo literals into host values and host values back into text. Parser is a recursive
 * descent parser: Value looks at the next character and hands over to one method per form, and
 * List calls Value again for its elements. These methods share one position and keep the first
 * error. Printer goes the other way, switching on a value's type and recursing through lists. Both
 * stop at kMaxDepth, and ParseArgument adds the choice between a faulty literal and a plain
 * string.
 */
#include "LingoLiterals.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "DXText.h"

namespace host {

namespace {

// Deeper nesting than any test or command needs; it keeps a hostile text off the stack's end.
constexpr int kMaxDepth = 64;

// Plain ASCII ranges do not depend on the locale and, unlike isalpha, accept negative char values.
// The underscore counts as a letter, so it may start a word or symbol.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool SameWord(const std::string& a, const char* b) { return dx::SameTextAscii(a, b); }

// One parser serves one text, which it holds by reference and which must outlive it. Methods that
// take out overwrite it without releasing anything, so it must be void on entry; on success it
// holds one reference for the caller.
class Parser {
 public:
  Parser(HostValues& values, const std::string& text) : values_(values), text_(text) {}

  bool Whole(dx::HostValue* out) {
    // The value stays owned here until the whole text has been accepted. "5 x" parses a 5, fails
    // on the rest and releases the 5, with out left untouched.
    OwnedValue value(values_);
    if (!Value(value.Get(), 0)) return false;
    SkipBlanks();
    if (pos_ != text_.size()) return Fail("unexpected text after the value");
    *out = value.Detach();
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  bool Fail(const std::string& what) {
    // Only the first error is kept, since it is the most exact: for "point(99999999999, 1)" Number
    // reports the range, and the later "expected an integer" from Integer is dropped. Positions
    // are shown counting from 1.
    if (error_.empty()) error_ = what + " at position " + std::to_string(pos_ + 1);
    return false;
  }
  // strchr also finds the terminating NUL of its set, so the second test keeps a NUL character in
  // the text from passing as a blank.
  void SkipBlanks() {
    while (pos_ < text_.size() && std::strchr(" \t\r\n", text_[pos_]) && text_[pos_]) ++pos_;
  }
  char Peek() {
    SkipBlanks();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  bool Expect(char c) { return Take(c) || Fail(std::string("expected '") + c + "'"); }
  // Gives an empty string, without moving past anything but blanks, when no letter or digit
  // follows.
  std::string Word() {
    SkipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  bool ExpectWord(const char* word) { return SameWord(Word(), word) || Fail(std::string("expected ") + word); }

  bool Value(dx::HostValue* out, int depth) {
    // The outermost value has depth 0, so 65 nested brackets still parse and a value inside the
    // innermost one fails.
    if (depth > kMaxDepth) return Fail("too deeply nested");
    const char c = Peek();
    if (c == '"') return String(out);
    if (c == '#') return Symbol(out);
    if (c == '[') return List(out, depth);
    if (c == '(') return Reference(out);
    if (c == '<') return Void(out);
    if (c == '-' || c == '.' || IsDigit(c)) return Number(out);
    if (IsLetter(c)) return Constructor(out);
    return Fail(c ? "expected a value" : "expected a value, found the end");
  }

  bool String(dx::HostValue* out) {
    const size_t start = ++pos_;
    const size_t end = text_.find('"', start);
    if (end == std::string::npos) return Fail("string without its closing quote");
    pos_ = end + 1;
    *out = values_.NewString(text_.substr(start, end - start));
    return true;
  }

  bool Symbol(dx::HostValue* out) {
    ++pos_;
    if (pos_ >= text_.size() || !IsLetter(text_[pos_])) return Fail("expected a symbol name after #");
    *out = values_.NewSymbol(Word());
    return true;
  }

  // Scans the token by hand first, so that strtod and strtoll see only forms accepted here, not
  // hexadecimal or "inf". A point or an exponent makes it a float: "5" is an integer, while "5.",
  // ".5" and "1e3" are floats. The caller must have skipped the blanks, as pos_ has to stand on
  // the first character.
  bool Number(dx::HostValue* out) {
    const size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    auto digits = [&] {
      const size_t from = pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      return pos_ - from;
    };
    size_t count = digits();
    bool isFloat = false;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      isFloat = true;
      count += digits();
    }
    // Digits on both sides of the point are counted together, so "-" and "." alone fail here.
    if (count == 0) return Fail("expected a number");
    if (pos_ < text_.size() && dx::UpperAscii(text_[pos_]) == 'E') {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
      if (digits() == 0) return Fail("expected the exponent's digits");
      isFloat = true;
    }
    const std::string token = text_.substr(start, pos_ - start);
    // The conversions set errno on an error but do not clear it, so an old ERANGE would otherwise
    // be taken for this number's.
    errno = 0;
    if (isFloat) {
      const double x = std::strtod(token.c_str(), nullptr);
      // Underflow may set ERANGE too; only a result that overflowed to infinity is refused.
      if (errno == ERANGE && std::isinf(x)) return Fail("float out of range");
      *out = values_.NewFloat(x);
      return true;
    }
    const long long n = std::strtoll(token.c_str(), nullptr, 10);
    // ERANGE catches what exceeds 64 bits, the two limits what exceeds 32: 3000000000 fits a long
    // long but is refused.
    if (errno == ERANGE || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
      return Fail("integer out of range");
    *out = values_.NewInteger(static_cast<int32_t>(n));
    return true;
  }

  // Goes through Number and a temporary host value, which v releases on every path. A float such
  // as 2.5 is refused, and the position goes back so that the error points at the number's start.
  bool Integer(int32_t* n) {
    OwnedValue v(values_);
    const size_t start = pos_;
    const char c = Peek();
    if (!(c == '-' || IsDigit(c)) || !Number(v.Get())) return Fail("expected an integer");
    if (values_.TypeOf(*v) != dx::hvInteger) {
      pos_ = start;
      return Fail("expected an integer");
    }
    *n = values_.IntegerOf(*v);
    return true;
  }

  // Integers in parentheses separated by commas: "(1, 2, 3)".
  bool Arguments(int32_t* args, int count) {
    if (!Expect('(')) return false;
    for (int i = 0; i < count; ++i)
      if ((i > 0 && !Expect(',')) || !Integer(&args[i])) return false;
    return Expect(')');
  }

  bool Constructor(dx::HostValue* out) {
    const size_t start = pos_;
    const std::string word = Word();
    int32_t a[4] = {};
    if (SameWord(word, "rect")) {
      if (!Arguments(a, 4)) return false;
      *out = values_.NewRect(a[0], a[1], a[2], a[3]);
    } else if (SameWord(word, "point")) {
      if (!Arguments(a, 2)) return false;
      *out = values_.NewPoint(a[0], a[1]);
    } else if (SameWord(word, "rgb")) {
      // The high bit set below keeps even dark colours out of the palette range: rgb(5, 0, 0)
      // becomes 0x01000005, not 5. With red lowest, rgb(255, 128, 0) becomes 0x010080FF.
      if (!Arguments(a, 3)) return false;
      for (int32_t part : {a[0], a[1], a[2]})
        if (part < 0 || part > 255) return Fail("colour parts go from 0 to 255");
      *out = values_.NewColor(0x01000000u | static_cast<uint32_t>(a[0]) | (static_cast<uint32_t>(a[1]) << 8) |
                              (static_cast<uint32_t>(a[2]) << 16));
    } else if (SameWord(word, "paletteIndex")) {
      if (!Arguments(a, 1)) return false;
      if (a[0] < 0 || a[0] > 255) return Fail("palette indexes go from 0 to 255");
      *out = values_.NewColor(static_cast<uint32_t>(a[0]));
    } else if (SameWord(word, "TRUE") || SameWord(word, "FALSE")) {
      *out = values_.NewInteger(SameWord(word, "TRUE") ? 1 : 0);
    } else if (SameWord(word, "VOID")) {
      *out = dx::HostValue{};
    } else {
      pos_ = start;
      return Fail("unknown word '" + word + "'");
    }
    return true;
  }

  bool Void(dx::HostValue* out) {
    ++pos_;
    if (!ExpectWord("Void") || !Expect('>')) return false;
    *out = dx::HostValue{};
    return true;
  }

  // (member m of castLib c) or (sprite n)
  bool Reference(dx::HostValue* out) {
    ++pos_;
    const std::string word = Word();
    int32_t member = 0, cast = 0, sprite = 0;
    if (SameWord(word, "member")) {
      // The text names the member first, but NewMemberRef takes the cast first.
      if (!Integer(&member) || !ExpectWord("of") || !ExpectWord("castLib") || !Integer(&cast) || !Expect(')'))
        return false;
      *out = values_.NewMemberRef(cast, member);
      return true;
    }
    if (SameWord(word, "sprite")) {
      if (!Integer(&sprite) || !Expect(')')) return false;
      if (sprite < std::numeric_limits<int16_t>::min() || sprite > std::numeric_limits<int16_t>::max())
        return Fail("sprite number out of range");
      *out = values_.NewSpriteRef(static_cast<int16_t>(sprite));
      return true;
    }
    return Fail("expected member or sprite");
  }

  // [], [:], [a, b], [p: a, q: b]; property names may be any value, as in Lingo.
  bool List(dx::HostValue* out, int depth) {
    ++pos_;
    if (Take(']')) {
      *out = values_.NewList();
      return true;
    }
    if (Take(':')) {
      if (!Expect(']')) return false;
      *out = values_.NewPropList();
      return true;
    }
    // The list and each element are owned by locals, so a failure halfway, as in "[1, 2", releases
    // everything built so far.
    OwnedValue list(values_);
    bool props = false;
    for (bool first = true;; first = false) {
      OwnedValue element(values_);
      if (!Value(element.Get(), depth + 1)) return false;
      // The first element tells which kind of list this is.
      if (first) {
        // Once the kind is set it holds for the whole list: "[#a: 1, 2]" fails for want of a
        // colon, and "[1, #b: 2]" fails at the colon, where a comma or bracket is due.
        props = Take(':');
        *list.Get() = props ? values_.NewPropList() : values_.NewList();
      } else if (props && !Expect(':')) {
        return false;
      }
      if (props) {
        OwnedValue item(values_);
        if (!Value(item.Get(), depth + 1)) return false;
        // The list takes its own references on name and value; the locals give up theirs at the
        // end of each round.
        values_.AddProperty(list.Get(), element.Get(), item.Get());
      } else {
        values_.AppendValue(list.Get(), element.Get());
      }
      if (!Take(',')) break;
    }
    if (!Expect(']')) return false;
    *out = list.Detach();
    return true;
  }

  HostValues& values_;
  const std::string& text_;
  size_t pos_ = 0;
  std::string error_;
};

// Plain decimals where Lingo writes them; beyond, the exponent form.
std::string FloatText(double x) {
  // A NaN is unequal even to itself, so the read-back test below could not recognise it.
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  const bool plain = x == 0 || (std::fabs(x) >= 1e-4 && std::fabs(x) < 1e15);
  char text[64] = "";
  // Seventeen significant digits always read back; plain decimals may need four leading zeros.
  for (int digits = 1, most = plain ? 21 : 17; digits <= most; ++digits) {
    // Digits mean decimals in the plain form and significant digits in the other. 0.25 is tried as
    // one decimal, which does not read back, then as "0.25"; 2 stops at once with "2.0".
    std::snprintf(text, sizeof text, plain ? "%.*f" : "%.*g", digits, x);
    if (std::strtod(text, nullptr) == x) break;
  }
  return text;
}

class Printer {
 public:
  explicit Printer(HostValues& values) : values_(values) {}

  std::string Print(const dx::HostValue& v, int depth) {
    // Void has no record, so it is recognised by its zero bytes before the test for a live one.
    if (v.word0 == 0 && v.word1 == 0) return "<Void>";
    if (!values_.IsLive(v)) return "<released>";
    const int32_t type = values_.TypeOf(v);
    switch (type) {
      case dx::hvInteger:
        return std::to_string(values_.IntegerOf(v));
      case dx::hvSymbol:
        return "#" + values_.SymbolName(values_.IntegerOf(v));
      case dx::hvString:
        return "\"" + values_.TextOf(v) + "\"";
      case dx::hvFloat:
        return FloatText(values_.FloatOf(v));
      case dx::hvPoint: {
        const dx::HostPoint p = values_.PointOf(v);
        return "point(" + Join({p.h, p.v}) + ")";
      }
      case dx::hvRect: {
        const dx::HostRect r = values_.RectOf(v);
        return "rect(" + Join({r.left, r.top, r.right, r.bottom}) + ")";
      }
      case dx::hvColor: {
        // Mirrors the parser: 7 prints as paletteIndex(7), and 0x010080FF as rgb(255, 128, 0),
        // with the top byte left out.
        const auto c = static_cast<uint32_t>(values_.IntegerOf(v));
        if (c < 256) return "paletteIndex(" + std::to_string(c) + ")";
        return "rgb(" + Join({int32_t(c & 0xFF), int32_t((c >> 8) & 0xFF), int32_t((c >> 16) & 0xFF)}) + ")";
      }
      case dx::hvMemberRef: {
        const dx::MemberRef m = values_.MemberRefOf(v);
        return "(member " + std::to_string(m.member) + " of castLib " + std::to_string(m.cast) + ")";
      }
      case hvSpriteRef:
        return "(sprite " + std::to_string(values_.IntegerOf(v)) + ")";
      case dx::hvList:
      case dx::hvPropList:
        return List(v, type == dx::hvPropList, depth);
      default:
        return "<host type " + std::to_string(type) + ">";
    }
  }

 private:
  static std::string Join(std::initializer_list<int32_t> numbers) {
    std::string s;
    for (int32_t n : numbers) s += (s.empty() ? "" : ", ") + std::to_string(n);
    return s;
  }

  // Reads the elements in place and takes no references. For a property list, names and items run
  // side by side, so one index serves both.
  std::string List(const dx::HostValue& v, bool props, int depth) {
    const auto& items = values_.Items(v);
    if (items.empty()) return props ? "[:]" : "[]";
    // A list that holds itself would never end.
    if (depth >= kMaxDepth) return "[...]";
    const auto& names = values_.Properties(v);
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) s += ", ";
      if (props) s += Print(names[i], depth + 1) + ": ";
      s += Print(items[i], depth + 1);
    }
    return s + "]";
  }

  HostValues& values_;
};

}  // namespace

bool ParseLingo(HostValues& values, const std::string& text, dx::HostValue* out, std::string* error) {
  if (!out) return false;
  *out = dx::HostValue{};
  Parser parser(values, text);
  if (parser.Whole(out)) return true;
  if (error) *error = parser.Error();
  return false;
}

bool ParseArgument(HostValues& values, const std::string& text, dx::HostValue* out, std::string* error) {
  std::string why;
  if (ParseLingo(values, text, out, &why)) return true;
  // Quotes, symbols, lists, references, <Void> and constructor calls are literals or mistakes.
  const size_t first = text.find_first_not_of(" \t\r\n");
  // The NUL test is needed because strchr would find the set's own terminator. Digits, minus and
  // point are not in the set, so "3rd" becomes a string.
  bool literal = first != std::string::npos && text[first] && std::strchr("\"#[(<", text[first]);
  if (!literal && first != std::string::npos && IsLetter(text[first])) {
    // A word counts as a call when an opening parenthesis follows, with or without blanks: "rect
    // (1)" is reported as a mistake, while "notes.txt" becomes a string.
    size_t end = first;
    while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end]))) ++end;
    end = text.find_first_not_of(" \t", end);
    literal = end != std::string::npos && text[end] == '(';
  }
  if (literal) {
    if (error) *error = why;
    return false;
  }
  *out = values.NewString(text);
  return true;
}

std::string PrintLingo(HostValues& values, const dx::HostValue& value) { return Printer(values).Print(value, 0); }

}  // namespace host
