// The pixels of a panel's buffer on a screen of device pixel ratio 2: read
// and set in logical pixels, and bitmaps of the panel at one pixel a unit,
// as on a screen of ratio 1.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "TwoScreens.h"
#include "canvas/qt/KivCanvas3D.h"

namespace kiv::test {
namespace {

constexpr TAlphaColor Back = 0xFF336699, Set = 0xFFCC2200;

class BufferPixelsOnScreens : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    Panel->SetColor(Back);
    Panel->SetBevelOuter(bvNone);
    Panel->SetBufferedDisplay(true);
    Panel->Widget()->resize(200, 100);
  }
  TKivCanvas3D& Canvas() { return dynamic_cast<TKivCanvas3D&>(Panel->Canvas()); }
};

TEST_F(BufferPixelsOnScreens, PixelsAreReadAndSetInLogicalPixels) {
  for (const char* Screen : {"one", "two"}) {
    MoveToScreen(*Panel->Widget(), Screen);
    const int Ratio = int(Panel->Widget()->devicePixelRatio());
    Shown(*Panel->Widget());
    ASSERT_NE(Canvas().Bitmap(), nullptr);
    EXPECT_EQ(Canvas().Bitmap()->size(), QSize(200, 100) * Ratio) << Screen;
    EXPECT_EQ(Canvas().GetPixel(199, 99), Back) << Screen;
    EXPECT_EQ(Canvas().GetPixel(200, 50), 0xFFFFFFFFu) << Screen;
    Canvas().SetPixel(10, 20, Set);
    EXPECT_EQ(Canvas().GetPixel(10, 20), Set) << Screen;
    // The next paint repeats the buffer: the logical pixel, all of it.
    const QImage Image = Shown(*Panel->Widget());
    for (int DY = 0; DY < Ratio; ++DY)
      for (int DX = 0; DX < Ratio; ++DX)
        EXPECT_EQ(Pixel(Image, 10 * Ratio + DX, 20 * Ratio + DY), Set) << Screen;
    EXPECT_EQ(Pixel(Image, 11 * Ratio, 20 * Ratio), Back) << Screen;
    EXPECT_EQ(Pixel(Image, 10 * Ratio, 21 * Ratio), Back) << Screen;
    Panel->Invalidate();
  }
}

// Also for a rectangle the size of the buffer's device pixels.
TEST_F(BufferPixelsOnScreens, ABitmapOfThePanelHasOnePixelAUnit) {
  for (const TRectF Rect : {TRectF{0, 0, 200, 100}, TRectF{0, 0, 400, 200}}) {
    MoveToScreen(*Panel->Widget(), "one");
    Shown(*Panel->Widget());
    const QImage AtOne = Panel->KivCreateBitmap(0xFFFFFFFF, Rect);
    MoveToScreen(*Panel->Widget(), "two");
    Shown(*Panel->Widget());
    const QImage AtTwo = Panel->KivCreateBitmap(0xFFFFFFFF, Rect);
    EXPECT_EQ(AtTwo.size(), QSize(int(Rect.Width()), int(Rect.Height())));
    EXPECT_EQ(AtTwo.devicePixelRatio(), 1);
    EXPECT_TRUE(AtTwo == AtOne) << Rect.Width();
    EXPECT_EQ(Pixel(AtTwo, 100, 50), Back);
  }
}

}  // namespace
}  // namespace kiv::test
