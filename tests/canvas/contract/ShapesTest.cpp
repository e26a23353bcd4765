/*
 * Checks, through the recording canvas's call log, how the base canvas breaks shapes into
 * primitives: Frame3D rings, conversion of Arc angles, per-corner RoundRect outlines and shadow
 * shapes. Each test builds a fresh canvas, calls the shape method, and compares the logged calls,
 * points or pen state.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivShadow.h"

namespace kiv {
namespace {

using Strings = std::vector<std::string>;

// A width of 2 draws two one-pixel rings and shrinks R by 2 on every side, from (0,0,10,8) to
// (2,2,8,6). The outer ring runs from (0,7) up the left side and along the top in Top, then down
// the right side to (9,7) and back to (0,7) in Bottom. The inner ring repeats this, inset by 1.
TEST(Frame3D, DrawsEachRingInTwoColoursAndShrinks) {
  test::TRecordingCanvas C;
  C.Pen().SetWidth(4);
  C.Pen().SetStyle(psDash);
  C.Pen().Fill().Gradient().SetVisible(true);
  TRectF R = RectF(0, 0, 10, 8);
  const TAlphaColor Top = 0xFFFFFFFF, Bottom = 0xFF808080;
  C.Frame3D(R, Top, Bottom, 2);

  EXPECT_EQ(R, RectF(2, 2, 8, 6));
  EXPECT_EQ(C.Pen().Width(), 1);
  EXPECT_EQ(C.Pen().Style(), psSolid);
  EXPECT_FALSE(C.Pen().IsGradientVisible());
  std::vector<std::pair<std::string, TAlphaColor>> Lines;
  for (const auto& Call : C.Calls)
    if (Call.Name != "ApplyPen") Lines.emplace_back(Call.ToString(), Call.PenColor);
  const decltype(Lines) Expected{{"MoveTo(0,7)", Top},    {"LineTo(0,0)", Top},    {"LineTo(9,0)", Top},
                                 {"LineTo(9,7)", Bottom}, {"LineTo(0,7)", Bottom}, {"MoveTo(1,6)", Top},
                                 {"LineTo(1,1)", Top},    {"LineTo(8,1)", Top},    {"LineTo(8,6)", Bottom},
                                 {"LineTo(1,6)", Bottom}};
  EXPECT_EQ(Lines, Expected);
}

// A zero width leaves the rectangle as it was and strokes nothing.
TEST(Frame3D, WidthZeroDrawsNothing) {
  test::TRecordingCanvas C;
  TRectF R = RectF(0, 0, 10, 8);
  C.Frame3D(R, 0xFFFFFFFF, 0xFF000000, 0);
  EXPECT_EQ(R, RectF(0, 0, 10, 8));
  EXPECT_TRUE(C.Log({"MoveTo", "LineTo"}).empty());
}

struct ArcCase {
  double Start, End;
  std::string Expected;
};

class ArcAngles : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcAngles, BecomeEndPoints) {
  test::TRecordingCanvas C;
  // The angle overload turns degrees into the eight-integer Arc on the ellipse inscribed in
  // (0,0,100,50), with centre (50,25) and radii 50 and 25. 0 degrees maps to (100,25), and 90 maps
  // to (50,0) because y grows downward. 45 gives 50+35.36 and 25-17.68, truncated to (85,7).
  // Swapping 0 and 90 yields the same call.
  C.Arc(0, 0, 100, 50, GetParam().Start, GetParam().End);
  EXPECT_EQ(C.Log(), Strings{GetParam().Expected});
}

INSTANTIATE_TEST_SUITE_P(Table, ArcAngles,
                         ::testing::Values(ArcCase{0, 90, "Arc(0,0,100,50,100,25,50,0)"},
                                           ArcCase{90, 0, "Arc(0,0,100,50,100,25,50,0)"},
                                           ArcCase{180, 270, "Arc(0,0,100,50,0,25,50,50)"},
                                           ArcCase{45, 45, "Arc(0,0,100,50,85,7,85,7)"}));

class RoundRectCorners : public ::testing::Test {
 protected:
  void ExpectNear(const TPointF& A, const TPointF& B) {
    EXPECT_NEAR(A.X, B.X, 1e-3);
    EXPECT_NEAR(A.Y, B.Y, 1e-3);
  }
  test::TRecordingCanvas C;
  TKivCorners Corners;
};

TEST_F(RoundRectCorners, EachCornerHasItsOwnStyle) {
  // RightTop and LeftTop keep their default style, which the assertions show to be round quarters.
  // With a 20 by 20 corner box the radius is 10.
  Corners.RightBottom().SetStyle(cosBevel);
  Corners.LeftBottom().SetStyle(cosNone);
  C.Brush().SetStyle(TBrushKind::Solid);
  C.RoundRect(RectF(0, 0, 100, 50), 21, 20, Corners);  // 21 truncates to 20
  ASSERT_EQ(C.Log({"Polygon", "Polyline"}).size(), 1u);
  const TPointArray& P = C.Calls.back().Points;
  // Each rounded quarter gives nine points, the bevel gives two and the square corner one, all in
  // a single Polygon because the brush is solid.
  ASSERT_EQ(P.size(), 9u + 2 + 1 + 9);
  ExpectNear(P[0], {90, 0});  // top-right quarter from the top edge...
  // The middle point of the quarter lies at 45 degrees from its centre (90,10).
  ExpectNear(P[4], {90 + 10 * 0.70710678f, 10 - 10 * 0.70710678f});
  ExpectNear(P[8], {100, 10});  // ...to the right edge
  ExpectNear(P[9], {100, 40});  // bevel
  ExpectNear(P[10], {90, 50});
  ExpectNear(P[11], {0, 50});  // square
  ExpectNear(P[12], {0, 10});  // top-left quarter
  ExpectNear(P[20], {10, 0});
  EXPECT_EQ(C.Calls.back().Name, "Polygon");
}

TEST_F(RoundRectCorners, ACornerBoxLargerThanTheRectangleIsReduced) {
  for (auto* Corner :
       {&Corners.LeftTop(), &Corners.RightTop(), &Corners.LeftBottom(), &Corners.RightBottom()})
    Corner->SetStyle(cosBevel);
  // Corner sizes of 300 and 301 are cut down to the rectangle, so each bevel spans half the width
  // and half the height, from (50,0) to (100,25). Adjacent bevels share an end point, which
  // therefore appears twice.
  C.RoundRect(RectF(0, 0, 100, 50), 300, 301, Corners);
  EXPECT_EQ(C.Calls.back().Points,
            (TPointArray{{50, 0}, {100, 25}, {100, 25}, {50, 50}, {50, 50}, {0, 25}, {0, 25}, {50, 0}}));
}

TEST_F(RoundRectCorners, WithoutFillOnlyTheOutlineIsStroked) {
  C.Brush().SetStyle(TBrushKind::None);
  C.RoundRect(RectF(0, 0, 40, 40), 10, 10, Corners);
  ASSERT_EQ(C.Calls.back().Name, "Polyline");
  // With no brush the outline is a Polyline, closed by repeating its first point.
  EXPECT_EQ(C.Calls.back().Points.front(), C.Calls.back().Points.back());
  C.Calls.clear();
  // A clear pen with no brush leaves nothing to draw, so neither primitive is called.
  C.Pen().SetStyle(psClear);
  C.RoundRect(RectF(0, 0, 40, 40), 10, 10, Corners);
  EXPECT_TRUE(C.Log({"Polygon", "Polyline"}).empty());
}

TEST(ShadowShape, FillsTheShapeInTheShadowColourAndRestoresThePen) {
  test::TRecordingCanvas C;
  C.Pen().SetColor(0xFF112233);
  C.Pen().SetStyle(psDot);
  TKivShadow Shadow;
  Shadow.SetColor(0xFF404040);
  const TRectF R = RectF(0, 0, 20, 10);
  // The arguments select the shape. A zero seventh argument draws a Rectangle, and 4 gives a
  // RoundRect with 4 by 4 corners. The true flag gives an Ellipse over 0 to 360 degrees and a
  // Donut over 0 to 90. A non-empty point list gives a Polygon.
  C.DrawShadowShape(Shadow, R, 0, 360, 0, {}, 0, false);
  C.DrawShadowShape(Shadow, R, 0, 360, 0, {}, 4, false);
  C.DrawShadowShape(Shadow, R, 0, 360, 0, {}, 0, true);
  C.DrawShadowShape(Shadow, R, 0, 90, 0, {}, 0, true);
  C.DrawShadowShape(Shadow, R, 0, 360, 0, {{1, 1}, {5, 1}, {3, 4}}, 0, false);
  EXPECT_EQ(C.Log({"Rectangle", "RoundRect", "Ellipse", "Donut", "Polygon"}),
            (Strings{"Rectangle(0,0,20,10)", "RoundRect(0,0,20,10,4,4)", "Ellipse(0,0,20,10)",
                     "Donut(0,0,20,10,0,90,0)", "Polygon([(1,1) (5,1) (3,4)])"}));
  // The brush keeps the shadow colour, while the pen colour and style set earlier are restored.
  EXPECT_EQ(C.Brush().Color(), 0xFF404040u);
  EXPECT_EQ(C.Pen().Color(), 0xFF112233u);
  EXPECT_EQ(C.Pen().Style(), psDot);
}

}  // namespace
}  // namespace kiv
