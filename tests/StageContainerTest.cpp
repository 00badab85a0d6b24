// The window both sprite plug-ins keep over the stage, on the stand-in host's real stage: hidden
// until it is moved to the stage, following the sprite's rectangle, letting the mouse through
// while the movie is edited; and the host's graphic contexts it is drawn with.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "DXStageContainer.h"
#include "HostStage.h"

namespace {

// The sprite as the container sees it.
struct FakeSprite final : dx::DXStageContainer::Client {
  bool editMode = true;
  POINT origin{100, 50};
  bool raises = false;
  bool ContainerEditMode() const override {
    if (raises) throw std::runtime_error("sprite");
    return editMode;
  }
  POINT ContainerOrigin() const override { return origin; }
};

// The stage as Capture writes it, read back from the file: the pixel at (x, y) from the top
// left is [y * width + x]; empty when the file is not a 24-bit bitmap of the stage's size.
std::vector<COLORREF> CapturedPixels(const host::HostStage& stage) {
  char folder[MAX_PATH], path[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  GetTempFileNameA(folder, "stg", 0, path);
  std::vector<COLORREF> pixels;
  if (!stage.Capture(path)) return pixels;
  const int w = stage.Width(), h = stage.Height(), row = (w * 3 + 3) / 4 * 4;
  std::vector<uint8_t> bytes(54 + static_cast<size_t>(row) * h + 1);
  FILE* f = std::fopen(path, "rb");
  const size_t n = f ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
  if (f) std::fclose(f);
  DeleteFileA(path);
  if (n != bytes.size() - 1 || bytes[0] != 'B' || bytes[1] != 'M') return pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &bytes[54 + static_cast<size_t>(h - 1 - y) * row + 3 * x];  // rows bottom-up, B G R
      pixels.push_back(RGB(p[2], p[1], p[0]));
    }
  return pixels;
}

class StageContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<host::HostStage>(320, 240);
    ASSERT_TRUE(stage_->Ready()) << "the stage needs a display";
    container_ = std::make_unique<dx::DXStageContainer>(sprite_, stage_->MainWindow());
  }
  RECT Placed() const {
    RECT r{};
    GetWindowRect(container_->Window(), &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(container_->Window()), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  FakeSprite sprite_;
  std::unique_ptr<host::HostStage> stage_;
  std::unique_ptr<dx::DXStageContainer> container_;
};

TEST_F(StageContainerTest, StaysHiddenUnderTheHostWindowUntilMovedToTheStage) {
  HWND w = container_->Window();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GetWindowLongA(w, GWL_STYLE) & ~WS_CLIPSIBLINGS, WS_CHILD) << "a plain hidden child";
  EXPECT_EQ(GetParent(w), stage_->MainWindow());
  EXPECT_FALSE(IsWindowVisible(w));

  container_->MoveToStage(stage_->Window(), RECT{100, 50, 160, 90}, true);
  EXPECT_EQ(GetParent(w), stage_->Window());
  EXPECT_TRUE(IsWindowVisible(w));
  const RECT r = Placed();
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 160);
  EXPECT_EQ(r.bottom, 90);
  EXPECT_EQ(GetActiveWindow() == w, false) << "shown without activation";
}

TEST_F(StageContainerTest, MoveToStageCanLeaveItHidden) {
  container_->MoveToStage(stage_->Window(), RECT{0, 0, 10, 10}, false);
  EXPECT_EQ(GetParent(container_->Window()), stage_->Window());
  EXPECT_FALSE(IsWindowVisible(container_->Window()));
}

TEST_F(StageContainerTest, FollowMovesOnlyWhenTheRectangleChanged) {
  container_->MoveToStage(stage_->Window(), RECT{10, 20, 30, 40}, true);
  EXPECT_FALSE(container_->Follow(RECT{10, 20, 30, 40}));
  EXPECT_TRUE(container_->Follow(RECT{15, 20, 30, 45}));
  const RECT r = Placed();
  EXPECT_EQ(r.left, 15);
  EXPECT_EQ(r.bottom, 45);
  EXPECT_FALSE(container_->Follow(RECT{15, 20, 30, 45}));
}

