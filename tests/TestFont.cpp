#include "TestFont.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <vector>

namespace testing_support {

namespace {

// Big-endian bytes, as every table of the file is stored.
class Bytes {
 public:
  Bytes& U8(uint8_t v) {
    data_.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& U16(uint16_t v) { return U8(static_cast<uint8_t>(v >> 8)).U8(static_cast<uint8_t>(v)); }
  Bytes& I16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
  Bytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v >> 16)).U16(static_cast<uint16_t>(v)); }
  Bytes& Text(const std::string& text) {
    data_ += text;
    return *this;
  }
  Bytes& Zeros(size_t n) {
    data_.append(n, '\0');
    return *this;
  }
  const std::string& Data() const { return data_; }
  void PutU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) data_[at + i] = static_cast<char>(v >> (24 - 8 * i));
  }

 private:
  std::string data_;
};

uint32_t Checksum(const std::string& table) {
  uint32_t sum = 0;
  for (size_t i = 0; i < table.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < table.size() ? static_cast<uint8_t>(table[i + k]) : 0);
    sum += word;
  }
  return sum;
}

constexpr uint16_t kGlyphs = 2;

std::string Head() {
  Bytes b;
  b.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(0x000B).U16(1000);
  b.Zeros(16);  // created, modified
  b.I16(0).I16(0).I16(500).I16(700).U16(0).U16(8).I16(2).I16(0).I16(0);
  return b.Data();
}

std::string Hhea() {
  Bytes b;
  b.U32(0x00010000).I16(800).I16(-200).I16(0).U16(500).I16(0).I16(0).I16(500).I16(1).I16(0).I16(0);
  b.Zeros(8).I16(0).U16(kGlyphs);
  return b.Data();
}

std::string Maxp() {
  Bytes b;
  b.U32(0x00010000).U16(kGlyphs).U16(4).U16(1).U16(0).U16(0).U16(2);
  b.Zeros(16);
  return b.Data();
}

// Glyph 0 (.notdef) is empty; glyph 1 is a block of one contour.
std::string Glyf() {
  Bytes b;
  b.I16(1).I16(50).I16(0).I16(450).I16(700).U16(3).U16(0);
  for (int i = 0; i < 4; ++i) b.U8(0x01);  // on the curve, coordinates as 16-bit deltas
  b.I16(50).I16(400).I16(0).I16(-400);
  b.I16(0).I16(0).I16(700).I16(0);
  return b.Data();
}

std::string Loca(size_t glyphBytes) {
  Bytes b;
  b.U16(0).U16(0).U16(static_cast<uint16_t>(glyphBytes / 2));
  return b.Data();
}

std::string Hmtx() {
  Bytes b;
  b.U16(500).I16(0).U16(500).I16(50);
  return b.Data();
}

// "A" to glyph 1, in the Windows Unicode map.
std::string Cmap() {
  Bytes b;
  b.U16(0).U16(1).U16(3).U16(1).U32(12);
  b.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
  b.U16(0x41).U16(0xFFFF).U16(0).U16(0x41).U16(0xFFFF).I16(1 - 0x41).I16(1).U16(0).U16(0);
  return b.Data();
}

std::string Name(const std::string& family) {
  const std::map<uint16_t, std::string> names = {
      {1, family}, {2, "Regular"}, {3, family + " Regular"}, {4, family}, {6, family}};
  Bytes records, strings;
  for (const auto& [id, text] : names) {
    records.U16(3).U16(1).U16(0x0409).U16(id).U16(static_cast<uint16_t>(2 * text.size()));
    records.U16(static_cast<uint16_t>(strings.Data().size()));
    for (char c : text) strings.U16(static_cast<uint8_t>(c));
  }
  Bytes b;
  b.U16(0).U16(static_cast<uint16_t>(names.size())).U16(static_cast<uint16_t>(6 + records.Data().size()));
  return b.Text(records.Data()).Text(strings.Data()).Data();
}

std::string Os2() {
  Bytes b;
  b.U16(4).I16(500).U16(400).U16(5).U16(0);
  b.I16(650).I16(600).I16(0).I16(75).I16(650).I16(600).I16(0).I16(350).I16(50).I16(300);
  b.I16(0).Zeros(10);
  b.U32(1).U32(0).U32(0).U32(0).Text("TVXT");
  b.U16(0x0040).U16(0x41).U16(0x41);
  b.I16(800).I16(-200).I16(0).U16(800).U16(200);
  b.U32(1).U32(0);  // code page Latin 1
  b.I16(500).I16(700).U16(0).U16(0x20).U16(1);
  return b.Data();
}

std::string Post() {
  Bytes b;
  b.U32(0x00030000).U32(0).I16(-100).I16(50).U32(0);
  b.Zeros(16);
  return b.Data();
}

}  // namespace

std::string MakeTestFont(const std::string& family) {
  const std::string glyf = Glyf();
  // In the order of their tags, as the table directory lists them.
  const std::map<std::string, std::string> tables = {
      {"OS/2", Os2()}, {"cmap", Cmap()}, {"glyf", glyf},   {"head", Head()},         {"hhea", Hhea()},
      {"hmtx", Hmtx()}, {"loca", Loca(glyf.size())}, {"maxp", Maxp()}, {"name", Name(family)}, {"post", Post()},
  };
  const uint16_t count = static_cast<uint16_t>(tables.size());
  uint16_t power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  Bytes file;
  file.U32(0x00010000).U16(count).U16(power * 16).U16(log2).U16(count * 16 - power * 16);
  uint32_t offset = 12 + 16 * count;
  std::string body;
  size_t headAt = 0;
  for (const auto& [tag, table] : tables) {
    file.Text(tag).U32(Checksum(table)).U32(offset).U32(static_cast<uint32_t>(table.size()));
    if (tag == "head") headAt = offset;
    std::string padded = table;
    padded.resize((table.size() + 3) & ~size_t{3}, '\0');
    body += padded;
    offset += static_cast<uint32_t>(padded.size());
  }
  file.Text(body);
  // The head table's adjustment makes the whole file sum to the magic number.
  file.PutU32(headAt + 8, 0xB1B0AFBA - Checksum(file.Data()));
  return file.Data();
}

// A family name may hold characters that a file name may not.
TestFontFile::TestFontFile(const TempFolder& folder, const std::string& familyStart)
    : family_(familyStart + std::to_string(GetCurrentProcessId())) {
  const std::string forbidden = "\\/:*?\"<>|";
  std::string fileName = family_;
  std::replace_if(fileName.begin(), fileName.end(), [&](char c) { return forbidden.find(c) != std::string::npos; }, '_');
  path_ = folder.File(fileName + ".ttf");
  std::ofstream(path_, std::ios::binary) << MakeTestFont(family_);
}

TestFontFile::~TestFontFile() {
  while (RemoveFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr)) {
  }
  while (RemoveFontResourceA(path_.c_str())) {
  }
}

bool TestFontFile::AddPrivately() { return AddFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr) > 0; }

namespace {

struct FamilySearch {
  const std::string& family;
  bool found;
};

int CALLBACK FindFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM search) {
  auto& s = *reinterpret_cast<FamilySearch*>(search);
  if (s.family == font->lfFaceName) s.found = true;
  return 1;
}

}  // namespace

bool TestFontFile::Listed() const {
  FamilySearch search{family_, false};
  LOGFONTA request{};
  request.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(request.lfFaceName, family_.c_str(), LF_FACESIZE);
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &request, &FindFamily, reinterpret_cast<LPARAM>(&search), 0);
  ReleaseDC(nullptr, screen);
  return search.found;
}

}  // namespace testing_support
