// Where the lines of a node's text go, for each alignment, with offsets and rotation.
#include <gtest/gtest.h>

#include <vector>

#include "tree/shape/ShapeTextLayout.h"

namespace kiv {
namespace {

// A node over (0, 0, 100, 60), lines 12 high, the widest 40 wide.
TShapeTextFrame Frame(THorizTextAlign H, TVertTextAlign V, int Lines, float PenHalf = 0) {
  TShapeTextFrame F;
  F.Rect = RectF(0, 0, 100, 60);
  F.HorizAlign = H;
  F.VertAlign = V;
  F.LineCount = Lines;
  F.LineHeight = 12;
  F.TextWidth = 40;
  F.PenHalf = PenHalf;
  return F;
}

std::vector<TPoint> Positions(const TShapeTextFrame& F, float LineWidth) {
  std::vector<TPoint> Result;
  for (int I = 0; I < F.LineCount; ++I) Result.push_back(ShapeTextLinePosition(F, I, LineWidth));
  return Result;
}

TEST(ShapeTextLayout, ThreeCentredLinesStartOneAndAHalfLinesAboveTheCentre) {
  EXPECT_EQ(Positions(Frame(htaCenter, vtaCenter, 3), 30),
            (std::vector<TPoint>{{35, 12}, {35, 24}, {35, 36}}));
}

TEST(ShapeTextLayout, TwoCentredLinesStartOneLineAboveTheCentre) {
  EXPECT_EQ(Positions(Frame(htaCenter, vtaCenter, 2), 30), (std::vector<TPoint>{{35, 18}, {35, 30}}));
}

TEST(ShapeTextLayout, LeftTopKeepsTheMarginsInsideTheBorder) {
  // x = 0 + 1 + 3; y = 0 + 1 + (3 div 2) + 12 i.
  EXPECT_EQ(Positions(Frame(htaLeft, vtaTop, 2, 1), 30), (std::vector<TPoint>{{4, 2}, {4, 14}}));
}

TEST(ShapeTextLayout, RightBottomEndsEachLineAtTheMargin) {
  // x = 100 - 1 - 3 - 30; y = 60 - 1 - 1 - 12 (n - i).
  EXPECT_EQ(Positions(Frame(htaRight, vtaBottom, 2, 1), 30), (std::vector<TPoint>{{66, 34}, {66, 46}}));
}

TEST(ShapeTextLayout, HalfPixelsRoundToEven) {
  // x = 0.5 + 3 = 3.5 rounds to 4; y = 0.5 + 1 = 1.5 rounds to 2; a centred line
  // 25 wide starts at 50 - round(12.5) = 38.
  EXPECT_EQ(ShapeTextLinePosition(Frame(htaLeft, vtaTop, 1, 0.5f), 0, 30), (TPoint{4, 2}));
  EXPECT_EQ(ShapeTextLinePosition(Frame(htaCenter, vtaCenter, 1), 0, 25).X, 38);
}

TEST(ShapeTextLayout, OffsetsShiftEveryLine) {
  TShapeTextFrame F = Frame(htaCenter, vtaCenter, 2);
  F.HorizOffset = 5;
  F.VertOffset = -2;
  EXPECT_EQ(Positions(F, 30), (std::vector<TPoint>{{40, 16}, {40, 28}}));
}

TEST(ShapeTextLayout, RotationShiftsAlignedLinesButNotCentredOnes) {
  TShapeTextFrame Centred = Frame(htaCenter, vtaCenter, 2);
  Centred.Angle = 90;
  EXPECT_EQ(Positions(Centred, 30), Positions(Frame(htaCenter, vtaCenter, 2), 30));
  // Left and top at 90 degrees: t = -20, dx = round(12 i - 30), dy = 20.
  TShapeTextFrame Left = Frame(htaLeft, vtaTop, 2, 1);
  Left.Angle = 90;
  EXPECT_EQ(Positions(Left, 30), (std::vector<TPoint>{{-26, 22}, {-14, 34}}));
}

TEST(ShapeTextLayout, TheBlockFollowsTheAlignment) {
  EXPECT_EQ(ShapeTextBlock(Frame(htaCenter, vtaCenter, 3), 44), RectF(28, 12, 72, 48));
  EXPECT_EQ(ShapeTextBlock(Frame(htaLeft, vtaTop, 2, 1), 44), RectF(4, 0, 48, 24));
  TShapeTextFrame Right = Frame(htaRight, vtaBottom, 2, 1);
  Right.VertOffset = 3;
  EXPECT_EQ(ShapeTextBlock(Right, 44), RectF(52, 39, 96, 63));
}

}  // namespace
}  // namespace kiv
