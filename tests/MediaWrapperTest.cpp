// The media wrapper against the stand-in movie: text through host memory handles with its
// terminating zero, composite data, and images as packed DIBs in both directions, stored headers
// that do not fit their block included. Every handle and block must be freed on every path.
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "ImportPatch.h"
#include "MovieFixture.h"

using namespace testing_support;

namespace {

using Bytes = std::vector<uint8_t>;

class MediaWrapperTest : public MovieTest {
 protected:
  void SetUp() override {
    MovieTest::SetUp();
    OpenMovie();
  }
  // What the member's text media gives, starting from the text "before".
  std::string ReadText(int32_t media, BOOL* ok) {
    char text[256] = "before";
    int32_t length = 0;
    *ok = probe_->GetText(media, text, sizeof text, &length);
    return std::string(text, length);
  }
  BITMAPINFOHEADER StoredHeader(const host::HostMember& member) {
    BITMAPINFOHEADER h{};
    if (member.Image().size() >= sizeof h) std::memcpy(&h, member.Image().data(), sizeof h);
    return h;
  }
};

TEST_F(MediaWrapperTest, SetTextHandsTheHostTheTextAndOneZeroByte) {
  const int32_t media = Media(1, 1);
  struct Case {
    std::string text;
    Bytes stored;
  } cases[] = {{"abc", {'a', 'b', 'c', 0}}, {"", {0}}, {std::string("a\0b", 3), {'a', 0, 'b', 0}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(probe_->SetText(media, c.text.data(), static_cast<int32_t>(c.text.size())));
    EXPECT_EQ(HostMemberAt(1, 1).TextBytes(), c.stored);
  }
  EXPECT_EQ(host_->Handles().LiveHandles(), 0u) << "the handle goes once the host has its copy";
}

TEST_F(MediaWrapperTest, GetTextDropsTheLastByteOfTheHandle) {
  const int32_t media = Media(1, 1);
  struct Case {
    Bytes stored;
    std::string text;
  } cases[] = {{{'a', 'b', 'c', 0}, "abc"}, {{0}, ""}, {{}, ""}, {{'a', 'b', 'c'}, "ab"}};
  for (const Case& c : cases) {
    HostMemberAt(1, 1).SetTextBytes(c.stored);
    BOOL ok = FALSE;
    EXPECT_EQ(ReadText(media, &ok), c.text) << c.stored.size() << " bytes";
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(host_->Handles().LiveHandles(), 0u);
}

TEST_F(MediaWrapperTest, GetTextOfAMemberWithoutTextLeavesTheText) {
  BOOL ok = TRUE;
  EXPECT_EQ(ReadText(Media(1, 2), &ok), "before");
  EXPECT_FALSE(ok);
}

TEST_F(MediaWrapperTest, TextFailsCleanlyWhenTheHostRefusesMemory) {
  const int32_t media = Media(1, 1);
  host::HostHandles& handles = host_->Handles();
  handles.RefuseAllocAt(1);
  EXPECT_FALSE(probe_->SetText(media, "new", 3));
  handles.RefuseLockAt(1);
  EXPECT_FALSE(probe_->SetText(media, "new", 3));
  EXPECT_EQ(HostMemberAt(1, 1).Text(), "hello") << "nothing is stored";
  handles.RefuseLockAt(1);
  BOOL ok = TRUE;
  EXPECT_EQ(ReadText(media, &ok), "before");
  EXPECT_FALSE(ok);
  EXPECT_EQ(handles.LiveHandles(), 0u) << "the handle read is freed all the same";
}

TEST_F(MediaWrapperTest, CompositeHandlesPassUntouchedAndStayTheCallers) {
  const int32_t media = Media(2, 3);
  HANDLE data = reinterpret_cast<HANDLE>(1);
  EXPECT_FALSE(probe_->GetComposite(media, &data)) << "none written yet";
  EXPECT_EQ(data, nullptr);

  host::HostHandles& handles = host_->Handles();
  HANDLE mine = handles.NewHandle({1, 2, 3});
  ASSERT_TRUE(probe_->SetComposite(media, mine));
  EXPECT_EQ(HostMemberAt(2, 3).Composite(), (Bytes{1, 2, 3}));
  ASSERT_NE(handles.Bytes(mine), nullptr) << "the caller's handle is not freed";
  handles.FreeHandle(mine);

  ASSERT_TRUE(probe_->GetComposite(media, &data));
  ASSERT_NE(handles.Bytes(data), nullptr);
  EXPECT_EQ(*handles.Bytes(data), (Bytes{1, 2, 3}));
  probe_->FreeHandle(media, data);
  EXPECT_EQ(handles.LiveHandles(), 0u);
}

TEST_F(MediaWrapperTest, MediaOfAnUnknownLabelOrFormatIsRefused) {
  const int32_t media = Media(1, 1);
  HANDLE data = nullptr;
  EXPECT_TRUE(probe_->GetMedia(media, "Text", "moaHandle", &data));
  probe_->FreeHandle(media, data);
  EXPECT_FALSE(probe_->GetMedia(media, "Sound", "moaHandle", &data));
  EXPECT_FALSE(probe_->GetMedia(media, "Text", "winDIB", &data));
  EXPECT_EQ(data, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Images

// A DIB section of the depth with every pixel set, with a colour table of distinct colours up to
// 8 bits; not selected into any DC.
HBITMAP PatternBitmap(int32_t width, int32_t height, int bpp) {
  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto* h = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
  *h = {sizeof(BITMAPINFOHEADER), width, height, 1, static_cast<WORD>(bpp), BI_RGB, 0, 0, 0, 0, 0};
  auto* table = reinterpret_cast<RGBQUAD*>(h + 1);
  for (int i = 0; i < 256; ++i)
    table[i] = {static_cast<BYTE>(i * 37), static_cast<BYTE>(255 - i * 11), static_cast<BYTE>(i * 73), 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const int colours = bpp <= 8 ? 1 << bpp : 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int i = (x + 3 * y) % (colours ? colours : 256);
      const COLORREF c = colours ? RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue)
                                 : RGB(x * 24, y * 32, (x + y) * 8);
      SetPixelV(dc, x, y, c);
    }
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

std::vector<COLORREF> PixelsOf(HDC dc, int32_t width, int32_t height) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
  return pixels;
}

std::vector<COLORREF> PixelsOf(HBITMAP bitmap, int32_t width, int32_t height) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  std::vector<COLORREF> pixels = PixelsOf(dc, width, height);
  SelectObject(dc, old);
  DeleteDC(dc);
  return pixels;
}

int SectionDepth(HBITMAP bitmap) {
  DIBSECTION d{};
  return GetObjectA(bitmap, sizeof d, &d) == sizeof d ? d.dsBm.bmBitsPixel : 0;
}

TEST_F(MediaWrapperTest, ImagesRoundTripThroughTheMember) {
  struct Case {
    int bpp;
    int32_t width, height;
    size_t block;      // header, colour table, rows
    int sectionDepth;  // of the image read back
  } cases[] = {
      {24, 10, 10, 40 + 320, 24},     {4, 10, 10, 40 + 64 + 80, 24}, {1, 10, 7, 40 + 8 + 4 * 7, 24},
      {8, 10, 7, 40 + 1024 + 12 * 7, 24}, {16, 10, 7, 40 + 20 * 7, 24},  {32, 10, 7, 40 + 40 * 7, 32},
  };
  const int32_t media = Media(1, 2);
  host::HostMember& member = HostMemberAt(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bpp) + " bits per pixel");
    HBITMAP source = PatternBitmap(c.width, c.height, c.bpp);
    const std::vector<COLORREF> expected = PixelsOf(source, c.width, c.height);
    ASSERT_TRUE(probe_->SetImage(media, source, FALSE));
    DeleteObject(source);
    EXPECT_EQ(member.ImageBlockSize(), c.block);
    EXPECT_EQ(member.ImageOptions(), 1);
    const BITMAPINFOHEADER h = StoredHeader(member);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, c.width);
    EXPECT_EQ(h.biHeight, c.height);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, c.bpp);
    EXPECT_EQ(h.biCompression, static_cast<DWORD>(BI_RGB));
    EXPECT_EQ(h.biXPelsPerMeter, 5000);
    EXPECT_EQ(h.biYPelsPerMeter, 5000);

    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    int32_t width = 0, height = 0;
    ASSERT_TRUE(probe_->GetImage(media, &bitmap, &dc, &width, &height));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(SectionDepth(bitmap), c.sectionDepth);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap) << "the section comes selected into its DC";
    EXPECT_EQ(PixelsOf(dc, width, height), expected) << "palette colours resolved";
    probe_->FreeDIB(&bitmap, &dc);
  }
}

