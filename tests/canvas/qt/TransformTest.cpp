// Transform groups on the device: a drawing scaled into a smaller picture.
#include "QtCanvasFixture.h"

namespace kiv::test {
namespace {

using TransformTest = QtCanvasTest;

TEST_F(TransformTest, AttachedTransformScalesTheWholePass) {
  TKivTransform Half;
  Half.Enabled = true;
  // Halves x and y; z keeps a scale of 1.
  Half.Scale = {0.5f, 0.5f, 1};
  Canvas.SetTransform(&Half);
  const TRectF User{0, 0, 200, 120};
  Canvas.InitWindow(Painter.get(), nullptr, clWhite, false, User);
  SolidFill(clRed);
  // The corners 20 and 100, halved, land at 10 and 50, which is QRect(10, 10, 40, 40).
  Canvas.Rectangle(20, 20, 100, 100);
  Canvas.ShowImage(Painter.get(), Painter.get(), User);
  // After ShowImage no group is left open and the painter's world transform is back to identity,
  // so the scale does not outlast the pass.
  EXPECT_EQ(Canvas.GroupDepth(), 0);
  EXPECT_EQ(Painter->worldTransform(), QTransform());
  EXPECT_EQ(InkBounds(Result()), QRect(10, 10, 40, 40));
}

TEST_F(TransformTest, GroupMovesDrawingUntilItEnds) {
  TKivTransform Move;
  Move.Enabled = true;
  Move.Translate = {50, 10, 0};
  Move.Scale = {1, 1, 1};
  SolidFill(clRed);
  Canvas.BeginGroup(QStringLiteral("Panel"), nullptr, &Move);
  Canvas.Rectangle(0, 0, 10, 10);
  Canvas.EndGroup();
  Canvas.Rectangle(0, 100, 10, 110);
  // Shifted by (50, 10), the group's rectangle covers 50..60 by 10..20. The rectangle drawn after
  // EndGroup stays at 0..10 by 100..110.
  EXPECT_EQ(Pixel(55, 15), QColor(Qt::red));
  EXPECT_TRUE(IsWhite(5, 5));
  EXPECT_EQ(Pixel(5, 105), QColor(Qt::red));
}

}  // namespace
}  // namespace kiv::test
