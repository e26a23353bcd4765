// Placement rules of connection points, editing and the stored point list.
#include "ConnectionFixture.h"
#include "kiv/component/StoredForm.h"
#include "kiv/platform/KivExceptions.h"

namespace kiv::test {
namespace {

using ConnectionPoints = ConnectionFixture;

// One case: the target box's rectangle and the expected start and end of the default line from a
// 40 by 20 box at the origin.
struct TLineCase {
  TRect To;
  TPointF Start, End;
};

// From the box (0,0)-(40,20): beside it, the line runs from the middle of the right side (40,10)
// to the middle of the target's left side (100,10). Below it, from bottom middle (20,20) to top
// middle (20,100). Diagonally, between the facing corners (40,20) and (100,100).
TEST_F(ConnectionPoints, DefaultLineMeetsFacingSidesEdgesOrCorners) {
  const TLineCase Cases[] = {
      {{100, 0, 140, 20}, {40, 10}, {100, 10}},      // side by side
      {{0, 100, 40, 120}, {20, 20}, {20, 100}},      // directly below
      {{100, 100, 140, 120}, {40, 20}, {100, 100}},  // diagonally
  };
  for (const TLineCase& Case : Cases) {
    TTreeNodeShape* A = Box(0, 0);
    // Width and Height of the TRect give 40 and 20, so every target has the same size as A.
    TTreeNodeShape* B = Box(Case.To.Left, Case.To.Top, Case.To.Width(), Case.To.Height());
    TTreeConnection* C = Line(A, B);
    Calculate(C);
    EXPECT_EQ(At(C, 0), Case.Start);
    EXPECT_EQ(At(C, 1), Case.End);
  }
}

// With borders visible, the end lands half a unit outside the target's left edge at 100, at 99.5.
TEST_F(ConnectionPoints, VisibleBordersWidenTheShapesByHalfTheirWidth) {
  TTreeNodeShape* From = Box(0, 0, 40, 20, true);
  TTreeNodeShape* To = Box(100, 0, 40, 20, true);
  TTreeConnection* C = Line(From, To);
  Calculate(C);
  EXPECT_EQ(At(C, 1), (TPointF{99.5f, 10}));
}

// csLine builds two points, the first with X attached to the source and the last with Y attached
// to the target. csCurve builds four points, whose inner ones take X from the previous point and Y
// from the next.
TEST_F(ConnectionPoints, StyleChangesSetTheDefaultPoints) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 50);
  TTreeConnection* C = Line(From, To);
  ASSERT_EQ(C->Points().Count(), 2);
  EXPECT_EQ(C->Points()[0].XStyle, cpsAutoFrom);
  EXPECT_EQ(C->Points()[1].YStyle, cpsAutoTo);
  C->SetStyle(csCurve);
  ASSERT_EQ(C->Points().Count(), 4);
  EXPECT_EQ(C->Points()[1].XStyle, cpsPrevious);
  EXPECT_EQ(C->Points()[2].YStyle, cpsNext);
  // The inner curve points sit at the start's X and the end's Y.
  Calculate(C);
  EXPECT_EQ(At(C, 1), (TPointF{At(C, 0).X, At(C, 3).Y}));
  EXPECT_EQ(At(C, 2), At(C, 1));
  // Going back to csAuto drops every stored point.
  C->SetStyle(csAuto);
  EXPECT_EQ(C->Points().Count(), 0);
}

// Adding a point to a csAuto connection turns it into csLine and stores a fixed point at index 0.
// With fewer than two points, drawing replaces them with the default two-point route.
TEST_F(ConnectionPoints, AddingToAnAutomaticConnectionMakesItALine) {
  TTreeConnection* C = Box(0, 0)->AddConnection(Box(100, 0));
  EXPECT_EQ(C->Points().Add(10, 20), 0);
  EXPECT_EQ(C->Style(), csLine);
  ASSERT_EQ(C->Points().Count(), 1);
  EXPECT_EQ(C->Points()[0].XStyle, cpsFixed);
  Paint();  // fewer than two points: the default route replaces them
  EXPECT_EQ(C->Points().Count(), 2);
  EXPECT_EQ(C->Points()[1].XStyle, cpsAutoTo);
}