TEST_F(MediaWrapperTest, SetImageFlagSetsTheHighOptionBit) {
  HBITMAP source = PatternBitmap(4, 4, 24);
  ASSERT_TRUE(probe_->SetImage(Media(1, 2), source, TRUE));
  DeleteObject(source);
  EXPECT_EQ(HostMemberAt(1, 2).ImageOptions(), 0x00010001);
}

// The system's row copy as it behaves when it stops short: one row less than asked.
int WINAPI GetDIBitsOneRowShort(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
                                UINT usage) {
  return GetDIBits(dc, bitmap, start, lines > 0 ? lines - 1 : 0, bits, info, usage);
}

TEST_F(MediaWrapperTest, SetImageWhoseRowsAreNotAllCopiedFailsAndStoresNothing) {
  HBITMAP source = PatternBitmap(4, 4, 24);
  {
    ImportPatch shortCopy(GetModuleHandleA("MoviePlugin.x32"), "gdi32.dll", "GetDIBits",
                          reinterpret_cast<void*>(&GetDIBitsOneRowShort));
    ASSERT_TRUE(shortCopy.Applied());
    EXPECT_FALSE(probe_->SetImage(Media(1, 2), source, FALSE));
  }
  EXPECT_EQ(HostMemberAt(1, 2).ImageBlockSize(), 0u);
  EXPECT_TRUE(probe_->SetImage(Media(1, 2), source, FALSE)) << "the same image with every row copied";
  DeleteObject(source);
}

