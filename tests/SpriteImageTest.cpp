// The image request: what it records, the stage window's change told once, direct drawing with
// the stage DC given back as it was, and the offscreen DIB, its rebuild, fill and the host's copy.
#include <string>

#include "SpriteFixture.h"

using namespace testing_support;
using spriteprobe::ISpriteProbe;

namespace {

class SpriteImageTest : public SpriteTest {
 protected:
  // One image request on gc, the sprite at rect with the colours given.
  void Image(int32_t channel, dx::IMoaMmGC* gc, dx::HostRect rect, int32_t fore = 0xFF, int32_t back = 0) {
    dx::SpriteInfo info{};
    info.rect = rect;
    info.ink = 36;
    info.inkParams = dx::InkParams{fore, back, 77};
    const dx::PlayerState state{0, {}};
    EXPECT_EQ(session_->Actor(channel)->Image(&info, &state, gc), dx::dxrOK);
  }
  HDC StageDC() { return session_->Stage().FrameContext().DC(); }
  int Count(ISpriteProbe* probe, const std::string& word) {
    const std::string log = LogOf(probe);
    int n = 0;
    for (size_t at = log.find(word); at != std::string::npos; at = log.find(word, at + 1)) ++n;
    return n;
  }
};

TEST_F(SpriteImageTest, ARequestRecordsTheSpriteAndItsColours) {
  auto probe = BegunSprite(1);
  Image(1, session_->Stage().FrameGC(), dx::HostRect{5, 6, 25, 46}, 3, 0x123456);
  const auto f = Fields(probe.Get());
  EXPECT_EQ(f.left, 6);
  EXPECT_EQ(f.top, 5);
  EXPECT_EQ(f.width, 40);
  EXPECT_EQ(f.height, 20);
  EXPECT_EQ(f.spriteRect.left, 6);
  EXPECT_EQ(f.spriteRect.bottom, 25);
  EXPECT_EQ(f.ink, 36);
  EXPECT_EQ(f.foreColor, host_->Utilities().PaletteColor(3)) << "below 256 a palette index";
  EXPECT_EQ(f.backColor, 0x123456u);
  EXPECT_EQ(f.blend, 77);
  EXPECT_TRUE(f.editMode);
}

TEST_F(SpriteImageTest, WindowChangedComesOncePerNewStageWindow) {
  auto probe = Sprite(1);
  session_->Event(1, dx::seBeginSprite);
  session_->Frame();
  session_->Frame();
  EXPECT_EQ(Count(probe.Get(), "WindowChanged"), 1);
  EXPECT_EQ(Fields(probe.Get()).stageWindow, session_->Stage().Window());

  // A context that draws into no window leaves the stage window as it was.
  HDC memory = CreateCompatibleDC(nullptr);
  dx::ComPtr<dx::IMoaMmGC> offscreen(host::HostGC::OverDC(memory));
  Image(1, offscreen.Get(), dx::HostRect{0, 0, 10, 10});
  EXPECT_EQ(Count(probe.Get(), "WindowChanged"), 1);
  EXPECT_EQ(Fields(probe.Get()).stageWindow, session_->Stage().Window());

  // Another window is told, and so is the stage again after it.
  dx::ComPtr<dx::IMoaMmGC> other(host::HostGC::OverWindow(session_->Stage().MainWindow()));
  Image(1, other.Get(), dx::HostRect{0, 0, 10, 10});
  session_->Frame();
  EXPECT_EQ(Count(probe.Get(), "WindowChanged"), 3);
  offscreen.Reset();
  DeleteDC(memory);
}

TEST_F(SpriteImageTest, DirectDrawingGetsTheStageDCAndGivesItBackAsItWas) {
  auto probe = BegunSprite(1);
  for (uint32_t raises : {0u, static_cast<uint32_t>(spriteprobe::raiseDraw)}) {
    SCOPED_TRACE(raises ? "Draw raises" : "Draw returns");
    Configure(probe.Get(), FALSE, FALSE, FALSE, 0, raises);
    probe->ClearLog();
    HDC dc = StageDC();
    SetROP2(dc, R2_NOT);
    SetBkColor(dc, RGB(9, 9, 9));
    const int level = SaveDC(dc);
    RestoreDC(dc, level);
    session_->Stage().BeginFrame();
    Image(1, session_->Stage().FrameGC(), dx::HostRect{20, 10, 80, 50}, 0x0000FF00 | 0x1000000);
    EXPECT_EQ(LogOf(probe.Get()), "Draw 10 20 50 80\n");
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    EXPECT_EQ(GetBkColor(dc), RGB(9, 9, 9));
    EXPECT_EQ(SaveDC(dc), level) << "no saved state left behind";
    RestoreDC(dc, level);
    EXPECT_EQ(session_->Stage().Pixel(10, 20), RGB(0, 255, 0)) << "the frame in the foreground colour";
    EXPECT_EQ(session_->Stage().Pixel(11, 21), RGB(255, 255, 255)) << "the stage inside it";
    SetROP2(dc, R2_COPYPEN);
  }
}

TEST_F(SpriteImageTest, AContextWithoutADeviceContextDrawsNothing) {
  auto probe = BegunSprite(1);
  dx::ComPtr<dx::IMoaMmGC> empty(host::HostGC::OverDC(nullptr));
  Image(1, empty.Get(), dx::HostRect{0, 0, 10, 10});
  EXPECT_EQ(LogOf(probe.Get()), "");
  EXPECT_EQ(Fields(probe.Get()).width, 10) << "the request is still recorded";
}

TEST_F(SpriteImageTest, OffscreenSpritesDrawIntoADibFilledWithTheBackgroundThatTheHostCopies) {
  auto probe = BegunSprite(1, spriteprobe::CLSID_OffscreenMember);
  auto& frame = session_->Stage().FrameContext();
  const size_t before = frame.Copies().size();
  session_->Stage().BeginFrame();
  Image(1, session_->Stage().FrameGC(), dx::HostRect{20, 10, 80, 50}, 0x0000FF | 0x1000000, 0);
  EXPECT_EQ(LogOf(probe.Get()), "Draw 0 0 40 60\n");
  ASSERT_EQ(frame.Copies().size(), before + 1);
  const auto& copy = frame.Copies().back();
  const auto f = Fields(probe.Get());
  EXPECT_EQ(copy.destRect.top, 20);
  EXPECT_EQ(copy.destRect.left, 10);
  EXPECT_EQ(copy.destRect.bottom, 80);
  EXPECT_EQ(copy.destRect.right, 50);
  EXPECT_EQ(copy.source, f.offscreenGC);
  EXPECT_EQ(copy.sourceRect.top, 0);
  EXPECT_EQ(copy.sourceRect.left, 0);
  EXPECT_EQ(copy.sourceRect.bottom, 60);
  EXPECT_EQ(copy.sourceRect.right, 40);
  EXPECT_EQ(copy.ink, 36);
  ASSERT_TRUE(copy.hadInkParams);
  EXPECT_EQ(copy.inkParams.foreColor, 0x10000FF);
  EXPECT_EQ(copy.inkParams.backColor, 0);
  EXPECT_EQ(copy.inkParams.blend, 77);
  EXPECT_EQ(copy.reserved, 0);
  EXPECT_TRUE(copy.drawn);
  EXPECT_EQ(session_->Stage().Pixel(10, 20), RGB(255, 0, 0)) << "the frame the sprite drew";
  EXPECT_EQ(session_->Stage().Pixel(30, 50), host_->Utilities().PaletteColor(0))
      << "the fill: palette entry 0 of the background";
  EXPECT_EQ(session_->Stage().Pixel(9, 20), RGB(255, 255, 255)) << "outside the sprite";
}

TEST_F(SpriteImageTest, TheOffscreenDibIsKeptWhileTheSizeStaysAndRemadeWhenItChanges) {
  auto probe = BegunSprite(1, spriteprobe::CLSID_OffscreenMember);
  const int requests = host_->Utilities().DibGCRequests();
  const auto first = Fields(probe.Get());
  ASSERT_NE(first.offscreenBitmap, nullptr);
  Image(1, session_->Stage().FrameGC(), dx::HostRect{120, 110, 180, 150});  // moved, same size
  EXPECT_EQ(Fields(probe.Get()).offscreenBitmap, first.offscreenBitmap);
  EXPECT_EQ(host_->Utilities().DibGCRequests(), requests);

  Image(1, session_->Stage().FrameGC(), dx::HostRect{0, 0, 30, 70});  // resized
  const auto second = Fields(probe.Get());
  EXPECT_EQ(second.offscreenWidth, 70);
  EXPECT_EQ(second.offscreenHeight, 30);
  BITMAP bm{};
  ASSERT_TRUE(GetObjectA(second.offscreenBitmap, sizeof bm, &bm));
  EXPECT_EQ(bm.bmWidth, 70);
  EXPECT_EQ(bm.bmHeight, 30);
  EXPECT_EQ(bm.bmBitsPixel, 24);
  EXPECT_EQ(host_->Utilities().DibGCRequests(), requests + 1);
}

TEST_F(SpriteImageTest, AFailedOffscreenRebuildHandsTheHostNothingAndIsTriedAgain) {
  auto probe = Sprite(1, spriteprobe::CLSID_OffscreenMember);
  session_->Event(1, dx::seBeginSprite);
  auto& frame = session_->Stage().FrameContext();
  const size_t before = frame.Copies().size();

  host_->Utilities().SetRefusesDibGC(true);
  session_->Frame();
  auto f = Fields(probe.Get());
  EXPECT_EQ(frame.Copies().size(), before) << "no copy from a missing context";
  EXPECT_EQ(f.offscreenWidth, 0);
  EXPECT_EQ(f.offscreenBitmap, nullptr);
  EXPECT_EQ(f.offscreenDC, nullptr);
  EXPECT_EQ(Count(probe.Get(), "Draw"), 0);

  // A sprite of no size makes nothing either.
  host_->Utilities().SetRefusesDibGC(false);
  const int requests = host_->Utilities().DibGCRequests();
  Image(1, session_->Stage().FrameGC(), dx::HostRect{10, 10, 10, 50});
  EXPECT_EQ(host_->Utilities().DibGCRequests(), requests);
  EXPECT_EQ(frame.Copies().size(), before);

  session_->Frame();
  f = Fields(probe.Get());
  EXPECT_EQ(f.offscreenWidth, 40);
  EXPECT_NE(f.offscreenGC, nullptr);
  EXPECT_EQ(frame.Copies().size(), before + 1);
}

}  // namespace