TEST_F(StageContainerTest, EditedClicksReachTheStageInStageCoordinates) {
  container_->MoveToStage(stage_->Window(), RECT{100, 50, 200, 150}, true);
  HWND w = container_->Window();
  EXPECT_EQ(SendMessageA(w, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(5, 7)), 1);
  ASSERT_EQ(stage_->Received().size(), 1u);
  EXPECT_EQ(stage_->Received()[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(stage_->Received()[0].wParam, 0u);
  EXPECT_EQ(stage_->Received()[0].lParam, MAKELPARAM(105, 57));
  EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(110, 60)), HTTRANSPARENT);
  EXPECT_EQ(SendMessageA(w, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATEANDEAT);
  EXPECT_EQ(stage_->Received().size(), 1u);
}

TEST_F(StageContainerTest, AtPlaybackAClickActivatesTheStageAndRightButtonsReachIt) {
  sprite_.editMode = false;
  container_->MoveToStage(stage_->Window(), RECT{100, 50, 200, 150}, true);
  HWND w = container_->Window();
  EXPECT_EQ(SendMessageA(w, WM_MOUSEACTIVATE, 0, 0), 0);
  SendMessageA(w, WM_PARENTNOTIFY, WM_RBUTTONDOWN, MAKELPARAM(1, 2));
  SendMessageA(w, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(1, 2));
  ASSERT_EQ(stage_->Received().size(), 2u);
  EXPECT_EQ(stage_->Received()[0].message, static_cast<UINT>(WM_ACTIVATE));
  EXPECT_EQ(stage_->Received()[0].wParam, 0u);
  EXPECT_EQ(stage_->Received()[0].lParam, 0);
  EXPECT_EQ(stage_->Received()[1].message, static_cast<UINT>(WM_RBUTTONDOWN));
  EXPECT_EQ(stage_->Received()[1].lParam, MAKELPARAM(101, 52));
}

TEST_F(StageContainerTest, AFailingSpriteNeverUnwindsIntoTheMessageLoop) {
  container_->MoveToStage(stage_->Window(), RECT{0, 0, 10, 10}, true);
  sprite_.raises = true;
  EXPECT_EQ(SendMessageA(container_->Window(), WM_NCHITTEST, 0, 0), 0);
  EXPECT_TRUE(stage_->Received().empty());
}

TEST_F(StageContainerTest, AStageThatGoesFirstTakesTheContainerWithIt) {
  container_->MoveToStage(stage_->Window(), RECT{0, 0, 10, 10}, true);
  HWND w = container_->Window();
  stage_.reset();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(container_->Window(), nullptr);
  EXPECT_FALSE(container_->Follow(RECT{0, 0, 10, 10}));
  EXPECT_TRUE(container_->Follow(RECT{1, 1, 10, 10}));  // nothing left to move, and no crash
  container_.reset();
}

TEST_F(StageContainerTest, ASecondContainerAfterTheLastWentRegistersTheClassAgain) {
  container_.reset();
  FakeSprite other;
  dx::DXStageContainer again(other, stage_->MainWindow());
  EXPECT_NE(again.Window(), nullptr);
}

// The host's contexts: what they report, and a copy from a DIB onto the stage's frame.
TEST_F(StageContainerTest, TheFrameContextReportsTheStageWindowAndCopiesADibOntoIt) {
  dx::GCNativeInfo info;
  std::memset(&info, 0xCD, sizeof info);
  ASSERT_EQ(stage_->FrameGC()->GetNativeInfo(&info), S_OK);
  EXPECT_EQ(info.kind, dx::gcWindow);
  EXPECT_EQ(info.window, stage_->Window());
  EXPECT_EQ(info.hdc, stage_->FrameContext().DC());
  EXPECT_EQ(info.reserved[0], 0);

  // A 4 x 2 DIB, bottom-up, blue-green-red bytes: the bottom row red, the top row blue.
  BITMAPINFOHEADER header{40, 4, 2, 1, 24, BI_RGB, 0, 1000, 1000, 0, 0};
  uint8_t bits[2][12];
  for (int x = 0; x < 4; ++x) {
    bits[0][3 * x] = 0, bits[0][3 * x + 1] = 0, bits[0][3 * x + 2] = 255;
    bits[1][3 * x] = 255, bits[1][3 * x + 1] = 0, bits[1][3 * x + 2] = 0;
  }
  dx::ComPtr<dx::IMoaMmGC> dib(host::HostGC::OverDib(&header, bits));
  ASSERT_EQ(dib->GetNativeInfo(&info), S_OK);
  EXPECT_NE(info.kind, dx::gcWindow);
  EXPECT_EQ(info.window, nullptr);

  stage_->BeginFrame();
  const dx::HostRect dest{10, 20, 12, 24}, source{0, 0, 2, 4};
  const dx::InkParams ink{1, 2, 3};
  EXPECT_EQ(stage_->FrameGC()->Copy(&dest, dib.Get(), &source, 36, &ink, 0), S_OK);
  ASSERT_EQ(stage_->FrameContext().Copies().size(), 1u);
  const auto& copy = stage_->FrameContext().Copies()[0];
  EXPECT_TRUE(copy.drawn);
  EXPECT_EQ(copy.ink, 36);
  EXPECT_EQ(copy.inkParams.backColor, 2);
  EXPECT_EQ(stage_->Pixel(20, 10), RGB(0, 0, 255)) << "top row";
  EXPECT_EQ(stage_->Pixel(23, 11), RGB(255, 0, 0)) << "bottom row";
  EXPECT_EQ(stage_->Pixel(24, 11), RGB(255, 255, 255)) << "outside the copy";
}

}  // namespace

