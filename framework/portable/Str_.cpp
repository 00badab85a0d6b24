/*
 * Cuts, searches and replaces in byte strings by positions counted from 1, answering 0 or an empty
 * string when nothing fits. Substring clamps the ranges that StrTailFrom, StrSafeCopy and
 * StrGetField hand it, and StrGetField finds its separators through StrNthPos. No state is kept
 * between calls, so they need no order.
 */
#include "Str_.h"

namespace dx {

namespace {

// Lengths and positions are worked out in 64 bits: a position near the 32-bit limits plus a
// length must not wrap.
int64_t Length(const std::string& s) { return static_cast<int64_t>(s.size()); }

// The characters of s from position from, at most count of them; a from below 1 counts as 1
// without shortening count.
std::string Substring(const std::string& s, int64_t from, int64_t count) {
  const int64_t length = Length(s);
  // Past this test from is at most length, so available is at least 1 and from - 1 is an index
  // substr accepts; it throws for one beyond the end.
  if (count <= 0 || from > length || length == 0) return std::string();
  if (from < 1) from = 1;
  const int64_t available = length - from + 1;
  return s.substr(static_cast<size_t>(from - 1), static_cast<size_t>(count < available ? count : available));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int32_t HexDigitValue(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

}  // namespace

std::string StrLeftPart(const std::string& S, int32_t N) {
  int64_t n = N;
  // For "abcde", N = -2 gives 3 and so "abc"; N = -7 gives -2, which ends as empty text.
  if (n < 0) n += Length(S);
  if (n > Length(S)) n = Length(S);
  if (n <= 0) return std::string();
  return S.substr(0, static_cast<size_t>(n));
}

std::string StrRightPart(const std::string& S, int32_t N) {
  if (N <= 0 || S.empty()) return std::string();
  if (N >= Length(S)) return S;
  return S.substr(S.size() - static_cast<size_t>(N));
}

std::string StrTailFrom(const std::string& S, int32_t P) {
  if (P == 0 || P > Length(S)) return std::string();
  // A negative P makes the count larger than the text; Substring moves the start to 1 and clamps
  // the count.
  return Substring(S, P, Length(S) - P + 1);
}

std::string StrSafeCopy(const std::string& S, int32_t From, int32_t Count) { return Substring(S, From, Count); }

int32_t StrNthPos(const std::string& S, const std::string& Sub, int32_t N) {
  if (N < 1 || Sub.empty()) return 0;
  size_t from = 0;
  for (int32_t found = 1;; ++found) {
    const size_t at = S.find(Sub, from);
    if (at == std::string::npos) return 0;
    if (found == N) return static_cast<int32_t>(at + 1);
    from = at + 1;  // the next occurrence may overlap this one
  }
}

std::string StrGetField(const std::string& S, const std::string& Sep, int32_t N) {
  int64_t start = 1;
  if (N > 1) {
    // Field N starts behind separator N - 1. For "a=b=c", "=" and N = 2, before is 2, start 3 and
    // after 4, so one character, "b", is taken.
    const int32_t before = StrNthPos(S, Sep, N - 1);
    if (before < 1) return std::string();
    start = before + Length(Sep);
  }
  const int32_t after = StrNthPos(S, Sep, N);
  if (after == 0) return Substring(S, start, Length(S) - start + 1);
  return Substring(S, start, after - start);
}

std::string StrReplaceAll(const std::string& S, const std::string& Old, const std::string& New) {
  // An empty Old would be found again at the same place without moving done, and the loop would
  // not end.
  if (Old.empty()) return S;
  std::string result;
  size_t done = 0;
  for (size_t at = S.find(Old); at != std::string::npos; at = S.find(Old, done)) {
    result.append(S, done, at - done).append(New);
    done = at + Old.size();
  }
  return result.append(S, done, std::string::npos);
}

std::string StrReplaceFirst(const std::string& S, const std::string& Old, const std::string& New) {
  const size_t at = Old.empty() ? std::string::npos : S.find(Old);
  if (at == std::string::npos) return S;
  return std::string(S).replace(at, Old.size(), New);
}

int32_t StrCountOf(const std::string& S, const std::string& Sub) {
  if (Sub.empty()) return 0;
  int32_t count = 0;
  // Moving on by one character counts overlaps: "aaa" holds "aa" twice.
  for (size_t at = S.find(Sub); at != std::string::npos; at = S.find(Sub, at + 1)) ++count;
  return count;
}

int32_t StrHexToInt(const std::string& S) {
  uint32_t sum = 0;
  uint32_t weight = 1;
  for (auto c = S.rbegin(); c != S.rend(); ++c) {
    // Unsigned, so that eight digits cannot overflow: "1F" gives 15 + 16 = 31, "FFFFFFFF" becomes
    // -1 in the final cast.
    sum += static_cast<uint32_t>(HexDigitValue(*c)) * weight;
    weight *= 16;  // wraps to 0 after eight characters: only the last eight count
  }
  return static_cast<int32_t>(sum);
}

}  // namespace dx
