// What a drawn connection puts on the canvas, and where it is hit.
#include <QImage>
#include <algorithm>
#include <cmath>

#include "ConnectionFixture.h"

namespace kiv::test {
namespace {

using ConnectionDraw = ConnectionFixture;

// The moves and lines drawn with a red pen.
std::vector<std::string> RedLines(const TTreeRecordingCanvas& Canvas) {
  // Only MoveTo and LineTo calls with a pen of exactly 0xFFFF0000 are kept, so box outlines in
  // other colours and arrowheads drawn as polygons are left out.
  std::vector<std::string> Lines;
  for (const TRecordedCall& Call : Canvas.Calls)
    if (Call.PenColor == 0xFFFF0000 && (Call.Name == "MoveTo" || Call.Name == "LineTo"))
      Lines.push_back(Call.ToString());
  return Lines;
}

// Returns the Nth match, counting from zero. Nth is decremented only when the name matches, so
// with Nth = 1 the first match is skipped. The pointer refers into Canvas.Calls, and the result is
// null when there are fewer matches.
const TRecordedCall* Find(const TTreeRecordingCanvas& Canvas, const std::string& Name, int Nth = 0) {
  for (const TRecordedCall& Call : Canvas.Calls)
    if (Call.Name == Name && Nth-- == 0) return &Call;
  return nullptr;
}

// From the numbers, a default box is 40 wide and 20 high. The line runs from the start's right
// middle (40, 10) to the target's left middle (100, 10).
TEST_F(ConnectionDraw, LineRunsThroughItsPointsWithItsOwnPen) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  C->Border().SetColor(0xFFFF0000);
  C->ArrowTo().SetStyle(casNone);
  auto& Canvas = Paint();
  EXPECT_EQ(RedLines(Canvas), (std::vector<std::string>{"MoveTo(40,10)", "LineTo(100,10)"}));
}

TEST_F(ConnectionDraw, SidesTurnOnceBetweenTwoPoints) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 100);
  TTreeConnection* C = Line(From, To, csSides);
  C->Border().SetColor(0xFFFF0000);
  // From the bottom-right corner down, then right to the target's corner.
  EXPECT_EQ(RedLines(Paint()),
            (std::vector<std::string>{"MoveTo(40,20)", "LineTo(40,100)", "LineTo(100,100)"}));
}

struct TArrowCase {
  TRect To;
  TPointArray Head;  // corner, corner, tip
};

// Each head's tip is at the target's near middle, and its base corners sit 4 back and 2 to each
// side. To the right this is x 96 and y 8 and 12; going down it is y 96 and x 18 and 22.
TEST_F(ConnectionDraw, EndArrowPointsAlongTheLastLeg) {
  const TArrowCase Cases[] = {
      {{100, 0, 140, 20}, {{96, 8}, {96, 12}, {100, 10}}},   // right: unrotated
      {{0, 100, 40, 120}, {{18, 96}, {22, 96}, {20, 100}}},  // down
  };
  for (const TArrowCase& Case : Cases) {
    TTreeNodeShape* From = Box(0, 0);
    TTreeNodeShape* To = Box(Case.To.Left, Case.To.Top);
    TTreeConnection* C = Line(From, To);
    auto& Canvas = Paint();
    const TRecordedCall* Head = Find(Canvas, "Polygon");
    ASSERT_NE(Head, nullptr);
    ASSERT_EQ(Head->Points.size(), 3u);
    for (int I = 0; I < 3; ++I) {
      EXPECT_NEAR(Head->Points[I].X, Case.Head[I].X, 1e-3);
      EXPECT_NEAR(Head->Points[I].Y, Case.Head[I].Y, 1e-3);
    }
    // The next case looks for the first Polygon, so this target and the connection drawn to it
    // must be gone before the next paint.
    delete C->ToShape();
  }
}

// With size 8, the start arrow's tip is the connection's first point (40, 10), and both base
// corners are at x 48, so the head points back left toward the start shape.
TEST_F(ConnectionDraw, StartArrowOfALegGoingRightPointsLeft) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  C->ArrowFrom().SetStyle(casLines);
  C->ArrowFrom().SetSize(8);
  C->ArrowTo().SetStyle(casNone);
  auto& Canvas = Paint();
  const TRecordedCall* Head = Find(Canvas, "Polyline");
  ASSERT_NE(Head, nullptr);
  EXPECT_EQ(Head->Points[1], (TPointF{40, 10}));  // the tip, between the base corners
  EXPECT_NEAR(Head->Points[0].X, 48, 1e-3);
  EXPECT_NEAR(Head->Points[2].X, 48, 1e-3);
}