// The system's row copy into a section as it behaves when it stops short.
int WINAPI SetDIBitsOneRowShort(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
                                const BITMAPINFO* info, UINT usage) {
  return SetDIBits(dc, bitmap, start, lines > 0 ? lines - 1 : 0, bits, info, usage);
}

TEST_F(MediaWrapperTest, GetImageWhoseRowsAreNotAllCopiedGivesNothing) {
  const int32_t media = Media(1, 2);
  HBITMAP source = PatternBitmap(4, 4, 24);
  ASSERT_TRUE(probe_->SetImage(media, source, FALSE));
  DeleteObject(source);
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
  HDC dc = reinterpret_cast<HDC>(1);
  int32_t width = 1, height = 1;
  {
    ImportPatch shortCopy(GetModuleHandleA("MoviePlugin.x32"), "gdi32.dll", "SetDIBits",
                          reinterpret_cast<void*>(&SetDIBitsOneRowShort));
    ASSERT_TRUE(shortCopy.Applied());
    EXPECT_FALSE(probe_->GetImage(media, &bitmap, &dc, &width, &height));
  }
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  ASSERT_TRUE(probe_->GetImage(media, &bitmap, &dc, &width, &height)) << "the same image with every row copied";
  EXPECT_EQ(height, 4);
  probe_->FreeDIB(&bitmap, &dc);
}

TEST_F(MediaWrapperTest, SetImageOfWhatIsNoBitmapWritesNothing) {
  const int32_t media = Media(1, 2);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HGDIOBJ handles[] = {nullptr, brush, GetStockObject(WHITE_PEN)};
  for (HGDIOBJ h : handles) EXPECT_FALSE(probe_->SetImage(media, static_cast<HBITMAP>(h), FALSE)) << h;
  DeleteObject(brush);
  EXPECT_EQ(HostMemberAt(1, 2).ImageBlockSize(), 0u);
  HBITMAP source = PatternBitmap(4, 4, 24);
  EXPECT_FALSE(probe_->SetImage(Media(1, 1), source, FALSE)) << "a text member takes no image";
  DeleteObject(source);
}

