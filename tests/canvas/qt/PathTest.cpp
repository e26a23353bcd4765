// Paths created by the canvas, filled with its brush and outlined with its pen.
#include "QtCanvasFixture.h"

namespace kiv::test {
namespace {

using PathTest = QtCanvasTest;

TEST_F(PathTest, ClosedPathIsFilled) {
  SolidFill(clRed);
  std::unique_ptr<TKivBasePath> Path = Canvas.CreatePath();
  Path->MoveTo(10, 10);
  Path->LineTo(110, 10);
  Path->LineTo(10, 110);
  Path->Close();
  Path->Draw(Canvas);
  EXPECT_EQ(Pixel(30, 30), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(90, 90));
}

TEST_F(PathTest, ArcToFollowsTheEllipseInItsBox) {
  Canvas.Brush().SetStyle(TBrushKind::None);
  Canvas.Pen().SetColor(clBlue);
  Canvas.Pen().SetWidth(2);
  std::unique_ptr<TKivBasePath> Path = Canvas.CreatePath();
  // Clockwise on screen from the right (0°) to the bottom (90°).
  Path->ArcTo(10, 10, 100, 100, 0, 90);
  Path->Draw(Canvas);
  EXPECT_EQ(Pixel(60, 109), QColor(Qt::blue));
  EXPECT_EQ(Pixel(109, 60), QColor(Qt::blue));
  EXPECT_TRUE(IsWhite(60, 10));
}

TEST_F(PathTest, CurveAddsStraightSegments) {
  Canvas.Brush().SetStyle(TBrushKind::None);
  Canvas.Pen().SetColor(clBlue);
  Canvas.Pen().SetWidth(3);
  std::unique_ptr<TKivBasePath> Path = Canvas.CreatePath();
  Path->Curve({{10, 10}, {100, 10}, {100, 100}}, 0.5f, true);
  Path->Draw(Canvas);
  EXPECT_EQ(Pixel(55, 10), QColor(Qt::blue));
  EXPECT_EQ(Pixel(100, 55), QColor(Qt::blue));
  EXPECT_EQ(Pixel(55, 55), QColor(Qt::blue));  // the closing diagonal
  EXPECT_TRUE(IsWhite(80, 40));                // no brush: the inside stays empty
}

}  // namespace
}  // namespace kiv::test
