// The DIB routines: a DIB section selected into a new memory DC, and its release.
#include <cstring>

#include "MovieFixture.h"

using namespace testing_support;

namespace {

class GraphicsTest : public MovieTest {
 protected:
  // What DXCreateDIB gives, its header and bits scribbled first.
  struct DIB {
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    BITMAPINFOHEADER header;
    void* bits = reinterpret_cast<void*>(1);
  };
  BOOL Create(DIB& d, int32_t width, int32_t height, int32_t bpp) {
    std::memset(&d.header, 0xCD, sizeof d.header);
    return probe_->CreateDIB(width, height, bpp, &d.bitmap, &d.dc, &d.header, &d.bits);
  }
  // DXFreeDIB, which leaves both handles 0.
  void Free(DIB& d) {
    probe_->FreeDIB(&d.bitmap, &d.dc);
    EXPECT_EQ(d.bitmap, nullptr);
    EXPECT_EQ(d.dc, nullptr);
  }
};

TEST_F(GraphicsTest, CreateDIBMakesASectionSelectedIntoAMemoryDC) {
  for (int bpp : {1, 8, 24, 32}) {
    SCOPED_TRACE(std::to_string(bpp) + " bits per pixel");
    DIB d;
    ASSERT_TRUE(Create(d, 33, 7, bpp));
    const BITMAPINFOHEADER expected = {40, 33, 7, 1, static_cast<WORD>(bpp), BI_RGB, 0, 1000, 1000, 0, 0};
    EXPECT_EQ(std::memcmp(&d.header, &expected, sizeof expected), 0) << "rows bottom-up, no colour table";
    EXPECT_EQ(GetCurrentObject(d.dc, OBJ_BITMAP), d.bitmap);
    EXPECT_EQ(GetObjectType(d.dc), static_cast<DWORD>(OBJ_MEMDC));
    DIBSECTION section{};
    ASSERT_EQ(GetObjectA(d.bitmap, sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_EQ(section.dsBm.bmBits, d.bits);
    EXPECT_EQ(section.dsBm.bmBitsPixel, bpp);
    Free(d);
  }
}

TEST_F(GraphicsTest, FreeDIBDeletesBothAndToleratesNone) {
  DIB d;
  ASSERT_TRUE(Create(d, 4, 4, 24));
  const HBITMAP bitmap = d.bitmap;
  const HDC dc = d.dc;
  Free(d);
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "the bitmap is gone";
  EXPECT_EQ(GetObjectType(dc), 0u) << "the DC is gone";
  Free(d);
}

TEST_F(GraphicsTest, CreateDIBOfNoPixelsFailsAndLeavesTheDCToFree) {
  DIB d;
  EXPECT_FALSE(Create(d, 0, 5, 24));
  EXPECT_EQ(d.bitmap, nullptr);
  EXPECT_EQ(d.bits, nullptr);
  EXPECT_NE(d.dc, nullptr);
  Free(d);
}

}  // namespace