TEST_F(MediaWrapperTest, GetImageOfAMemberWithoutImageGivesNothing) {
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
  HDC dc = reinterpret_cast<HDC>(1);
  int32_t width = 1, height = 1;
  for (int32_t member : {1, 2}) {
    EXPECT_FALSE(probe_->GetImage(Media(1, member), &bitmap, &dc, &width, &height));
    EXPECT_EQ(bitmap, nullptr);
    EXPECT_EQ(dc, nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
  }
}

// A packed DIB as a movie may store it: any header size, rows bottom-up or (negative height)
// top-down, a table of colours or masks, and one raw pixel value per pixel.
struct StoredDIB {
  int32_t width = 2, height = 2;
  WORD bpp = 24;
  DWORD compression = BI_RGB;
  DWORD headerSize = 40;
  DWORD clrUsed = 0;
  std::vector<uint32_t> table;  // after the header: colours or masks
  std::function<uint32_t(int x, int y)> pixel;

  Bytes Build() const {
    Bytes dib(headerSize, 0);
    BITMAPINFOHEADER h = {headerSize, width, height, 1, bpp, compression, 0, 0, 0, clrUsed, 0};
    std::memcpy(dib.data(), &h, sizeof h);
    for (uint32_t t : table)
      for (int b = 0; b < 4; ++b) dib.push_back(static_cast<uint8_t>(t >> (8 * b)));
    const int rows = height < 0 ? -height : height;
    const size_t rowBytes = ((width * bpp + 31) & ~31) / 8;
    for (int r = 0; r < rows; ++r) {
      Bytes row(rowBytes, 0);
      const int y = height < 0 ? r : rows - 1 - r;
      for (int x = 0; x < width && pixel; ++x)
        for (int b = 0; b < bpp / 8; ++b) row[x * (bpp / 8) + b] = static_cast<uint8_t>(pixel(x, y) >> (8 * b));
      dib.insert(dib.end(), row.begin(), row.end());
    }
    return dib;
  }
};

// Top-left red, the rest blue, in the depth's own encoding.
uint32_t Bgr(int x, int y) { return x == 0 && y == 0 ? 0xFF0000 : 0x0000FF; }

TEST_F(MediaWrapperTest, GetImageReadsMasksTablesTopDownRowsAndLongHeaders) {
  struct Case {
    const char* name;
    StoredDIB dib;
    int sectionDepth;
  };
  StoredDIB topDown;
  topDown.height = -2;
  topDown.pixel = Bgr;
  StoredDIB longHeader;
  longHeader.headerSize = sizeof(BITMAPV5HEADER);
  longHeader.pixel = Bgr;
  StoredDIB masks;  // red in the low byte: only the masks tell
  masks.bpp = 32;
  masks.compression = BI_BITFIELDS;
  masks.table = {0x000000FF, 0x0000FF00, 0x00FF0000};
  masks.pixel = [](int x, int y) { return x == 0 && y == 0 ? 0x0000FFu : 0xFF0000u; };
  StoredDIB palette;  // two colours named by clrUsed
  palette.bpp = 8;
  palette.clrUsed = 2;
  palette.table = {0x0000FF, 0xFF0000};  // blue, red
  palette.pixel = [](int x, int y) { return x == 0 && y == 0 ? 1u : 0u; };
  const Case cases[] = {
      {"top-down rows", topDown, 24},
      {"124-byte header", longHeader, 24},
      {"32-bit bit fields", masks, 32},
      {"8-bit, 2 colours used", palette, 24},
  };
  const int32_t media = Media(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostMemberAt(1, 2).SetImage(c.dib.Build());
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    int32_t width = 0, height = 0;
    ASSERT_TRUE(probe_->GetImage(media, &bitmap, &dc, &width, &height));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(SectionDepth(bitmap), c.sectionDepth);
    EXPECT_EQ(PixelsOf(dc, 2, 2), (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 255)}));
    probe_->FreeDIB(&bitmap, &dc);
  }
}