// Moving a point of a route whose points are all fixed first freezes them relative to the shapes.
// Against A at (10,10), (30,40) becomes (20,30); against B at (200,100), (198,110) becomes
// (-2,10). The middle X then shows the same freezing against A: (30-10)+5 = 25, drawn at 10+25 =
// 35.
TEST_F(ConnectionPoints, FreezingKeepsTheDrawnRouteRelativeToTheShapes) {
  TTreeNodeShape* A = Box(10, 10);
  TTreeNodeShape* B = Box(200, 100);
  TTreeConnection* C = A->AddConnection(B);
  C->Points().SetCount(3);
  C->Points()[0] = {cpsFixed, cpsFixed, 0, 0, 30, 40};
  C->Points()[1] = {cpsFixed, cpsFixed, 0, 0, 30, 110};
  C->Points()[2] = {cpsFixed, cpsFixed, 0, 0, 198, 110};
  C->Points().Move(1, 5, 0);
  // The connection was csAuto, and moving a point makes it a csLine.
  EXPECT_EQ(C->Style(), csLine);
  const TConnectionPoint& P0 = C->Points()[0];
  EXPECT_EQ(P0.XStyle, cpsFromRel);
  EXPECT_EQ(P0.XValue, 20);
  EXPECT_EQ(P0.YValue, 30);
  EXPECT_EQ(C->Points()[1].XValue, 25);  // moved by 5 after freezing
  const TConnectionPoint& Last = C->Points()[2];
  EXPECT_EQ(Last.XStyle, cpsToRel);
  EXPECT_EQ(Last.XValue, -2);
  EXPECT_EQ(Last.YValue, 10);
  Calculate(C);
  EXPECT_EQ(At(C, 1), (TPointF{35, 110}));
}

// Moving the automatic end (100,10) by (7,-3) makes both its rules relative to the target. Its
// offsets from B's corner (100,0) are (7,7), so it is drawn at (107,7) and follows B to X 157.
TEST_F(ConnectionPoints, MovingAnAttachedPointMakesItRelative) {
  TTreeNodeShape* B = Box(100, 0);
  TTreeConnection* C = Line(Box(0, 0), B);
  Calculate(C);
  C->Points().Move(1, 7, -3);
  EXPECT_EQ(C->Points()[1].XStyle, cpsToRel);
  EXPECT_EQ(C->Points()[1].YStyle, cpsToRel);
  Calculate(C);
  EXPECT_EQ(At(C, 1), (TPointF{107, 7}));
  B->SetX0(150);  // follows its shape
  Calculate(C);
  EXPECT_EQ(At(C, 1).X, 157);
}

struct TStyleCase {
  TConnectionPointStyle Style;
  float Value;
};

// Each ChangeXStyle converts the stored value so the recalculated X stays 120. Each conversion
// starts from the previous case's rule, not from fixed.
TEST_F(ConnectionPoints, ChangingARuleKeepsThePointWhereItIs) {
  TTreeNodeShape* A = Box(0, 0, 40, 20);
  TTreeNodeShape* B = Box(100, 50, 50, 20);
  TTreeConnection* C = Line(A, B);
  C->Points().Insert(1, 120, 35);  // fixed, between the two ends
  const TStyleCase Cases[] = {
      {cpsFromPercent, 300},  // (120 - 0) * 100 / 40
      {cpsToPercent, 40},     // (120 - 100) * 100 / 50
      {cpsFromRel, 120},     {cpsToRel, 20}, {cpsFixed, 120},
  };
  for (const TStyleCase& Case : Cases) {
    C->Points().ChangeXStyle(1, Case.Style);
    EXPECT_EQ(C->Points()[1].XValue, Case.Value) << int(Case.Style);
    C->Points().CalculatePosition(1);
    EXPECT_EQ(C->Points()[1].X, 120) << int(Case.Style);
  }
  // Against B's top at 50, Y 35 becomes the offset -15.
  C->Points().ChangeYStyle(1, cpsToRel);
  EXPECT_EQ(C->Points()[1].YValue, -15);
  // An automatic rule carries no value, so the value is reset to 0.
  C->Points().ChangeXStyle(1, cpsAutoTo);
  EXPECT_EQ(C->Points()[1].XValue, 0);
}

// A zero-width source makes a percentage impossible, so ChangeXStyle throws EKivError instead of
// dividing by zero.
TEST_F(ConnectionPoints, PercentOfAShapeWithoutWidthIsRefused) {
  TTreeNodeShape* A = Box(0, 0, 0, 20);
  TTreeConnection* C = Line(A, Box(100, 0));
  EXPECT_THROW(C->Points().ChangeXStyle(0, cpsFromPercent), EKivError);
}

// A last point with a rule tied to the source is still placed against the target, at the middle of
// B's left side (100,10).
TEST_F(ConnectionPoints, LastPointAttachedToTheStartIsPlacedAsIfToTheTarget) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  C->Points()[1].XStyle = cpsAutoFrom;
  Calculate(C);
  EXPECT_EQ(At(C, 1), (TPointF{100, 10}));
}