namespace {

TEST(StageCapture, WritesTheStageAsABottomUpBitmapFile) {
  host::HostStage stage(16, 8);
  ASSERT_TRUE(stage.Ready()) << "the stage needs a display";
  stage.SetColor(RGB(0, 0, 255));
  stage.BeginFrame();
  RECT corner{0, 0, 2, 2};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(stage.FrameContext().DC(), &corner, red);
  DeleteObject(red);
  stage.Present();
  const std::vector<COLORREF> pixels = CapturedPixels(stage);
  ASSERT_EQ(pixels.size(), 16u * 8) << "file header, information header, 8 rows of 48 bytes";
  auto pixel = [&](int x, int y) { return pixels[y * 16 + x]; };
  EXPECT_EQ(pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(pixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(pixel(2, 2), RGB(0, 0, 255));
  EXPECT_EQ(pixel(15, 7), RGB(0, 0, 255));
}

}  // namespace

namespace {

// What an author sees: the sprites' windows over the stage's own pixels.
TEST_F(StageContainerTest, ACaptureShowsTheSpritesWindowsOverTheStage) {
  container_->MoveToStage(stage_->Window(), RECT{100, 50, 140, 70}, true);
  // A control that paints nothing but its green background.
  HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = green;
  wc.lpszClassName = "StageTestGreen";
  RegisterClassA(&wc);
  HWND control = CreateWindowExA(0, "StageTestGreen", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, container_->Window(),
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(control, nullptr);
  stage_->BeginFrame();
  stage_->Present();
  const std::vector<COLORREF> pixels = CapturedPixels(*stage_);
  ASSERT_EQ(pixels.size(), 320u * 240);
  auto pixel = [&](int x, int y) { return pixels[y * 320 + x]; };
  EXPECT_EQ(pixel(110, 60), RGB(0, 128, 0)) << "the control inside the container";
  EXPECT_EQ(pixel(99, 60), RGB(255, 255, 255)) << "the stage beside it";
  DestroyWindow(control);
  UnregisterClassA("StageTestGreen", GetModuleHandleA(nullptr));
  DeleteObject(green);
}

}  // namespace