// Compressed rows cannot be checked against the block by row arithmetic: the system would read as
// far as the header's image size says. A well-formed image the system decodes is refused all the same.
TEST_F(MediaWrapperTest, GetImageRefusesCompressedRowsTheSystemWouldDecode) {
  BITMAPINFOHEADER h = {sizeof h, 2, 2, 1, 8, BI_RLE8, 8, 0, 0, 2, 0};
  Bytes dib(sizeof h);
  std::memcpy(dib.data(), &h, sizeof h);
  const uint8_t rest[] = {0xFF, 0, 0, 0, 0, 0, 0xFF, 0,  // blue, red
                          2, 1, 0, 0,                    // a row of red, end of row
                          2, 0, 0, 1};                   // a row of blue, end of the image
  dib.insert(dib.end(), std::begin(rest), std::end(rest));

  HDC memory = CreateCompatibleDC(nullptr);
  BITMAPINFOHEADER target = {sizeof target, 2, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(memory, reinterpret_cast<BITMAPINFO*>(&target), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_EQ(SetDIBits(memory, section, 0, 2, dib.data() + sizeof h + 8, reinterpret_cast<BITMAPINFO*>(dib.data()),
                      DIB_RGB_COLORS),
            2)
      << "the system decodes the image";
  DeleteObject(section);
  DeleteDC(memory);

  HostMemberAt(1, 2).SetImage(dib);
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
  HDC dc = reinterpret_cast<HDC>(1);
  int32_t width = 1, height = 1;
  EXPECT_FALSE(probe_->GetImage(Media(1, 2), &bitmap, &dc, &width, &height));
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(width + height, 0);
}

TEST_F(MediaWrapperTest, GetImageRefusesAHeaderThatDoesNotFitItsBlock) {
  auto image = [](std::function<void(StoredDIB&)> change) {
    StoredDIB dib;
    change(dib);
    return dib.Build();
  };
  auto header = [](Bytes dib, std::function<void(BITMAPINFOHEADER&)> change) {
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    change(*h);
    return dib;
  };
  const Bytes valid = image([](StoredDIB&) {});
  struct Case {
    const char* name;
    Bytes dib;
  } cases[] = {
      {"shorter than a header", Bytes(valid.begin(), valid.begin() + 30)},
      {"header size below 40", header(valid, [](BITMAPINFOHEADER& h) { h.biSize = 12; })},
      {"header size past the block", header(valid, [&](BITMAPINFOHEADER& h) { h.biSize = valid.size() + 1; })},
      {"no width", header(valid, [](BITMAPINFOHEADER& h) { h.biWidth = 0; })},
      {"negative width", header(valid, [](BITMAPINFOHEADER& h) { h.biWidth = -2; })},
      {"no height", header(valid, [](BITMAPINFOHEADER& h) { h.biHeight = 0; })},
      {"lowest height", header(valid, [](BITMAPINFOHEADER& h) { h.biHeight = INT32_MIN; })},
      {"unknown depth", header(valid, [](BITMAPINFOHEADER& h) { h.biBitCount = 7; })},
      {"rows past the block", header(valid, [](BITMAPINFOHEADER& h) { h.biHeight = 3; })},
      {"huge size", header(valid, [](BITMAPINFOHEADER& h) { h.biWidth = h.biHeight = 0x7FFFFFFF; })},
      {"colour table past the block", image([](StoredDIB& d) { d.bpp = 8; })},
      {"colours used past the block", image([](StoredDIB& d) {
         d.bpp = 8;
         d.clrUsed = 0x40000000;
         d.table = {0, 0};
       })},
      {"bit-field masks missing", image([](StoredDIB& d) {
         d.bpp = 32;
         d.compression = BI_BITFIELDS;
       })},
      {"bit fields after a header of odd size", image([](StoredDIB& d) {
         d.bpp = 32;
         d.compression = BI_BITFIELDS;
         d.headerSize = 44;
         d.table = {0xFF0000, 0xFF00, 0xFF};
       })},
      {"compressed rows", image([](StoredDIB& d) {
         d.bpp = 8;
         d.compression = BI_RLE8;
         d.table.assign(256, 0);
       })},
  };
  const int32_t media = Media(1, 2);
  for (const Case& c : cases) {
    HostMemberAt(1, 2).SetImage(c.dib);
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
    HDC dc = reinterpret_cast<HDC>(1);
    int32_t width = 1, height = 1;
    EXPECT_FALSE(probe_->GetImage(media, &bitmap, &dc, &width, &height)) << c.name;
    EXPECT_EQ(bitmap, nullptr) << c.name;
    EXPECT_EQ(dc, nullptr) << c.name;
    EXPECT_EQ(width + height, 0) << c.name;
  }
}

}  // namespace
