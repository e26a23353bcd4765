/*
 * Tests TKivShape by drawing it on a TDrawingPanel and reading the pixels back. The fixture starts
 * with a red 100 x 60 shape at (20, 20) with no pen and no shadow, so each test changes only the
 * feature it checks. Children added through Children().Add() are laid out in a column or a row,
 * and AutoSize can grow the parent around the visible ones. Property setters invalidate the parent
 * panel only when a value changes, and the Invalidations counter checks this.
 */
#include <gtest/gtest.h>

#include "PanelDrawing.h"
#include "kiv/panel/shapes/KivShape.h"
#include "kiv/platform/KivColor.h"

namespace kiv::test {
namespace {

// The shape is created on Panel, so changes to it reach Panel's Invalidate counter.
class ShapeDrawTest : public PanelDrawingTest {
 protected:
  ShapeDrawTest() {
    Shape.SetShapeBounds(RectF(20, 20, 120, 80));
    Shape.SetColor(clRed);
    Shape.Pen().Hide();
    Shape.Shadow().SetVisible(false);
  }

  QImage DrawShape() {
    // The shape is drawn with its own bounds and angle.
    return Render([&](TDrawingPanel& P) { Shape.Draw(P, Shape.ShapeBounds(), Shape.Angle(), 0); });
  }

  // A leaf child of the given size and colour, placed by its parent.
  TKivCustomShape& AddChild(TKivCustomShape& Parent, float Width, float Height, TAlphaColor Color) {
    // Each child has AutoSize and transparency turned off, so its bounds are exactly Width x
    // Height and it is filled with its colour.
    TKivCustomShape& Child = Parent.Children().Add().Shape();
    Child.SetAutoSize(false);
    Child.SetTransparent(false);
    Child.SetShapeBounds(RectF(0, 0, Width, Height));
    Child.SetColor(Color);
    Child.Pen().Hide();
    Child.Shadow().SetVisible(false);
    return Child;
  }