// After Insert(1) the list is start, fixed (50,60), auto end. AddFromPrevious appends a point 5
// right and 5 below the end, and Insert(9) appends a fifth point. Delete(1) shifts the auto end
// back to index 1. The TPointF overload of Add stores 2.5 and 3.5 as 2 and 4, the even neighbours.
TEST_F(ConnectionPoints, InsertAddFromPreviousAndDelete) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To);
  C->Points().Insert(1, 50, 60);
  C->Points().AddFromPrevious(5, 5);
  C->Points().Insert(9, 1, 1);  // beyond the end: appended, nothing moves
  ASSERT_EQ(C->Points().Count(), 5);
  EXPECT_EQ(C->Points()[1].XValue, 50);
  EXPECT_EQ(C->Points()[2].XStyle, cpsAutoTo);
  EXPECT_EQ(C->Points()[3].XStyle, cpsPrevious);
  Calculate(C);
  EXPECT_EQ(At(C, 3), (TPointF{At(C, 2).X + 5, At(C, 2).Y + 5}));
  C->Points().Delete(1);
  EXPECT_EQ(C->Points()[1].XStyle, cpsAutoTo);
  EXPECT_EQ(C->Points().Add(TPointF{2.5f, 3.5f}), 4);
  EXPECT_EQ(At(C, 4), (TPointF{2, 4}));
}

// This returns the text from "Points = " up to the end of that line, or all the rest if no newline
// follows; it returns an empty string when no such line is written.
std::string PointsLine(const std::string& Text) {
  const auto At = Text.find("Points = ");
  if (At == std::string::npos) return "";
  return Text.substr(At, Text.find('\n', At) - At);
}

// A csLine route that is still the default is not written, but csSides points are written. Adding
// a third point makes the route no longer the default, so all three points are written.
TEST_F(ConnectionPoints, StoredFormCarriesThePointsUnlessTheRouteIsTheDefault) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeConnection* C = Line(A, Box(100, 0));
  EXPECT_EQ(PointsLine(WritePersistentToString(*C)), "");  // the default line
  C->SetStyle(csSides);
  EXPECT_EQ(PointsLine(WritePersistentToString(*C)), "Points = (0 0 0 0 0 0 1 1 0 0 0 0)");
  C->SetStyle(csLine);
  C->Points().Add(cpsFromRel, 12, cpsToPercent, 50);
  Calculate(C);
  EXPECT_EQ(PointsLine(WritePersistentToString(*C)),
            "Points = (0 0 0 0 40 10 1 1 0 0 100 10 4 3 12 50 12 10)");
  // A csAuto connection has no points, so nothing is written.
  EXPECT_EQ(PointsLine(WritePersistentToString(*A->AddConnection(Box(0, 100)))), "");  // csAuto
}

TEST_F(ConnectionPoints, StoredPointsReadBack) {
  TTreeNodeShape* A = Box(0, 0);
  TTreeNodeShape* B = Box(100, 0);
  TTreeConnection* C = Line(A, B, csCurve);
  C->Points()[1].XValue = 7.6f;  // written rounded
  const std::string Text = WritePersistentToString(*C);
  TTreeConnection* Copy = Line(A, Box(0, 100));
  ReadPersistentFromString(*Copy, Text);
  EXPECT_EQ(Copy->Style(), csCurve);
  ASSERT_EQ(Copy->Points().Count(), 4);
  EXPECT_EQ(Copy->Points()[1].XStyle, cpsPrevious);
  EXPECT_EQ(Copy->Points()[1].XValue, 8);
  EXPECT_EQ(Copy->Points()[2].YStyle, cpsNext);
  EXPECT_EQ(Copy->ToShape(), B);
}

// A list of five numbers, a list with a quoted item, the text "(9 0 0 0 0 0)" and a plain number
// must each throw EKivError. The csSides point list must stay as it was, two points with the
// start's X automatic.
TEST_F(ConnectionPoints, MalformedStoredPointsAreRejected) {
  TTreeNodeShape* From = Box(0, 0);
  TTreeNodeShape* To = Box(100, 0);
  TTreeConnection* C = Line(From, To, csSides);
  for (const char* Bad :
       {"Points = (0 0 0 0 0)", "Points = (9 0 0 0 0 0)", "Points = ('a' 0 0 0 0 0)", "Points = 5"})
    EXPECT_THROW(ReadPersistentFromString(*C, Bad), EKivError) << Bad;
  EXPECT_EQ(C->Points().Count(), 2);
  EXPECT_EQ(C->Points()[0].XStyle, cpsAutoFrom);
}

}  // namespace
}  // namespace kiv::test