// A size-6 box arrow is centred on the tip (100, 10), giving 97..103 by 7..13. The circle uses the
// same bounds, and the diamond's corners are the midpoints of that square's sides.
TEST_F(ConnectionDraw, BoxArrowsAreSquaresCirclesAndDiamonds) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  C->ArrowTo().SetSize(6);
  C->ArrowTo().SetStyle(casSquare);
  // Among the boxes' own rectangles, wherever the arrow comes in the drawing.
  const std::vector<std::string> Rectangles = Paint().Log({"RectangleWithZ"});
  EXPECT_NE(std::find(Rectangles.begin(), Rectangles.end(), "RectangleWithZ(97,7,103,13,0)"),
            Rectangles.end());
  C->ArrowTo().SetStyle(casCircle);
  EXPECT_EQ(Find(Paint(), "EllipseWithZ")->ToString(), "EllipseWithZ(97,7,103,13,0)");
  C->ArrowTo().SetStyle(casDiamond);
  EXPECT_EQ(Find(Paint(), "PlaneWithZ")->ToString(), "PlaneWithZ(0,[(97,10) (100,7) (103,10) (100,13)])");
}

struct TTextCase {
  TRect To;
  double Angle;
};

// The label angle follows the last leg. Straight down gives -90, and down-left gives 45 rather
// than -135, so the text is never upside down.
TEST_F(ConnectionDraw, TextFollowsTheLastLegAndNeverReadsUpsideDown) {
  const TTextCase Cases[] = {
      {{0, 100, 40, 120}, -90},     // straight down
      {{-100, 100, -60, 200}, 45},  // down and left at 45 degrees
  };
  for (const TTextCase& Case : Cases) {
    TTreeNodeShape* From = Box(0, 0, 40, 40);
    TTreeConnection* C = Line(From, Box(Case.To.Left, Case.To.Top, Case.To.Width(), Case.To.Height()));
    C->SetSimpleText("label");
    auto& Canvas = Paint();
    const TRecordedCall* Text = nullptr;
    for (const TRecordedCall& Call : Canvas.Calls)
      if (Call.Name == "RotateLabel" && Call.Text == "label") Text = &Call;
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->Args[2], Case.Angle);
    // Anchored half-way along the leg.
    EXPECT_EQ(Text->Args[0], std::round((At(C, 0).X + At(C, 1).X) / 2));
    delete C->ToShape();
    // Both boxes are deleted so the next case's search for the "label" call sees only its own
    // connection.
    delete From;
  }
}

// The boxes start at 1000, beyond the painted area. Nothing at all is drawn with the red pen, yet
// the bounds still span from the start's exit (1040, 1010) to the target's entry (1200, 1010).
TEST_F(ConnectionDraw, ConnectionOutsideTheVisibleAreaDrawsNoLine) {
  TTreeNodeShape* From = Box(1000, 1000);
  TTreeNodeShape* To = Box(1200, 1000);
  TTreeConnection* C = Line(From, To);
  C->Border().SetColor(0xFFFF0000);
  auto& Canvas = Paint();
  EXPECT_TRUE(std::none_of(Canvas.Calls.begin(), Canvas.Calls.end(),
                           [](const TRecordedCall& Call) { return Call.PenColor == 0xFFFF0000; }));
  EXPECT_EQ(C->GetBounds(), RectF(1040, 1010, 1200, 1010));  // still calculated
}

struct THitCase {
  int X, Y, Segment;
};

// The inserted turn at (60, 60) splits the path into two segments. On the vertical leg at x 40, a
// click 3 away still hits and one 4 away misses; the same holds below the horizontal leg at y 60.
TEST_F(ConnectionDraw, SidesLegsAreHitWithinThreeUnits) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 100);
  TTreeConnection* C = Line(From, To, csSides);
  C->Points().Insert(1, 60, 60);  // a turn in the middle: two segments
  Paint();
  const THitCase Cases[] = {
      {40, 50, 0},                  // on the first vertical leg
      {43, 50, 0},                  // 3 beside it
      {44, 50, -1},                 // 4 beside it
      {50, 63, 0},                  // 3 below the horizontal leg
      {50, 64, -1},   {60, 80, 1},  // the second segment
      {150, 150, -1},
  };
  for (const THitCase& Case : Cases)
    EXPECT_EQ(C->ClickedSegment(Case.X, Case.Y), Case.Segment) << Case.X << "," << Case.Y;
  EXPECT_TRUE(C->Clicked(40, 50));
  EXPECT_EQ(Tree.Connections().Clicked(40, 50), C);
  // Hiding the collection makes its hit test return null, even though C itself was hit at the same
  // point.
  Tree.Connections().SetVisible(false);
  EXPECT_EQ(Tree.Connections().Clicked(40, 50), nullptr);
}