  TKivShape Shape{&Panel};
};

// A loose shape: the optional parts (corners, emboss, picture, callout) are not created until they
// are used.
TEST_F(ShapeDrawTest, NewShapeHasItsInitialSettings) {
  TKivShape New;
  EXPECT_EQ(New.Alignment(), taLeftJustify);
  EXPECT_EQ(New.Angle(), 0);
  EXPECT_TRUE(New.AutoSize());
  EXPECT_EQ(New.Bevel(), bvNone);
  EXPECT_EQ(New.BevelWidth(), 2);
  EXPECT_EQ(New.ChildLayout(), slTopBottom);
  EXPECT_EQ(New.Color(), clWhite);
  EXPECT_EQ(New.RoundSize(), 16);
  EXPECT_EQ(New.ShapeStyle(), fosRectangle);
  EXPECT_FALSE(New.Transparent());
  EXPECT_EQ(New.Transparency(), 0);
  EXPECT_TRUE(New.Visible());
  EXPECT_TRUE(New.Shadow().Visible());
  EXPECT_EQ(New.ShadowColor(), clBlack);
  EXPECT_EQ(New.ShadowSize(), 3);
  EXPECT_EQ(New.CornersIfAny(), nullptr);
  EXPECT_EQ(New.EmbossIfAny(), nullptr);
  EXPECT_EQ(New.PictureIfAny(), nullptr);
  EXPECT_EQ(New.ShapeCalloutIfAny(), nullptr);
  EXPECT_FALSE(New.Emboss().Visible());
  EXPECT_EQ(New.Emboss().Color(), clBlack);
  EXPECT_EQ(New.Emboss().Size(), 3);
  EXPECT_EQ(New.EditorFormName(), "TFormKivShape");
}

// Bounds (20, 20, 120, 80) fill exactly the pixels from (20, 20) to (119, 79), corner included.
TEST_F(ShapeDrawTest, RectangleFillsItsCorners) {
  const QImage Result = DrawShape();
  EXPECT_EQ(ColorBounds(Result, clRed), QRect(20, 20, 100, 60));
  EXPECT_EQ(Result.pixel(20, 20), clRed);
}

// Setting a nonzero RoundSize switches the style to a rounded rectangle. The corner pixel is left
// white while the middle of the edge is filled.
TEST_F(ShapeDrawTest, RoundSizeMakesARoundedRectangle) {
  Shape.SetRoundSize(8);
  EXPECT_EQ(Shape.ShapeStyle(), fosRoundRectangle);
  const QImage Result = DrawShape();
  EXPECT_EQ(Result.pixel(20, 20), clWhite);
  EXPECT_EQ(Result.pixel(70, 20), clRed);
  EXPECT_EQ(Result.pixel(24, 24), clRed);
}

TEST_F(ShapeDrawTest, ZeroRoundSizeKeepsTheStyle) {
  Shape.SetRoundSize(0);
  EXPECT_EQ(Shape.ShapeStyle(), fosRectangle);
}

// The bounding box's corner (21, 21) lies outside the ellipse, while the middle of the left edge
// (22, 50) lies inside.
TEST_F(ShapeDrawTest, EllipseLeavesTheCornersEmpty) {
  Shape.SetShapeStyle(fosEllipse);
  const QImage Result = DrawShape();
  EXPECT_EQ(Result.pixel(21, 21), clWhite);
  EXPECT_EQ(Result.pixel(70, 50), clRed);
  EXPECT_EQ(Result.pixel(22, 50), clRed);
}

// A transparent shape draws none of its own pen, bevel or fill. Its children stack down from its
// top-left: green covers y 20 to 30, and blue starts at y 30.
TEST_F(ShapeDrawTest, TransparentShapeDrawsOnlyItsChildren) {
  Shape.SetTransparent(true);
  Shape.SetAutoSize(false);
  Shape.Pen().Show();
  Shape.SetBevel(bvRaised);
  AddChild(Shape, 30, 10, clGreen);
  AddChild(Shape, 40, 20, clBlue);
  const QImage Result = DrawShape();
  EXPECT_EQ(ColorBounds(Result, clGreen), QRect(20, 20, 30, 10));
  EXPECT_EQ(ColorBounds(Result, clBlue), QRect(20, 30, 40, 20));
  EXPECT_EQ(CountPixels(Result, clWhite), 200 * 100 - 30 * 10 - 40 * 20);
}

// Transparency 20 means 80 % opacity. Over white, the green and blue channels become 255 × 0.2 =
// 51. Afterwards the canvas transparency is back to 0.
TEST_F(ShapeDrawTest, TransparencyDrawsTheOutlineAtItsOpacityAndNothingInside) {
  Shape.SetTransparency(20);
  Shape.Pen().Show();
  Shape.Pen().SetColor(clRed);
  Shape.Pen().SetWidth(2);  // covers whole pixels
  Shape.Brush().SetStyle(TBrushKind::None);
  Shape.Shadow().SetVisible(true);
  const QImage Result = DrawShape();
  const QColor Outline = Result.pixelColor(70, 20);
  // Red at 80 % over white: 255, 51, 51.
  EXPECT_EQ(Outline.red(), 255);
  EXPECT_NEAR(Outline.green(), 51, 2);
  EXPECT_NEAR(Outline.blue(), 51, 2);
  EXPECT_EQ(Result.pixel(70, 50), clWhite);
  // No brush, so no shadow either.
  EXPECT_EQ(Result.pixel(122, 82), clWhite);
  EXPECT_EQ(Panel.Canvas().Transparency(), 0);
}

// The shadow shows just past the right edge (x 121) and the bottom edge (y 81), but not left of
// the shape.
TEST_F(ShapeDrawTest, ShadowFallsBelowAndRightOfAFilledShape) {
  Shape.Shadow().SetVisible(true);
  const QImage Result = DrawShape();
  EXPECT_NE(Result.pixel(121, 60), clWhite);
  EXPECT_NE(Result.pixel(70, 81), clWhite);
  EXPECT_EQ(Result.pixel(18, 60), clWhite);
}

struct TBevelCase {
  TPanelBevel Bevel;
  bool DarkLeft;
};

class ShapeBevelTest : public ShapeDrawTest, public ::testing::WithParamInterface<TBevelCase> {};

// The bevel's grey (0xA0) goes to the top and left for a lowered bevel and
// to the bottom and right for a raised one; white goes to the other sides.
// Grey lowers the red channel of the red fill, white does not.
TEST_P(ShapeBevelTest, GreySideFollowsTheBevel) {
  Shape.SetBevel(GetParam().Bevel);
  const QImage Result = DrawShape();
  const QColor Left = Result.pixelColor(20, 50), Right = Result.pixelColor(119, 50);
  const QColor Top = Result.pixelColor(70, 20), Bottom = Result.pixelColor(70, 79);
  // Pure red has no green, so green above 0 on both edges shows the bevel drew over them.
  EXPECT_GT(Left.green(), 0);
  EXPECT_GT(Right.green(), 0);
  EXPECT_EQ(Left.red() < 255, GetParam().DarkLeft);
  EXPECT_EQ(Top.red() < 255, GetParam().DarkLeft);
  EXPECT_EQ(Right.red() < 255, !GetParam().DarkLeft);
  EXPECT_EQ(Bottom.red() < 255, !GetParam().DarkLeft);
  EXPECT_EQ(Result.pixel(70, 50), clRed);
}

INSTANTIATE_TEST_SUITE_P(Bevels, ShapeBevelTest,
                         ::testing::Values(TBevelCase{bvLowered, true}, TBevelCase{bvRaised, false}));

// Without a bevel, the left edge keeps the plain red fill.
TEST_F(ShapeDrawTest, NoBevelLeavesTheFillAlone) { EXPECT_EQ(DrawShape().pixel(20, 50), clRed); }

// The height is 60, so the tip is 15 above the top, at y 5. The default position 50 puts the
// pointer in the middle (x 70), and x 40 lies outside it.
TEST_F(ShapeDrawTest, CalloutDrawsItsPointerOutsideTheBox) {
  Shape.ShapeCallout().SetSide(csTop);
  const QImage Result = DrawShape();
  EXPECT_EQ(Result.pixel(70, 12), clRed);  // tip at 25 % of 60 above the top
  EXPECT_EQ(Result.pixel(40, 12), clWhite);
}

// Turning a quarter about (100, 50) swaps 100 x 60 into 60 x 100, so the top reaches y 0 and x 60
// is no longer covered.
TEST_F(ShapeDrawTest, RotatedShapeIsTurnedAboutItsCentre) {
  Shape.SetShapeBounds(RectF(50, 20, 150, 80));
  Shape.SetAngle(90);
  const QImage Result = DrawShape();
  // Turned a quarter: 60 wide and 100 high about (100, 50).
  const QRect Red = ColorBounds(Result, clRed);
  EXPECT_NEAR(Red.width(), 60, 1);
  EXPECT_EQ(Red.top(), 0);
  EXPECT_EQ(Result.pixel(100, 2), clRed);
  EXPECT_EQ(Result.pixel(60, 50), clWhite);
}

// The picture is stretched over the whole 100 x 60 bounds, and no red fill shows.
TEST_F(ShapeDrawTest, PictureShowsInsteadOfTheFill) {
  Shape.Picture().SetImage(Filled(10, 10, clGreen));
  const QImage Result = DrawShape();
  EXPECT_EQ(ColorBounds(Result, clGreen), QRect(20, 20, 100, 60));
  EXPECT_EQ(CountPixels(Result, clRed), 0);
}

// Children stack down from the top: y 10–20, then 20–35, then 35–55. Left alignment puts x at 10.
// Right alignment puts x at 110 - 30 = 80. Centre alignment puts x at (10 + 110) / 2 - 20 = 40.
// The hidden child takes no space and is not drawn.
TEST_F(ShapeDrawTest, ChildrenInAColumnFollowTheirAlignment) {
  Shape.SetAutoSize(false);
  Shape.SetShapeBounds(RectF(10, 10, 110, 90));
  AddChild(Shape, 20, 10, clGreen).SetAlignment(taLeftJustify);
  AddChild(Shape, 30, 15, clBlue).SetAlignment(taRightJustify);
  AddChild(Shape, 40, 20, 0xFF000080).SetAlignment(taCenter);
  TKivCustomShape& Hidden = AddChild(Shape, 50, 50, 0xFF808000);
  Hidden.Hide();
  const QImage Result = DrawShape();
  EXPECT_EQ(Shape.Children().Get(0).Shape().ShapeBounds(), RectF(10, 10, 30, 20));
  EXPECT_EQ(Shape.Children().Get(1).Shape().ShapeBounds(), RectF(80, 20, 110, 35));
  EXPECT_EQ(Shape.Children().Get(2).Shape().ShapeBounds(), RectF(40, 35, 80, 55));
  EXPECT_EQ(ColorBounds(Result, clBlue), QRect(80, 20, 30, 15));
  EXPECT_EQ(ColorBounds(Result, 0xFF000080), QRect(40, 35, 40, 20));
  EXPECT_EQ(CountPixels(Result, 0xFF808000), 0);
}

// The start is rounded from (10.4, 9.6) to (10, 10). In a row, x runs on from 10–30 to 30–60, and
// each child keeps the same top.
TEST_F(ShapeDrawTest, ChildrenInARowStartAtTheLeftAndTop) {
  Shape.SetAutoSize(false);
  Shape.SetChildLayout(slLeftRight);
  Shape.SetShapeBounds(RectF(10.4f, 9.6f, 150, 90));
  AddChild(Shape, 20, 10, clGreen);
  AddChild(Shape, 30, 15, clBlue);
  DrawShape();
  EXPECT_EQ(Shape.Children().Get(0).Shape().ShapeBounds(), RectF(10, 10, 30, 20));
  EXPECT_EQ(Shape.Children().Get(1).Shape().ShapeBounds(), RectF(30, 10, 60, 25));
}

// Placing the children during drawing must not request another repaint of the panel.
TEST_F(ShapeDrawTest, LayingOutChildrenWhileDrawingRequestsNoRepaint) {
  Shape.SetAutoSize(false);
  AddChild(Shape, 20, 10, clGreen);
  Panel.Invalidations = 0;
  DrawShape();
  EXPECT_EQ(Panel.Invalidations, 0);
}

struct TSizeCase {
  TKivShapeLayout Layout;
  TRectF Expected;
};

class ShapeAutoSizeTest : public ShapeDrawTest, public ::testing::WithParamInterface<TSizeCase> {};

// The nested child first takes its own child's 12 x 40. Top-bottom: width is the widest child, 30,
// giving 5 + 30 = 35; height is 10 + 15 + 40 = 65, giving 7 + 65 = 72. Left-right: width is 20 +
// 30 + 12 = 62, giving 67; height is the tallest, 40, giving 47. The hidden 90 x 90 child does not
// count.
TEST_P(ShapeAutoSizeTest, AutoSizeGrowsByTheVisibleChildren) {
  Shape.SetChildLayout(GetParam().Layout);
  Shape.SetShapeBounds(RectF(5, 7, 500, 500));
  AddChild(Shape, 20, 10, clGreen);
  AddChild(Shape, 30, 15, clBlue);
  AddChild(Shape, 90, 90, clBlue).Hide();
  // A child that sizes itself from its own children first.
  TKivCustomShape& Nested = AddChild(Shape, 0, 0, clRed);
  Nested.SetAutoSize(true);
  AddChild(Nested, 12, 40, clGreen);
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Nested.Width(), 12);
  EXPECT_EQ(Shape.ShapeBounds(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShapeAutoSizeTest,
                         ::testing::Values(TSizeCase{slTopBottom, {5, 7, 35, 72}},
                                           TSizeCase{slLeftRight, {5, 7, 67, 47}}));

// With AutoSize off, CalcChildrenSize leaves the bounds as they are.
TEST_F(ShapeDrawTest, WithoutAutoSizeTheSizeIsKept) {
  Shape.SetAutoSize(false);
  AddChild(Shape, 20, 10, clGreen);
  Shape.CalcChildrenSize(Panel);
  EXPECT_EQ(Shape.ShapeBounds(), RectF(20, 20, 120, 80));
}

// Setting values the shape already has invalidates nothing. Each of the five real changes
// invalidates once. MoveTo keeps the 100 x 60 size.
TEST_F(ShapeDrawTest, ChangesRepaintTheParentPanelOnlyWhenTheValueChanges) {
  Panel.Invalidations = 0;
  Shape.SetColor(clRed);
  Shape.SetAngle(0);
  Shape.SetVisible(true);
  EXPECT_EQ(Panel.Invalidations, 0);
  Shape.SetColor(clBlue);
  Shape.SetVisible(false);
  Shape.SetTransparency(10);
  Shape.Font().SetSize(30);
  Shape.MoveTo(1, 2);
  EXPECT_EQ(Panel.Invalidations, 5);
  EXPECT_EQ(Shape.ShapeBounds(), RectF(1, 2, 101, 62));
}

// Width and Height keep the left and top edges, so 10 x 5 from (20, 20) ends at (30, 25).
TEST_F(ShapeDrawTest, WidthAndHeightMoveTheRightAndBottomEdges) {
  Shape.SetWidth(10);
  Shape.SetHeight(5);
  EXPECT_EQ(Shape.ShapeBounds(), RectF(20, 20, 30, 25));
}

// Deleting the only child invalidates the panel once, and index 0 is then out of range.
TEST_F(ShapeDrawTest, NewChildrenAreTransparentShapesOnTheSamePanel) {
  TKivCustomShape& Child = Shape.Children().Add().Shape();
  EXPECT_EQ(Child.ClassName(), "TKivShape");
  EXPECT_TRUE(Child.Transparent());
  EXPECT_TRUE(Child.DefaultTransparent());
  EXPECT_EQ(Child.ParentChart(), &Panel);
  Panel.Invalidations = 0;
  Shape.Children().Delete(0);
  EXPECT_EQ(Panel.Invalidations, 1);
  EXPECT_THROW(Shape.Children().Get(0), ERangeError);
}

// Setting the parent chart on a shape passes it down to every level of its children, and a
// grandchild's change then invalidates that panel.
TEST_F(ShapeDrawTest, ChildrenFollowTheirParentOntoAnotherPanel) {
  TKivShape Loose;
  TKivCustomShape& Child = Loose.Children().Add().Shape();
  TKivCustomShape& Grandchild = Child.Children().Add().Shape();
  EXPECT_EQ(Grandchild.ParentChart(), nullptr);
  Loose.SetParentChart(&Panel);
  EXPECT_EQ(Child.ParentChart(), &Panel);
  EXPECT_EQ(Grandchild.ParentChart(), &Panel);
  Panel.Invalidations = 0;
  Grandchild.SetColor(clRed);
  EXPECT_EQ(Panel.Invalidations, 1);
}

// A shape with no parent panel draws nothing when Draw() is called without arguments.
TEST_F(ShapeDrawTest, ShapeWithoutPanelDrawsNothing) {
  TKivShape Loose;
  Loose.SetShapeBounds(RectF(0, 0, 50, 50));
  Loose.SetColor(clRed);
  const QImage Result = Render([&](TDrawingPanel&) { Loose.Draw(); });
  EXPECT_EQ(CountPixels(Result, clRed), 0);
}

}  // namespace
}  // namespace kiv::test
