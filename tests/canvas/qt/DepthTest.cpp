// Operations at a depth, through the view's projection.
#include "QtCanvasFixture.h"
#include "kiv/canvas/contract/View3DOptions.h"

namespace kiv::test {
namespace {

// An orthogonal 3D view at zoom 50 over bounds (0, 0, 200, 120): chart point
// (x, y) at depth 0 lands on (50 + x / 2, 30 + y / 2).
class DepthTest : public QtCanvasTest {
 protected:
  DepthTest() {
    Options.SetZoom(50);
    const TRectF Bounds{0, 0, 200, 120};
    Canvas.InitWindow(Painter.get(), &Options, clWhite, true, Bounds);
    Canvas.Projection(100, Bounds, Bounds);
    SolidFill(clRed);
  }
  TView3DOptions Options;
};

TEST_F(DepthTest, RectangleWithZIsProjected) {
  Canvas.RectangleWithZ(TRectF{0, 0, 200, 120}, 0);
  EXPECT_EQ(InkBounds(Result()), QRect(50, 30, 100, 60));
}

TEST_F(DepthTest, DepthMovesUpAndRightInTheObliqueView) {
  Canvas.RectangleWithZ(TRectF{0, 0, 20, 20}, 20);
  EXPECT_EQ(InkBounds(Result()), QRect(60, 20, 10, 10));
}

TEST_F(DepthTest, EllipseWithZIsProjected) {
  Canvas.EllipseWithZ(TRectF{0, 0, 200, 120}, 0);
  EXPECT_EQ(Pixel(100, 60), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(52, 32));
  EXPECT_TRUE(IsWhite(100, 25));
}

TEST_F(DepthTest, TextOut3DDrawsAtTheProjectedPoint) {
  Canvas.TextOut3D(100, 60, 0, QStringLiteral("W"));
  const QRect Ink = InkBounds(Result());
  EXPECT_NEAR(Ink.left(), 100, 2);
  EXPECT_GE(Ink.top(), 60);
  EXPECT_LT(Ink.top(), 66);
}

TEST_F(DepthTest, CubeShowsItsFrontTopAndRightFaces) {
  Canvas.Pen().SetStyle(psSolid);
  Canvas.Pen().SetColor(clBlue);
  Canvas.Pen().SetWidth(2);
  Canvas.Cube(0, 40, 40, 80, 0, 20, false, 0);
  // Front face (50, 50)-(70, 70), back face 10 pixels up and right.
  EXPECT_EQ(Pixel(60, 60), QColor(Qt::red));
  EXPECT_EQ(Pixel(70, 60), QColor(Qt::blue));  // front edge drawn last
  EXPECT_EQ(Pixel(75, 55), QColor(Qt::red));   // right face
  EXPECT_TRUE(IsWhite(52, 42));                // above the slanted top face's left end
}

// In a rotated view the front plane drops rotation and depth, keeping the zoom.
TEST_F(DepthTest, FrontPlaneOfARotatedViewOnlyZooms) {
  Options.SetOrthogonal(false);
  const TRectF Bounds{0, 0, 200, 120};
  Canvas.InitWindow(Painter.get(), &Options, clWhite, true, Bounds);
  Canvas.Projection(100, Bounds, Bounds);
  Canvas.FrontPlaneBegin();
  Canvas.RectangleWithZ(TRectF{0, 0, 200, 120}, 50);
  Canvas.FrontPlaneEnd();
  EXPECT_EQ(InkBounds(Image.copy()), QRect(50, 30, 100, 60));
  Canvas.RectangleWithZ(TRectF{0, 0, 200, 120}, 50);
  EXPECT_NE(InkBounds(Result()), QRect(50, 30, 100, 60));
}

}  // namespace
}  // namespace kiv::test
