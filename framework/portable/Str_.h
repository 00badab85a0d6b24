// String functions the Xtras cut their texts with: node paths, key=value lines, Lingo-list texts,
// registry paths, colour texts. Strings are 8-bit characters compared byte for byte; positions
// and fields count from 1. Every function is pure and defined for every argument.
#pragma once

#include <cstdint>
#include <string>

namespace dx {

// The first N characters of S; a negative N counts from the end (N + length(S) characters).
std::string StrLeftPart(const std::string& S, int32_t N);
// The last N characters of S.
std::string StrRightPart(const std::string& S, int32_t N);
// S from position P to its end; empty for P = 0 or beyond the end, all of S for P < 0.
std::string StrTailFrom(const std::string& S, int32_t P);
// At most Count characters of S from position From; a From below 1 counts as 1 and does not
// shorten Count.
std::string StrSafeCopy(const std::string& S, int32_t From, int32_t Count);
// The position of the N-th occurrence of Sub in S (occurrences may overlap); 0 when there are
// fewer, for N < 1 and for an empty Sub.
int32_t StrNthPos(const std::string& S, const std::string& Sub, int32_t N);
// Field N of S, fields separated by Sep; all of S for N < 1.
std::string StrGetField(const std::string& S, const std::string& Sep, int32_t N);
// Field N of the trimmed S read as a decimal number (a point is the only decimal separator);
// 0 when it is no number or out of the range of a double.
double StrFieldAsFloat(const std::string& S, const std::string& Sep, int32_t N);
// StrFieldAsFloat rounded half to even; 0 when that does not fit 32 bits.
int32_t StrFieldAsInt(const std::string& S, const std::string& Sep, int32_t N);
// S with every occurrence of Old replaced by New, left to right; what New brings in is never
// searched again.
std::string StrReplaceAll(const std::string& S, const std::string& Old, const std::string& New);
// S with the first occurrence of Old replaced by New.
std::string StrReplaceFirst(const std::string& S, const std::string& Old, const std::string& New);
// The number of occurrences of Sub in S, overlapping ones included; 0 for an empty Sub.
int32_t StrCountOf(const std::string& S, const std::string& Sub);
// The hexadecimal text S as a 32-bit number: any other character counts as a 0 digit, and only
// the last eight characters matter.
int32_t StrHexToInt(const std::string& S);

}  // namespace dx
