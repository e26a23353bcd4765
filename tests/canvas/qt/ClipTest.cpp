// Clipping: one saved clip per canvas, never leaking into the next clip or
// into another canvas drawing on the same painter.
#include "QtCanvasFixture.h"

namespace kiv::test {
namespace {

using ClipTest = QtCanvasTest;

TEST_F(ClipTest, ClipConfinesDrawingUntilUnclipped) {
  SolidFill(clRed);
  Canvas.ClipRectangle(TRectF{20, 20, 60, 60});
  Canvas.Rectangle(0, 0, 200, 120);
  EXPECT_EQ(InkBounds(Image.copy()), QRect(20, 20, 40, 40));
  Canvas.UnClipRectangle();
  Canvas.Brush().SetColor(clBlue);
  Canvas.Rectangle(100, 0, 200, 120);
  EXPECT_EQ(Pixel(150, 100), QColor(Qt::blue));
}

TEST_F(ClipTest, SecondClipReplacesTheFirstInsteadOfNarrowingIt) {
  SolidFill(clRed);
  Canvas.ClipRectangle(TRectF{0, 0, 50, 50});
  Canvas.ClipRectangle(TRectF{100, 60, 150, 110});
  Canvas.Rectangle(0, 0, 200, 120);
  EXPECT_EQ(InkBounds(Image.copy()), QRect(100, 60, 50, 50));
  Canvas.UnClipRectangle();
  Canvas.Rectangle(0, 0, 200, 120);
  EXPECT_EQ(Pixel(10, 10), QColor(Qt::red));  // no clip left behind
}

TEST_F(ClipTest, UnclipWithoutSavedClipKeepsThePaintersClip) {
  Painter->setClipRect(QRect(0, 0, 30, 30));
  SolidFill(clRed);
  Canvas.UnClipRectangle();
  Canvas.Rectangle(0, 0, 200, 120);
  EXPECT_EQ(InkBounds(Result()), QRect(0, 0, 30, 30));
}

TEST_F(ClipTest, AnotherCanvasCannotRestoreThisCanvasClip) {
  TKivCanvas3D Other;
  Other.SetReferenceCanvas(Painter.get());
  SolidFill(clRed);
  Canvas.ClipRectangle(TRectF{20, 20, 60, 60});
  Other.UnClipRectangle();
  Other.Brush().SetColor(clBlue);
  Other.Pen().SetStyle(psClear);
  Other.Rectangle(0, 0, 200, 120);
  EXPECT_EQ(InkBounds(Image.copy()), QRect(20, 20, 40, 40));
  Canvas.UnClipRectangle();
  Canvas.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(Pixel(5, 5), QColor(Qt::red));
}

// A pass drawn straight onto a painter stays inside its rectangle and hands
// the painter back as it found it: without a clip, or with its own clip.
TEST_F(ClipTest, AnUnbufferedPassIsConfinedToItsRectangle) {
  const TRectF User{20, 10, 120, 90};
  Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, User);
  SolidFill(clRed);
  Canvas.Rectangle(0, 0, 200, 120);
  Canvas.ShowImage(Painter.get(), Painter.get(), User);
  EXPECT_FALSE(Painter->hasClipping());
  EXPECT_EQ(InkBounds(Image.copy()), QRect(20, 10, 100, 80));
  Painter->fillRect(Image.rect(), Qt::blue);
  EXPECT_EQ(Pixel(5, 5), QColor(Qt::blue));
}

// A pass under a scaling transform (the navigator's map) gives its
// rectangle in drawing units: the clip covers what the scaled pass draws.
TEST_F(ClipTest, AScaledPassIsClippedWhereItsRectangleLandsOnThePainter) {
  TKivTransform Double;
  Double.Enabled = true;
  Double.Scale = {2, 2, 0};
  Canvas.SetTransform(&Double);
  const TRectF User{0, 0, 50, 40};
  Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, User);
  SolidFill(clRed);
  Canvas.Rectangle(0, 0, 200, 120);
  Canvas.ShowImage(Painter.get(), Painter.get(), User);
  Canvas.SetTransform(nullptr);
  EXPECT_FALSE(Painter->hasClipping());
  EXPECT_EQ(InkBounds(Result()), QRect(0, 0, 100, 80));
}

TEST_F(ClipTest, APainterThatClipsKeepsItsClipThroughAPass) {
  Painter->setClipRect(QRect(0, 0, 50, 50));
  const TRectF User{20, 10, 120, 90};
  Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, User);
  Canvas.ClipRectangle(TRectF{30, 30, 200, 120});
  Canvas.UnClipRectangle();
  SolidFill(clRed);
  Canvas.Rectangle(0, 0, 200, 120);
  Canvas.ShowImage(Painter.get(), Painter.get(), User);
  ASSERT_TRUE(Painter->hasClipping());
  EXPECT_EQ(Painter->clipBoundingRect(), QRectF(0, 0, 50, 50));
  EXPECT_EQ(InkBounds(Result()), QRect(0, 0, 50, 50));
}

TEST_F(ClipTest, FlatClipCubeInsetsLeftTopAndBottom) {
  SolidFill(clRed);
  Canvas.ClipCube(TRectF{20, 20, 60, 60}, 0, 10);
  Canvas.Rectangle(0, 0, 200, 120);
  EXPECT_EQ(InkBounds(Result()), QRect(21, 21, 39, 38));
}

}  // namespace
}  // namespace kiv::test
