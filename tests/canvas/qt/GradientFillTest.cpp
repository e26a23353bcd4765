// Gradient fills: stop order and direction in the filled shape's box, the
// explicit two-step fill and monochrome.
#include "QtCanvasFixture.h"

namespace kiv::test {
namespace {

using GradientFillTest = QtCanvasTest;

// Compares red, green and blue only, each within 20. This lets edge pixels of a gradient count
// even if they are not exactly the stop colour.
bool Near(const QColor& A, const QColor& B) {
  return std::abs(A.red() - B.red()) < 20 && std::abs(A.green() - B.green()) < 20 &&
         std::abs(A.blue() - B.blue()) < 20;
}

// Both points lie inside the rectangle (20, 10)-(120, 90), whose last pixel column is 119 and last
// row is 89.
struct TDirectionCase {
  TGradientDirection Direction;
  QPoint RedAt;
  QPoint BlueAt;
};

// Stops (0, red) and (1, blue) over the rectangle (20, 10, 120, 90).
class GradientDirectionTest : public QtCanvasTest, public ::testing::WithParamInterface<TDirectionCase> {};

TEST_P(GradientDirectionTest, StopsFollowTheDirectionInTheShapesBox) {
  TKivGradient& G = Canvas.Brush().Gradient();
  // Cleared first, so only the two stops below define the gradient.
  G.Colors().Clear();
  G.Colors().Add(0, clRed);
  G.Colors().Add(1, clBlue);
  G.SetDirection(GetParam().Direction);
  // The brush uses the gradient only when it is visible.
  G.SetVisible(true);
  Canvas.Pen().SetStyle(psClear);
  Canvas.Rectangle(20, 10, 120, 90);
  EXPECT_TRUE(Near(Pixel(GetParam().RedAt.x(), GetParam().RedAt.y()), Qt::red));
  EXPECT_TRUE(Near(Pixel(GetParam().BlueAt.x(), GetParam().BlueAt.y()), Qt::blue));
}

// Stop 0 (red) sits at the edge the direction starts from. gdRightLeft puts red at x 119,
// gdDiagonalDown puts it at the bottom right corner, and gdRadial puts it at the centre (70, 50)
// with blue at the corner.
INSTANTIATE_TEST_SUITE_P(Directions, GradientDirectionTest,
                         ::testing::Values(TDirectionCase{gdRightLeft, {119, 50}, {20, 50}},
                                           TDirectionCase{gdLeftRight, {20, 50}, {119, 50}},
                                           TDirectionCase{gdTopBottom, {70, 10}, {70, 89}},
                                           TDirectionCase{gdBottomTop, {70, 89}, {70, 10}},
                                           TDirectionCase{gdDiagonalDown, {119, 89}, {20, 10}},
                                           TDirectionCase{gdRadial, {70, 50}, {20, 10}}));

TEST_F(GradientFillTest, TheFillKindReturnsToSolidButAVisibleGradientStaysInUse) {
  TKivGradient& G = Canvas.Brush().Gradient();
  G.SetStartColor(clRed);
  G.SetEndColor(clBlue);
  G.SetDirection(gdLeftRight);
  G.SetVisible(true);
  Canvas.Pen().SetStyle(psClear);
  // The gradient is spread over each shape's own box. The ellipse spans x 0..100 like the
  // rectangle, so x 97 is near blue and x 3 near red.
  Canvas.Rectangle(0, 0, 100, 40);
  Canvas.Ellipse(0, 50, 100, 110);
  EXPECT_TRUE(Near(Pixel(99, 20), Qt::blue));
  EXPECT_TRUE(Near(Pixel(97, 80), Qt::blue));
  EXPECT_TRUE(Near(Pixel(3, 80), Qt::red));
}

TEST_F(GradientFillTest, ExplicitFillIgnoresTransparency) {
  Canvas.SetTransparency(50);
  // Transparency 50 would mix the colours with white. Pure red and blue at the ends show this
  // explicit fill draws opaque.
  Canvas.GradientFill(TRectF{0, 0, 100, 40}, clRed, clBlue, gdLeftRight, 50, 0, 0);
  EXPECT_TRUE(Near(Pixel(0, 20), Qt::red));
  EXPECT_TRUE(Near(Pixel(99, 20), Qt::blue));
}

// Top to bottom with a middle colour: the middle colour then the end colour in
// the top half, the start colour then the middle colour in the bottom half.
TEST_F(GradientFillTest, TwoStepFillSplitsAtTheMiddle) {
  TKivGradient G;
  G.SetStartColor(clRed);
  G.SetMidColor(clGreen);
  G.SetEndColor(clBlue);
  Canvas.GradientFill(G, TRectF{0, 0, 100, 100});
  // In a 100-row rectangle the halves meet between rows 49 and 50. The colour jumps there from
  // blue straight back to red.
  EXPECT_TRUE(Near(Pixel(50, 0), Qt::green));
  EXPECT_TRUE(Near(Pixel(50, 49), Qt::blue));
  EXPECT_TRUE(Near(Pixel(50, 50), Qt::red));
  EXPECT_TRUE(Near(Pixel(50, 99), Qt::green));
}

TEST_F(GradientFillTest, MonochromeTwoStepFillIsGrey) {
  TKivGradient G;
  G.SetStartColor(clRed);
  G.SetEndColor(clRed);
  Canvas.SetMonochrome(true);
  Canvas.GradientFill(G, TRectF{0, 0, 100, 100});
  // Both ends are red, so the fill is one flat grey. Pure red comes out as 85 on each channel.
  EXPECT_EQ(Pixel(50, 50), QColor(85, 85, 85));
}

}  // namespace
}  // namespace kiv::test
