// A font as members and tree nodes keep it, its style bits, and its stored block.
#pragma once

#include <cstdint>
#include <string>

namespace dx {

// FontStyleBits: the integer form of a font style.
enum DXFontStyleBit : int32_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};
inline constexpr int32_t kFontStyleMask = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// The system colour code of window text: a colour with the top bit set names a system colour.
inline constexpr uint32_t kColorWindowText = 0x80000008;

struct TDXFont {
  std::string Name = "MS Sans Serif";
  int32_t Size = 8;  // points
  uint32_t Color = kColorWindowText;
  int32_t Style = 0;  // FontStyleBits

  // Bits outside the four styles are dropped.
  void SetStyleBits(int32_t bits) { Style = bits & kFontStyleMask; }
};

// The stored font block: the name (2-byte length and characters), then size, style bits and
// colour as 32-bit integers; 14 bytes and the name, no version field.
template <class Writer>
void WriteFontBlock(Writer& out, const TDXFont& font) {
  out.WriteString(font.Name);
  out.WriteInteger(font.Size);
  out.WriteInteger(font.Style);
  out.WriteInteger(static_cast<int32_t>(font.Color));
}

// Each field is applied as it is read: a short block raises and leaves the fields read before.
template <class Reader>
void ReadFontBlock(Reader& in, TDXFont& font) {
  font.Name = in.ReadString();
  font.Size = in.ReadInteger();
  font.SetStyleBits(in.ReadInteger());
  font.Color = static_cast<uint32_t>(in.ReadInteger());
}

}  // namespace dx
