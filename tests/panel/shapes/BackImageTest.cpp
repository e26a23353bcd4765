/*
 * Tests for TBackImage, covering placement, notification, copying, storage and drawing. When Right
 * or Bottom is zero, that side is taken from the bitmap's size. The callback passed to the
 * constructor counts changes, and Assign copies without calling it. A stored form lists only
 * changed placement values. The drawing tests render each mode (centre, custom, tile, stretch)
 * through PanelDrawingTest on a white 200 x 100 image. They find the drawn area with ColorBounds
 * and CountPixels.
 */
#include <gtest/gtest.h>

#include "PanelDrawing.h"
#include "kiv/component/StoredForm.h"
#include "kiv/panel/control/BackImage.h"
#include "kiv/platform/KivColor.h"

namespace kiv::test {
namespace {

struct TBoundsCase {
  int Left, Top, Right, Bottom;
  TRectF Expected;
};

class BackImageBoundsTest : public ::testing::TestWithParam<TBoundsCase> {};

// The bitmap is 64 x 32. With Left 10 and Right 0 the right side becomes 10 + 64 = 74. With Top 5
// and Bottom 0 the bottom becomes 5 + 32 = 37.
TEST_P(BackImageBoundsTest, ZeroRightOrBottomStandsForTheBitmapSize) {
  TBackImage Image;
  Image.SetImage(Filled(64, 32, clRed));
  Image.SetLeft(GetParam().Left);
  Image.SetTop(GetParam().Top);
  Image.SetRight(GetParam().Right);
  Image.SetBottom(GetParam().Bottom);
  EXPECT_EQ(Image.Bounds(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, BackImageBoundsTest,
                         ::testing::Values(TBoundsCase{10, 0, 0, 0, {10, 0, 74, 32}},
                                           TBoundsCase{10, 5, 40, 0, {10, 5, 40, 37}},
                                           TBoundsCase{0, 5, 0, 20, {0, 5, 64, 20}}));

// Four sides are set by one call that notifies once. 10.5 rounds to 10 and 11.5 to 12, which is
// halves to even. 40.4 becomes 40 and 50.6 becomes 51.
TEST(BackImageTest, WritingBoundsRoundsHalvesToEvenAndNotifiesOnce) {
  int Changes = 0;
  TBackImage Image([&](TPersistent*) { ++Changes; });
  Image.SetBounds(RectF(10.5f, 11.5f, 40.4f, 50.6f));
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ((TRect{Image.Left(), Image.Top(), Image.Right(), Image.Bottom()}), (TRect{10, 12, 40, 51}));
}

// The first four calls repeat the defaults (stretch, not inside, high quality, left 0), so they
// notify nothing. The next seven each change a value once.
TEST(BackImageTest, SettersNotifyOnlyOnChange) {
  int Changes = 0;
  TBackImage Image([&](TPersistent*) { ++Changes; });
  Image.SetMode(pbmStretch);
  Image.SetInside(false);
  Image.SetDrawQuality(sqHigh);
  Image.SetLeft(0);
  EXPECT_EQ(Changes, 0);
  Image.SetMode(pbmTile);
  Image.SetInside(true);
  Image.SetDrawQuality(sqLow);
  Image.SetLeft(1);
  Image.SetTop(1);
  Image.SetRight(1);
  Image.SetBottom(1);
  EXPECT_EQ(Changes, 7);
}

// Assign copies the mode, Inside, quality, bounds and bitmap without calling the target's change
// callback.
TEST(BackImageTest, AssignCopiesPlacementAndBitmapSilently) {
  TBackImage Source;
  Source.SetImage(Filled(8, 4, clBlue));
  Source.SetMode(pbmCustom);
  Source.SetInside(true);
  Source.SetDrawQuality(sqLow);
  Source.SetBounds(RectF(1, 2, 3, 4));
  int Changes = 0;
  TBackImage Target([&](TPersistent*) { ++Changes; });
  Target.Assign(Source);
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Target.Mode(), pbmCustom);
  EXPECT_TRUE(Target.Inside());
  EXPECT_EQ(Target.DrawQuality(), sqLow);
  EXPECT_EQ(Target.Bounds(), RectF(1, 2, 3, 4));
  EXPECT_EQ(Target.Width(), 8);
  EXPECT_EQ(Target.Image().pixel(0, 0), clBlue);
}

// A fresh image writes an empty string. Changed values come out in alphabetical order of their
// names, not in the order they were set.
TEST(BackImageTest, StoredFormCarriesOnlyChangedPlacement) {
  TBackImage Image;
  EXPECT_EQ(WritePersistentToString(Image), "");
  Image.SetMode(pbmTile);
  Image.SetDrawQuality(sqLow);
  Image.SetLeft(3);
  const std::string Text = WritePersistentToString(Image);
  EXPECT_EQ(Text, "DrawQuality = sqLow\nLeft = 3\nMode = pbmTile\n");
  TBackImage Copy;
  ReadPersistentFromString(Copy, Text);
  EXPECT_EQ(Copy.Mode(), pbmTile);
  EXPECT_EQ(Copy.DrawQuality(), sqLow);
  EXPECT_EQ(Copy.Left(), 3);
}

// Each test draws one TBackImage through a single panel drawing pass.
class BackImageDrawTest : public PanelDrawingTest {
 protected:
  // Draws Image into Rect on the panel.
  QImage DrawInto(TBackImage& Image, const TRectF& Rect) {
    return Render([&](TDrawingPanel& P) { Image.Draw(P, Rect); });
  }
  TBackImage Image;
};

// A 100 x 50 bitmap centred in 200 x 100 starts at ((200 - 100) / 2, (100 - 50) / 2) = (50, 25).
TEST_F(BackImageDrawTest, CenterDrawsTheBitmapUnscaledInTheMiddle) {
  Image.SetImage(Filled(100, 50, clRed));
  Image.SetMode(pbmCenter);
  EXPECT_EQ(ColorBounds(DrawInto(Image, RectF(0, 0, 200, 100)), clRed), QRect(50, 25, 100, 50));
}

TEST_F(BackImageDrawTest, CenterOfALargerBitmapIsClippedToTheRectangle) {
  Image.SetImage(Filled(100, 60, clRed));
  Image.SetMode(pbmCenter);
  // 60 - 40 = 20: the bitmap starts 10 above the rectangle and is cut there.
  EXPECT_EQ(ColorBounds(DrawInto(Image, RectF(50, 30, 100, 70)), clRed), QRect(50, 30, 50, 40));
}

// Left and Top are offsets from the rectangle: 20 + 10 = 30 and 10 + 5 = 15. The bitmap is drawn
// unscaled at 30 x 20.
TEST_F(BackImageDrawTest, CustomPlacesTheBitmapAtTheOffset) {
  Image.SetImage(Filled(30, 20, clRed));
  Image.SetMode(pbmCustom);
  Image.SetLeft(10);
  Image.SetTop(5);
  EXPECT_EQ(ColorBounds(DrawInto(Image, RectF(20, 10, 180, 90)), clRed), QRect(30, 15, 30, 20));
}

// With Right set to 40, the bitmap is drawn 40 wide from x = 30, and its height stays 20.
TEST_F(BackImageDrawTest, CustomWithRightStretchesToThatWidth) {
  Image.SetImage(Filled(30, 20, clRed));
  Image.SetMode(pbmCustom);
  Image.SetLeft(10);
  Image.SetTop(5);
  Image.SetRight(40);
  EXPECT_EQ(ColorBounds(DrawInto(Image, RectF(20, 10, 180, 90)), clRed), QRect(30, 15, 40, 20));
}

// The area is 100 x 50. Tiles of 30 need 4 columns and 2 rows, and the last column and row are cut
// at the area's edge.
TEST_F(BackImageDrawTest, TileFillsRowsAndColumnsAndClipsTheLastOnes) {
  // A blue tile marked red in its top-left pixel: one mark per tile.
  QImage Tile = Filled(30, 30, clBlue);
  Tile.setPixel(0, 0, clRed);
  Image.SetImage(Tile);
  Image.SetMode(pbmTile);
  const QImage Result = DrawInto(Image, RectF(10, 10, 110, 60));
  EXPECT_EQ(CountPixels(Result, clRed), 4 * 2);
  for (int Column = 0; Column < 4; ++Column)
    for (int Row = 0; Row < 2; ++Row) EXPECT_EQ(Result.pixel(10 + 30 * Column, 10 + 30 * Row), clRed);
  EXPECT_EQ(ColorBounds(Result, clBlue), QRect(10, 10, 100, 50));
}

// The pixel at (X, Y) must equal tile pixel ((X - 7) % 2, (Y - 5) % 3). Everything outside the
// area stays white. The area is 173 wide, an odd number, so the last column of tiles is cut in
// half.
TEST_F(BackImageDrawTest, SmallTileRepeatsEveryPixel) {
  // A 2 x 3 tile of six colours over an area that ends inside a tile.
  QImage Tile(2, 3, QImage::Format_ARGB32_Premultiplied);
  for (int Y = 0; Y < 3; ++Y)
    for (int X = 0; X < 2; ++X) Tile.setPixel(X, Y, 0xFF000000 | (X * 0x80) << 16 | (Y * 0x60) << 8 | 0x20);
  Image.SetImage(Tile);
  Image.SetMode(pbmTile);
  const QImage Result = DrawInto(Image, RectF(7, 5, 180, 90));
  int Wrong = 0;
  for (int Y = 0; Y < 100; ++Y)
    for (int X = 0; X < 200; ++X) {
      const bool Inside = X >= 7 && X < 180 && Y >= 5 && Y < 90;
      const QRgb Expected = Inside ? Tile.pixel((X - 7) % 2, (Y - 5) % 3) : clWhite;
      Wrong += Result.pixel(X, Y) != Expected;
    }
  EXPECT_EQ(Wrong, 0);
}

// With no bitmap, every one of the 200 x 100 pixels stays white.
TEST_F(BackImageDrawTest, TileOfAnEmptyPictureDrawsNothing) {
  Image.SetMode(pbmTile);
  EXPECT_EQ(CountPixels(DrawInto(Image, RectF(10, 10, 110, 60)), clWhite), 200 * 100);
}

// Stretch is the default mode: a 10 x 10 bitmap fills the whole 100 x 50 rectangle.
TEST_F(BackImageDrawTest, StretchFillsTheRectangle) {
  Image.SetImage(Filled(10, 10, clRed));
  EXPECT_EQ(ColorBounds(DrawInto(Image, RectF(20, 10, 120, 60)), clRed), QRect(20, 10, 100, 50));
}

// Drawing uses the image's own low quality but then puts back the canvas's high quality.
TEST_F(BackImageDrawTest, DrawingRestoresTheStretchQuality) {
  Image.SetImage(Filled(10, 10, clRed));
  Image.SetDrawQuality(sqLow);
  Render([&](TDrawingPanel& P) {
    P.Canvas().SetStretchDrawQuality(sqHigh);
    Image.Draw(P, RectF(0, 0, 20, 20));
    EXPECT_EQ(P.Canvas().StretchDrawQuality(), sqHigh);
  });
}

// The rectangle is 100 x 60, so a 20 x 20 bitmap is centred at (40 + 40, 20 + 20) = (80, 40). The
// panel colour fills the rest of the rectangle, and outside the rectangle the image stays white.
TEST_F(BackImageDrawTest, CenterPaintsThePanelFrameBehindTheBitmap) {
  Panel.SetColor(clGreen);
  Image.SetImage(Filled(20, 20, clRed));
  Image.SetMode(pbmCenter);
  const QImage Result = DrawInto(Image, RectF(40, 20, 140, 80));
  EXPECT_EQ(Result.pixel(45, 25), clGreen);
  EXPECT_EQ(ColorBounds(Result, clRed), QRect(80, 40, 20, 20));
  EXPECT_EQ(Result.pixel(20, 10), clWhite);
}

}  // namespace
}  // namespace kiv::test