TEST_F(ConnectionDraw, HandleUnderAPoint) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  Paint();
  // The handles are checked around the end points (40, 10) and (100, 10). (102, 12) and (37, 7)
  // fall on point 1 and point 0, while (60, 10), in the middle of the line, falls on no handle.
  EXPECT_EQ(C->Points().Clicked(102, 12), 1);
  EXPECT_EQ(C->Points().Clicked(37, 7), 0);
  EXPECT_EQ(C->Points().Clicked(60, 10), -1);
}

// Designing mode together with selecting the connection makes its point handles paint. The last
// four rectangle fills are the four points' handles: blue for the two unchanged ends, green for
// cpsFromRel and red for cpsToPercent.
TEST_F(ConnectionDraw, HandlesAreColouredByTheirRule) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  C->Points().Insert(1, 50, 50);
  C->Points().Insert(2, 70, 50);
  C->Points().ChangeXStyle(1, cpsFromRel);
  C->Points().ChangeXStyle(2, cpsToPercent);
  Tree.SetDesigning(true);
  Tree.Connections().SetSelected(C);
  auto& Canvas = Paint();
  ASSERT_GE(Canvas.RectangleFills.size(), 4u);
  const std::vector<TAlphaColor> Last(Canvas.RectangleFills.end() - 4, Canvas.RectangleFills.end());
  EXPECT_EQ(Last, (std::vector<TAlphaColor>{0xFF0000FF, 0xFF008000, 0xFFFF0000, 0xFF0000FF}));
}

// A connection from a shape to itself paints without error, and deleting the shape through the
// tree removes the connection with it.
TEST_F(ConnectionDraw, ConnectionOfAShapeToItselfDrawsAndGoes) {
  TTreeNodeShape* A = Box(10, 10);
  TTreeConnection* C = Line(A, A);
  Paint();
  EXPECT_EQ(C->ClickedSegment(500, 500), -1);
  Tree.DeleteShape(A);
  EXPECT_EQ(Tree.Connections().Count(), 0);
}

// Pixel check with the Qt canvas: the curve bends through its control
// points and is hit where it is drawn.
TEST_F(ConnectionDraw, CurveBendsThroughItsControlPoints) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(200, 200);
  TTreeConnection* C = Line(From, To, csCurve);
  C->Border().SetStyle(psSolid);
  C->Border().SetWidth(3);
  C->Border().SetColor(0xFFFF0000);
  C->ArrowTo().SetStyle(casNone);
  // The inner points follow the ends: a second pass settles them.
  Tree.KivCreateBitmap(0, RectF(0, 0, 300, 300));
  const QImage Image = Tree.KivCreateBitmap(0, RectF(0, 0, 300, 300));
  // From the start's bottom middle to the target's left middle, both
  // controls at (20, 210): at t = 0.5 the curve passes (42.5, 186.25), far
  // from the chord's middle (110, 115).
  EXPECT_EQ(At(C, 0), (TPointF{20, 20}));
  EXPECT_EQ(At(C, 1), (TPointF{20, 210}));
  EXPECT_EQ(At(C, 3), (TPointF{200, 210}));
  // The 3-pixel pen is sampled with loose bounds on each channel, so blending at the edges of the
  // stroke still counts as red.
  auto Red = [&Image](int X, int Y) {
    const QRgb P = Image.pixel(X, Y);
    return qRed(P) > 200 && qGreen(P) < 80 && qBlue(P) < 80;
  };
  EXPECT_TRUE(Red(42, 186));
  EXPECT_FALSE(Red(110, 115));
  // The hit test follows the drawn curve: a point next to the red pixels hits, while the chord's
  // middle, which the curve never passes, misses.
  EXPECT_NE(C->ClickedSegment(43, 186), -1);
  EXPECT_EQ(C->ClickedSegment(110, 115), -1);
}

}  // namespace
}  // namespace kiv::test
