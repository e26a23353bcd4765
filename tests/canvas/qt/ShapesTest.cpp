// Shapes on the Qt canvas: corners, outlines, arcs, pies and donuts, opacity, bitmaps.
#include <array>
#include <cmath>

#include "QtCanvasFixture.h"

namespace kiv::test {
namespace {

using ShapesTest = QtCanvasTest;

TEST_F(ShapesTest, RectangleWithoutBrushAndClearPenDrawsNothing) {
  Canvas.Brush().SetStyle(TBrushKind::None);
  Canvas.Pen().SetStyle(psClear);
  Canvas.Rectangle(10, 10, 100, 80);
  EXPECT_TRUE(InkBounds(Result()).isEmpty());
}

TEST_F(ShapesTest, ClearPenFillsWithoutOutline) {
  SolidFill(clRed);
  Canvas.Pen().SetColor(clBlue);  // a colour change does not bring the outline back
  Canvas.Rectangle(10, 10, 100, 80);
  EXPECT_EQ(Pixel(10, 10), QColor(Qt::red));
  EXPECT_EQ(InkBounds(Result()), QRect(10, 10, 90, 70));
}

TEST_F(ShapesTest, OutlineIsDrawnOverTheFill) {
  Canvas.Brush().SetColor(clRed);
  Canvas.Pen().SetColor(clBlue);
  Canvas.Pen().SetWidth(2);
  Canvas.Rectangle(10, 10, 100, 80);
  EXPECT_EQ(Pixel(50, 10), QColor(Qt::blue));
  EXPECT_EQ(Pixel(50, 40), QColor(Qt::red));
}

// Arcs of the circle about (60, 60) with radius 50, a pen of width 3.
class ArcTest : public QtCanvasTest {
 protected:
  void ArcBetween(double FromDegrees, double ToDegrees) {
    Canvas.Pen().SetColor(clBlue);
    Canvas.Pen().SetWidth(3);
    Canvas.Arc(10, 10, 110, 110, PointAt(FromDegrees).x(), PointAt(FromDegrees).y(), PointAt(ToDegrees).x(),
               PointAt(ToDegrees).y());
  }
  static QPoint PointAt(double Degrees) {
    const double Rad = Degrees * 3.14159265358979 / 180;
    return {int(std::lround(60 + 50 * std::cos(Rad))), int(std::lround(60 - 50 * std::sin(Rad)))};
  }
  // Ink on the circle at 0°, 90°, 180° and 270°.
  std::array<bool, 4> InkAtQuarters() {
    return {!IsWhite(109, 60), !IsWhite(60, 10), !IsWhite(10, 60), !IsWhite(60, 109)};
  }
};

TEST_F(ArcTest, EndsThatMeetDrawTheWholeCircle) {
  ArcBetween(0, 0);
  EXPECT_EQ(InkAtQuarters(), (std::array{true, true, true, true}));
}

TEST_F(ArcTest, ARangeThroughZeroGoesFromItsStartToItsEnd) {
  ArcBetween(300, 60);  // the right-hand third, not the other two thirds
  EXPECT_EQ(InkAtQuarters(), (std::array{true, false, false, false}));
  EXPECT_FALSE(IsWhite(PointAt(30).x(), PointAt(30).y()));
  EXPECT_FALSE(IsWhite(PointAt(330).x(), PointAt(330).y()));
}

TEST_F(ShapesTest, RoundRectHasHalfSizedCornerRadii) {
  SolidFill(clRed);
  Canvas.RoundRect(0, 0, 100, 50, 20, 10);
  // Corner ellipse centred on (10, 5) with radii 10 × 5.
  EXPECT_TRUE(IsWhite(1, 1));                // outside the curve (smaller radii would fill it)
  EXPECT_EQ(Pixel(3, 2), QColor(Qt::red));   // inside the curve (larger radii would not)
  EXPECT_TRUE(IsWhite(98, 48));              // the opposite corner is round too
  EXPECT_EQ(Pixel(50, 0), QColor(Qt::red));  // straight edges are untouched
}

// Centre (60, 60); a pen of width 2 puts the outer radius at 49, the stroke
// covering radii 48 to 50. The slice runs from 0 to 180 degrees: the upper half.
TEST_F(ShapesTest, DonutOutlineStaysInsideItsRectangle) {
  Canvas.Brush().SetColor(clBlue);
  Canvas.Pen().SetColor(clRed);
  Canvas.Pen().SetWidth(2);
  Canvas.Donut(TRectF{10, 10, 110, 110}, 0, 180, 50);
  EXPECT_TRUE(IsWhite(60, 9));                 // beyond radius 50
  EXPECT_EQ(Pixel(60, 11), QColor(Qt::red));   // radii 48..49: the stroke
  EXPECT_EQ(Pixel(60, 13), QColor(Qt::blue));  // radii 46..47: the fill
  EXPECT_TRUE(IsWhite(60, 50));                // inside the hole (radius 24.5)
  EXPECT_TRUE(IsWhite(60, 100));               // the lower half is not part of the slice
}

TEST_F(ShapesTest, CentreFormDonutHasTheHoleAskedFor) {
  SolidFill(clBlue);
  // The whole ring about (60, 60), radius 50, hole half of it; angles in radians.
  Canvas.Donut(60, 60, 50, 50, 0, 2 * 3.14159265358979, 50);
  EXPECT_TRUE(IsWhite(60, 60));                     // the centre
  EXPECT_TRUE(IsWhite(60, 60 - 20));                // radius 20: still in the hole
  EXPECT_EQ(Pixel(60, 60 - 35), QColor(Qt::blue));  // radius 35: the ring
  EXPECT_EQ(Pixel(60 - 35, 60), QColor(Qt::blue));
  EXPECT_TRUE(IsWhite(60, 60 - 52));  // beyond the ring
}

TEST_F(ShapesTest, PieFromRadialPointsCoversTheQuarterBetweenThem) {
  SolidFill(clRed);
  // From the right (0°) to the top (90°): the upper right quarter.
  Canvas.Pie(10, 10, 110, 110, 110, 60, 60, 10);
  EXPECT_EQ(Pixel(80, 40), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(40, 40));
  EXPECT_TRUE(IsWhite(80, 80));
}

TEST_F(ShapesTest, TransparencyHalvesTheOpacity) {
  SolidFill(clRed);
  Canvas.SetTransparency(50);
  Canvas.Rectangle(10, 10, 100, 80);
  const QColor C = Pixel(50, 50);
  EXPECT_EQ(C.red(), 255);
  EXPECT_NEAR(C.green(), 128, 1);
  EXPECT_NEAR(C.blue(), 128, 1);
}

TEST_F(ShapesTest, LinesRunFromThePenPosition) {
  Canvas.Pen().SetColor(clBlue);
  Canvas.Pen().SetWidth(2);
  Canvas.MoveTo(10, 20);
  Canvas.LineTo(100, 20);
  Canvas.LineTo(100, 60);
  EXPECT_EQ(Pixel(50, 20), QColor(Qt::blue));
  EXPECT_EQ(Pixel(100, 40), QColor(Qt::blue));
  EXPECT_TRUE(IsWhite(50, 40));
}

TEST_F(ShapesTest, PolygonIsFilledAndEmptyPolygonIgnored) {
  SolidFill(clRed);
  Canvas.Polygon({});
  Canvas.Polygon({{10, 10}, {110, 10}, {10, 110}});
  EXPECT_EQ(Pixel(30, 30), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(90, 90));
}

// A 2 × 1 picture, red then blue, stretched across 100 pixels.
TEST_F(ShapesTest, LowStretchQualityDoesNotSmooth) {
  QImage Picture(2, 1, QImage::Format_ARGB32_Premultiplied);
  Picture.setPixelColor(0, 0, Qt::red);
  Picture.setPixelColor(1, 0, Qt::blue);
  Canvas.SetStretchDrawQuality(sqLow);
  Canvas.StretchDraw(TRectF{0, 0, 100, 10}, Picture);
  Canvas.SetStretchDrawQuality(sqHigh);
  Canvas.StretchDraw(TRectF{0, 20, 100, 30}, Picture);
  EXPECT_EQ(Pixel(45, 5), QColor(Qt::red));
  EXPECT_NE(Pixel(45, 25), QColor(Qt::red));
}

TEST_F(ShapesTest, DrawPlacesThePictureAtItsOwnSize) {
  QImage Picture(5, 4, QImage::Format_ARGB32_Premultiplied);
  Picture.fill(Qt::blue);
  Canvas.Draw(30, 20, Picture);
  EXPECT_EQ(InkBounds(Result()), QRect(30, 20, 5, 4));
}

TEST_F(ShapesTest, SoftShadowFillsTheShapeInTheShadowColour) {
  TKivShadow Shadow;
  Shadow.SetColor(clBlue);
  Canvas.DrawShadowShape(Shadow, TRectF{10, 10, 110, 110}, 0, 360, 0, {}, 0, true);
  EXPECT_EQ(Pixel(60, 80), QColor(Qt::blue));
  EXPECT_TRUE(IsWhite(12, 12));                // outside the ellipse
  EXPECT_NE(Pixel(60, 10), QColor(Qt::blue));  // the edge fades out
}

}  // namespace
}  // namespace kiv::test
