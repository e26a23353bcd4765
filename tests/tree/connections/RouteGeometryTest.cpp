// Legs, hit tolerances, curve sampling, leg and text angles and arrow heads.
#include <gtest/gtest.h>

#include "tree/connection/ArrowHead.h"
#include "tree/connection/ConnectionHitTest.h"
#include "tree/connection/ConnectionRoute.h"

namespace kiv {
namespace {

struct TSegmentCase {
  TPointF A, B;
  float X, Y;
  bool Hit;
};

TEST(SegmentHit, TolerancesOfStraightLegs) {
  const TSegmentCase Cases[] = {
      {{10, 10}, {50, 10}, 30, 13, true},                                       // 3 beside a horizontal leg
      {{10, 10}, {50, 10}, 30, 14, false},                                      // 4 beside it
      {{10, 10}, {50, 10}, 51, 10, false},                                      // beyond its end
      {{10, 10}, {50, 10}, 50, 10, true},                                       // on its end
      {{20, 10}, {20, 60}, 17, 40, true},                                       // 3 beside a vertical leg
      {{20, 10}, {20, 60}, 16, 40, false}, {{20, 60}, {20, 10}, 20, 9, false},  // ends in any order
      {{0, 0}, {40, 40}, 20, 25, true},                                         // 3.5 from a diagonal
      {{0, 0}, {40, 40}, 20, 26, false},                                        // 4.2 from it
      {{0, 0}, {40, 40}, 44, 44, false},                                        // 5.7 past the end
      {{0, 0}, {40, 40}, 0, 0, true},
  };
  for (const TSegmentCase& C : Cases) EXPECT_EQ(SegmentHit(C.A, C.B, C.X, C.Y), C.Hit) << C.X << "," << C.Y;
}

TEST(ConnectionRoute, SidesTurnVerticallyFirstAndInvertedSidesHorizontally) {
  const TPointArray Points{{0, 0}, {100, 50}, {100, 80}};
  EXPECT_EQ(RouteOf(csSides, Points).Vertices, (TPointArray{{0, 0}, {0, 50}, {100, 50}, {100, 80}}));
  EXPECT_EQ(RouteOf(csInvertedSides, Points).Vertices,
            (TPointArray{{0, 0}, {100, 0}, {100, 50}, {100, 50}, {100, 80}}));
  EXPECT_EQ(RouteOf(csLine, Points).Vertices, Points);
}

TEST(ConnectionRoute, HitReportsTheSegmentOfTheLegHit) {
  const TPointArray Points{{0, 0}, {100, 50}, {100, 80}};
  const TConnectionRoute Sides = RouteOf(csSides, Points);
  EXPECT_EQ(RouteHit(Sides, 2, 25), 0);    // vertical leg of segment 0
  EXPECT_EQ(RouteHit(Sides, 60, 53), 0);   // its horizontal leg, 3 below
  EXPECT_EQ(RouteHit(Sides, 60, 54), -1);  // 4 below
  EXPECT_EQ(RouteHit(Sides, 101, 70), 1);
  EXPECT_EQ(RouteHit(RouteOf(csLine, Points), 2, 25), -1);  // the diagonal is far away
}

TEST(CurveHit, SamplesNumberedFromTwo) {
  // A straight "curve" along the X axis from 0 to 100: sample k ends at 10 k.
  const TPointArray Line{{0, 0}, {100 / 3.f, 0}, {200 / 3.f, 0}, {100, 0}};
  EXPECT_EQ(CurveHit(Line, 5, 2), 2);
  EXPECT_EQ(CurveHit(Line, 95, -3), 11);
  EXPECT_EQ(CurveHit(Line, 50, 4), -1);
  // A second piece is tested after the first: points 3..5 (last doubled).
  const TPointArray Two{{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}, {100, 100}};
  EXPECT_NE(CurveHit(Two, 102, 50), -1);
  EXPECT_EQ(CurveHit(Two, 50, 50), -1);
}

TEST(CurveHit, BendsThroughItsControlPoints) {
  // Controls pull the curve up: its middle lies at y = -75, far from the chord.
  const TPointArray Arch{{0, 0}, {0, -100}, {100, -100}, {100, 0}};
  EXPECT_NE(CurveHit(Arch, 50, -75), -1);
  EXPECT_EQ(CurveHit(Arch, 50, 0), -1);
}

struct TAngleCase {
  TTreeConnectionStyle Style;
  TPointF From, To;
  int Start, End;
};

TEST(LegAngles, DownIsZeroRightIsNinety) {
  const TAngleCase Cases[] = {
      {csLine, {0, 0}, {0, 50}, 0, 0},
      {csLine, {0, 0}, {50, 0}, 90, 90},
      {csLine, {0, 0}, {-50, 50}, -45, -45},
      {csSides, {0, 0}, {50, 50}, 0, 90},          // vertical first, horizontal last
      {csInvertedSides, {0, 0}, {50, 50}, 90, 0},  // horizontal first, vertical last
  };
  for (const TAngleCase& C : Cases) {
    EXPECT_EQ(StartLegAngle(C.Style, C.From, C.To), C.Start);
    EXPECT_EQ(EndLegAngle(C.Style, C.From, C.To), C.End);
  }
}

TEST(TextAngle, NeverUpsideDown) {
  EXPECT_EQ(TextAngleFor(0, 0), -90);     // leg straight down
  EXPECT_EQ(TextAngleFor(-45, 0), 45);    // leg down-left at 45 degrees
  EXPECT_EQ(TextAngleFor(90, 0), 0);      // leg to the right
  EXPECT_EQ(TextAngleFor(180, 0), 90);    // leg straight up
  EXPECT_EQ(TextAngleFor(-90, 0), -180);  // leg to the left: -180 is kept
  EXPECT_EQ(TextAngleFor(0, 120), 30);    // the text's own angle wins
}

TEST(ArrowHeadPoints, PointsAlongTheAngle) {
  auto Near = [](TPointF A, TPointF B) { return std::abs(A.X - B.X) < 1e-4 && std::abs(A.Y - B.Y) < 1e-4; };
  const TPointF Tip{100, 50};
  auto Right = ArrowHeadPoints(Tip, 12, 0);
  EXPECT_TRUE(Near(Right[0], {88, 44}));
  EXPECT_TRUE(Near(Right[1], {88, 56}));
  EXPECT_EQ(Right[2], Tip);
  auto Down = ArrowHeadPoints(Tip, 12, 90);  // base above the tip
  EXPECT_TRUE(Near(Down[0], {94, 38}) || Near(Down[1], {94, 38}));
  EXPECT_TRUE(Near(Down[0], {106, 38}) || Near(Down[1], {106, 38}));
  auto Left = ArrowHeadPoints(Tip, 12, 180);  // base right of the tip
  EXPECT_NEAR(Left[0].X, 112, 1e-4);
  EXPECT_NEAR(Left[1].X, 112, 1e-4);
  EXPECT_EQ(ArrowBox({100, 50}, 5), RectF(98, 48, 103, 53));
}

}  // namespace
}  // namespace kiv
