// The tool bar's pictures cut from a member's image: how many pieces, which part of the image
// each shows, the image freed on every path, and the list left alone when the image is missing.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "DXGraphics.h"
#include "ToolbarImages.h"

namespace {

class StripImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = ImageList_Create(24, 24, ILC_COLOR32 | ILC_MASK, 7, 4);
    ASSERT_TRUE(list_);
    Refill(3);
  }
  void TearDown() override { ImageList_Destroy(list_); }

  void Refill(int count) {
    ImageList_RemoveAll(list_);
    HBITMAP one = CreateBitmap(24, 24, 1, 32, nullptr);
    for (int i = 0; i < count; ++i) ImageList_Add(list_, one, nullptr);
    DeleteObject(one);
  }
  // A member's image: column block k (24 pixels wide) in colour k, as the media gives it.
  static void Image(int width, int height, HBITMAP& bitmap, HDC& dc) {
    BITMAPINFOHEADER header;
    void* bits = nullptr;
    ASSERT_TRUE(dx::DXCreateDIB24(width, height, bitmap, dc, header, bits));
    for (int k = 0; k * 24 < width; ++k) {
      HBRUSH brush = CreateSolidBrush(Colour(k));
      const RECT block{k * 24, 0, k * 24 + 24, height};
      FillRect(dc, &block, brush);
      DeleteObject(brush);
    }
  }
  static COLORREF Colour(int k) { return RGB(10 + 30 * k, 200 - 20 * k, 40); }
  // Picture k drawn over white, read at (x, y).
  COLORREF Drawn(int k, int x, int y) {
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    BITMAPINFOHEADER header;
    void* bits = nullptr;
    dx::DXCreateDIB24(24, 24, bitmap, dc, header, bits);
    const RECT all{0, 0, 24, 24};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(list_, k, dc, 0, 0, ILD_TRANSPARENT);
    const COLORREF c = GetPixel(dc, x, y);
    dx::DXFreeDIB(bitmap, dc);
    return c;
  }

  HIMAGELIST list_ = nullptr;
};

TEST_F(StripImagesTest, PiecesComeFromTheTopRowsLeftToRightAndARestIsDropped) {
  const struct {
    int width, height, pieces;
  } cases[] = {{170, 24, 7}, {48, 30, 2}, {24, 24, 1}, {20, 24, 0}, {240, 24, 10}};
  for (const auto& c : cases) {
    Refill(3);
    HBITMAP image = nullptr;
    HDC dc = nullptr;
    Image(c.width, c.height, image, dc);
    EXPECT_TRUE(tavix::LoadStripImages(list_, image, dc, c.width, c.height)) << c.width;
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(dc, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(list_), c.pieces) << c.width << " x " << c.height;
    int w = 0, h = 0;
    ImageList_GetIconSize(list_, &w, &h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 24);
    for (int k = 0; k < c.pieces; ++k) EXPECT_EQ(Drawn(k, 12, 12), Colour(k)) << "piece " << k;
  }
}

TEST_F(StripImagesTest, RowsBelowALowImageAreTransparent) {
  HBITMAP image = nullptr;
  HDC dc = nullptr;
  Image(48, 10, image, dc);
  ASSERT_TRUE(tavix::LoadStripImages(list_, image, dc, 48, 10));
  ASSERT_EQ(ImageList_GetImageCount(list_), 2);
  EXPECT_EQ(Drawn(1, 5, 5), Colour(1));
  EXPECT_EQ(Drawn(1, 5, 20), RGB(255, 255, 255));
}

TEST_F(StripImagesTest, WithoutAnImageTheListStaysAndWhatCameIsFreed) {
  HBITMAP image = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);  // a DC left by a media read that failed
  EXPECT_FALSE(tavix::LoadStripImages(list_, image, dc, 48, 24));
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(list_), 3);

  Image(48, 24, image, dc);
  EXPECT_FALSE(tavix::LoadStripImages(list_, image, dc, 0, 24));
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(list_), 3);
}

}  // namespace
