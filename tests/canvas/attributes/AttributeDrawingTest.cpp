// The gradient and shadow drawing helpers, observed through a recording canvas.
#include <gtest/gtest.h>

#include "../contract/RecordingCanvas.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/View3DOptions.h"

namespace kiv {
namespace {

using test::TRecordingCanvas;
using TLog = std::vector<std::string>;

// The fill calls the tests compare. Log is given this list, so each expected log names only these
// calls, in the order they were made.
const std::initializer_list<std::string> Fills = {"Rectangle", "RoundRect", "Polygon",     "Ellipse",
                                                  "Donut",     "FillRect",  "GradientFill"};

// A grey shadow with the given offsets.
struct TOffsetShadow : TKivShadow {
  // Only the offsets are set. Colour and transparency keep TKivShadow's defaults, and the tests
  // below that expect a fill rely on that default colour drawing something.
  TOffsetShadow(int Horiz, int Vert) {
    SetHorizSize(Horiz);
    SetVertSize(Vert);
  }
};

// Canvas is the canvas's transparency before drawing, Shadow the shadow's own, and Drawn the value
// recorded on the shadow's Rectangle call. The table fits Drawn = Canvas + Shadow × (100 − Canvas)
// / 100; for example, 50 and 50 give 50 + 25 = 75, and 20 and 100 give 20 + 80 = 100.
struct TBlendCase {
  TKivTransparency Canvas;
  TKivTransparency Shadow;
  TKivTransparency Drawn;
};

class ShadowBlendingTest : public ::testing::TestWithParam<TBlendCase> {};

// After the shadow is drawn, the canvas must be back at its own transparency with nothing left
// saved. A SavedTransparencyCount above zero would mean a save without a matching restore.
TEST_P(ShadowBlendingTest, OwnTransparencyComposesWithTheCanvasAndIsUndoneAfter) {
  TRecordingCanvas Canvas;
  Canvas.SetTransparency(GetParam().Canvas);
  TOffsetShadow Shadow(2, 0);
  Shadow.SetTransparency(GetParam().Shadow);
  Shadow.Draw(Canvas, RectF(0, 0, 10, 10));
  // The first Rectangle call is the shadow's fill. ASSERT_NE stops the test before Fill is
  // dereferenced when no rectangle was drawn.
  const auto Fill = std::find_if(Canvas.Calls.begin(), Canvas.Calls.end(),
                                 [](const auto& C) { return C.Name == "Rectangle"; });
  ASSERT_NE(Fill, Canvas.Calls.end());
  EXPECT_EQ(Fill->Transparency, GetParam().Drawn);
  EXPECT_EQ(Canvas.Transparency(), GetParam().Canvas);
  EXPECT_TRUE(Canvas.SavedTransparencyCount() == 0);
}

// Rows are {canvas, shadow, drawn}. A shadow at 100 over a canvas at 20 comes out fully
// transparent.
INSTANTIATE_TEST_SUITE_P(Table, ShadowBlendingTest,
                         // A shadow without transparency of its own is drawn at the canvas's.
                         ::testing::Values(TBlendCase{0, 50, 50}, TBlendCase{50, 50, 75},
                                           TBlendCase{30, 0, 30}, TBlendCase{0, 0, 0},
                                           TBlendCase{20, 100, 100}));

// Emboss chooses a TKivEmboss instead of a TKivShadow. Expected is the fill log for the rectangle
// (10, 20, 50, 40).
struct TRectCase {
  bool Emboss;
  int Horiz;
  int Vert;
  TLog Expected;
};

class ShadowRectangleTest : public ::testing::TestWithParam<TRectCase> {};

// A shadow adds its offsets and an emboss subtracts them. With offsets 3 and 4, the shadow is (13,
// 24, 53, 44) and the emboss is (7, 16, 47, 36). Zero offsets draw nothing.
TEST_P(ShadowRectangleTest, MovesTheRectangleInTheShadowsDirection) {
  TRecordingCanvas Canvas;
  TKivShadow Shadow;
  TKivEmboss Emboss;
  // Both objects live for the whole test. The static_cast only picks which one is driven through
  // the TKivShadow interface.
  TKivShadow& Used = GetParam().Emboss ? static_cast<TKivShadow&>(Emboss) : Shadow;
  Used.SetColor(0xFF808080);
  Used.SetHorizSize(GetParam().Horiz);
  Used.SetVertSize(GetParam().Vert);
  Used.Draw(Canvas, RectF(10, 20, 50, 40));
  EXPECT_EQ(Canvas.Log(Fills), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ShadowRectangleTest,
                         ::testing::Values(TRectCase{false, 3, 4, {"Rectangle(13,24,53,44)"}},
                                           TRectCase{false, -7, 3, {"Rectangle(3,23,43,43)"}},
                                           TRectCase{true, 3, 4, {"Rectangle(7,16,47,36)"}},
                                           TRectCase{false, 0, 0, {}}));

// Each drawing form is tried with zero offsets or with colour 0. None of them may record any
// canvas call at all.
TEST(ShadowDrawingTest, NothingIsDrawnWithoutOffsetOrColour) {
  TRecordingCanvas Canvas;
  TOffsetShadow(0, 0).Draw(Canvas, RectF(0, 0, 5, 5));
  TOffsetShadow Colourless(2, 2);
  Colourless.SetColor(0);
  Colourless.Draw(Canvas, RectF(0, 0, 5, 5));
  Colourless.DrawEllipse(Canvas, RectF(0, 0, 5, 5));
  Colourless.Draw(Canvas, TPointArray{{0, 0}, {5, 0}, {5, 5}});
  EXPECT_TRUE(Canvas.Calls.empty());
}

// The roundness 6 appears as both corner radii of the moved RoundRect, offset by (1, 2).
TEST(ShadowDrawingTest, RoundedRectangleKeepsItsRoundness) {
  TRecordingCanvas Canvas;
  TOffsetShadow(1, 2).Draw(Canvas, RectF(0, 0, 20, 10), 6);
  EXPECT_EQ(Canvas.Log(Fills), TLog{"RoundRect(1,2,21,12,6,6)"});
}

// The trailing 0 and 90 are the roundness and the angle. A turned shadow is logged as a Polygon
// instead of a Rectangle.
TEST(ShadowDrawingTest, TurnedRectangleBecomesAQuadrilateralAboutItsCentre) {
  TRecordingCanvas Canvas;
  TOffsetShadow(10, 0).Draw(Canvas, RectF(0, 0, 40, 20), 0, 90);
  // Moved to (10, 0, 50, 20), centre (30, 10); a quarter turn counter-clockwise.
  EXPECT_EQ(Canvas.Log(Fills), TLog{"Polygon([(20,30) (20,-10) (40,-10) (40,30)])"});
}

// Unlike the rectangle case, an emboss moves a polygon by +2 and −1 as given. The count 3 takes
// only the first three points, so the logged polygon has three corners.
TEST(ShadowDrawingTest, PolygonMovesByTheOffsetsEvenForAnEmboss) {
  TRecordingCanvas Canvas;
  TKivEmboss Emboss;
  Emboss.SetHorizSize(2);
  Emboss.SetVertSize(-1);
  const TPointArray Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  Emboss.Draw(Canvas, Points, 3);
  EXPECT_EQ(Canvas.Log(Fills), TLog{"Polygon([(2,-1) (12,-1) (12,9)])"});
}

// The extra arguments 40, 0 and 90 turn the ellipse into a Donut, where they are logged in the
// order 0, 90, 40.
TEST(ShadowDrawingTest, EllipseOrSliceMovedByTheOffsets) {
  TRecordingCanvas Canvas;
  TOffsetShadow Shadow(5, 5);
  Shadow.DrawEllipse(Canvas, RectF(0, 0, 20, 20));
  Shadow.DrawEllipse(Canvas, RectF(0, 0, 20, 20), 40, 0, 90);
  EXPECT_EQ(Canvas.Log(Fills), (TLog{"Ellipse(5,5,25,25)", "Donut(5,5,25,25,0,90,40)"}));
}

// Drawing a shadow must leave the canvas pen's colour and style as they were.
TEST(ShadowDrawingTest, CanvasPenIsKept) {
  TRecordingCanvas Canvas;
  Canvas.Pen().SetColor(0xFF112233);
  Canvas.Pen().SetStyle(psDot);
  TOffsetShadow(2, 2).Draw(Canvas, RectF(0, 0, 5, 5));
  EXPECT_EQ(Canvas.Pen().Color(), 0xFF112233u);
  EXPECT_EQ(Canvas.Pen().Style(), psDot);
}

// The gradient is visible, runs left to right and has a green mid colour. That lets a test
// recognise a copy of it on the canvas.
struct GradientDrawingTest : ::testing::Test {
  TRecordingCanvas Canvas;
  TKivGradient Gradient;
  void SetUp() override {
    Gradient.SetVisible(true);
    Gradient.SetDirection(gdLeftRight);
    Gradient.SetMidColor(0xFF00FF00);
  }
};

// The canvas holds a gradient with the same direction and mid colour at a different address, so it
// is a copy and not the fixture's object.
TEST_F(GradientDrawingTest, RectangleIsFilledWithACopyOfTheGradient) {
  Gradient.Draw(Canvas, RectF(0, 0, 30, 20), 0);
  EXPECT_EQ(Canvas.Log(Fills), TLog{"FillRect(0,0,30,20)"});
  EXPECT_EQ(Canvas.Gradient().Direction(), gdLeftRight);
  EXPECT_EQ(Canvas.Gradient().MidColor(), 0xFF00FF00u);
  EXPECT_NE(&Canvas.Gradient(), &Gradient);
}

// Roundness 0 fills a plain FillRect. Roundness 1 already gives a RoundRect with radii 1, 1.
TEST_F(GradientDrawingTest, RoundnessOfOneOrMoreDrawsARoundedRectangle) {
  Gradient.Draw(Canvas, RectF(0, 0, 30, 20), 1);
  EXPECT_EQ(Canvas.Log(Fills), TLog{"RoundRect(0,0,30,20,1,1)"});
}

// The second FillRect is the sub-gradient. Its 40 composes with the canvas's 50 as 50 + 40 × 50 /
// 100 = 70, and the canvas is back at 50 afterwards.
TEST_F(GradientDrawingTest, VisibleSubGradientIsDrawnOverAtItsTransparency) {
  Gradient.SubGradient().SetVisible(true);
  Gradient.SubGradient().SetTransparency(40);
  Canvas.SetTransparency(50);
  Gradient.Draw(Canvas, RectF(0, 0, 30, 20), 0);
  ASSERT_EQ(Canvas.Log(Fills), (TLog{"FillRect(0,0,30,20)", "FillRect(0,0,30,20)"}));
  std::vector<TKivTransparency> Drawn;
  for (const auto& Call : Canvas.Calls)
    if (Call.Name == "FillRect") Drawn.push_back(Call.Transparency);
  EXPECT_EQ(Drawn, (std::vector<TKivTransparency>{50, 70}));
  EXPECT_EQ(Canvas.Transparency(), 50);
}

// A radial sub-gradient is logged as GradientFill rather than as a second FillRect.
TEST_F(GradientDrawingTest, RadialSubGradientIsARadialFill) {
  Gradient.SubGradient().SetVisible(true);
  Gradient.SubGradient().SetDirection(gdRadial);
  Gradient.Draw(Canvas, RectF(0, 0, 30, 20), 0);
  EXPECT_EQ(Canvas.Log(Fills), (TLog{"FillRect(0,0,30,20)", "GradientFill(0,0,30,20)"}));
}

// Calling SubGradient creates the sub-gradient, but it stays hidden. Only the main fill is logged.
TEST_F(GradientDrawingTest, HiddenSubGradientIsNotDrawn) {
  Gradient.SubGradient();
  Gradient.Draw(Canvas, RectF(0, 0, 30, 20), 0);
  EXPECT_EQ(Canvas.Log(Fills).size(), 1u);
}

// Four points are filled as a Polygon. The pen is left at psClear afterwards, so no outline is
// drawn.
TEST_F(GradientDrawingTest, FourPointsAreFilledWithoutOutline) {
  Canvas.Pen().SetStyle(psSolid);
  Gradient.Draw(Canvas, TFourPoints{{{0, 0}, {10, 0}, {10, 5}, {0, 5}}});
  EXPECT_EQ(Canvas.Log(Fills), TLog{"Polygon([(0,0) (10,0) (10,5) (0,5)])"});
  EXPECT_EQ(Canvas.Pen().Style(), psClear);
  EXPECT_EQ(Canvas.Gradient().MidColor(), 0xFF00FF00u);
}

TEST_F(GradientDrawingTest, ThreeDimensionalFormsProjectAtDepthZ) {
  TView3DOptions Options;
  Options.SetZoom(200);
  Canvas.InitWindow(nullptr, &Options, 0, true, RectF(0, 0, 400, 300));
  Canvas.Projection(100, RectF(0, 0, 400, 300), RectF(0, 0, 400, 300));
  // Zoom 200 about the centre (200, 150): (100, 100) maps to (0, 50).
  Gradient.Draw(Canvas, TFourPoints{{{100, 100}, {200, 100}, {200, 150}, {100, 150}}}, 0);
  // With true the points are projected like the four points above. With false they are logged
  // unchanged, as the third expected polygon shows.
  Gradient.Draw(Canvas, TPointArray{{100, 100}, {200, 150}, {100, 150}}, 0, true);
  Gradient.Draw(Canvas, TPointArray{{100, 100}, {200, 150}, {100, 150}}, 0, false);
  EXPECT_EQ(Canvas.Log({"Polygon"}),
            (TLog{"Polygon([(0,50) (200,50) (200,150) (0,150)])", "Polygon([(0,50) (200,150) (0,150)])",
                  "Polygon([(100,100) (200,150) (100,150)])"}));
}

}  // namespace
}  // namespace kiv
