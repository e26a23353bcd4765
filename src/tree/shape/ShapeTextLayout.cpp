/*
 * Lays out a node's text lines. ShapeTextLinePosition gives the top-left of one line from the
 * frame's alignment, margins, pen half-width and offsets, plus a rotation shift when Angle is not
 * 0. ShapeTextBlock gives the rectangle that all the lines fill, measured with the canvas width of
 * the widest line. Both read the same TShapeTextFrame, but the block applies no pen or margin on
 * its vertical edges and no HorizOffset.
 */
#include "tree/shape/ShapeTextLayout.h"

#include <cmath>

#include "kiv/platform/KivMath.h"

namespace kiv {

TPoint ShapeTextLinePosition(const TShapeTextFrame& F, int Index, float LineWidth) {
  const TRectF& R = F.Rect;
  const float CX = (R.Left + R.Right) / 2;
  const float CY = (R.Top + R.Bottom) / 2;
  const float RW = R.Right - R.Left;
  const float RH = R.Bottom - R.Top;
  const int N = F.LineCount;
  const float LineH = F.LineHeight;

  // A rotated line turns about its own start; shift it so that the block
  // keeps its place around the node.
  int DX = 0, DY = 0;
  // T is the horizontal distance picked by the alignment and Along the line's distance from the
  // middle of the rectangle; the pair is turned by -Angle degrees. Example: Angle 90, centred, RW
  // 40, RH 20, LineH 10, Index 0 gives T -20, Along -10, DX -10 and DY 20.
  if (F.Angle != 0) {
    int T;
    switch (F.HorizAlign) {
      case htaLeft:
        T = -Round(F.TextWidth / 2);
        break;
      case htaRight:
        T = Round(F.TextWidth / 2 - RW);
        break;
      default:
        T = -Round(RW / 2);
        break;
    }
    const double Radians = -F.Angle * DegToRad;
    const double Sin = std::sin(Radians), Cos = std::cos(Radians);
    const double Along = Index * LineH - RH / 2.0;
    DX = Round(T * Cos - Along * Sin);
    DY = Round(T * Sin + Along * Cos);
  }

  float X;
  switch (F.HorizAlign) {
    case htaLeft:
      X = R.Left + F.PenHalf + ShapeTextMarginX + DX;
      break;
    case htaRight:
      // A right-aligned line starts its own width left of the right margin.
      X = R.Right - F.PenHalf - ShapeTextMarginX + DX - Round(LineWidth);
      break;
    default:
      // Centred lines ignore DX; only left and right alignment apply it.
      X = CX - Round(LineWidth / 2);
      break;
  }
  // Half the vertical margin, in whole pixels, above the first line and below
  // the last; centred text has half its lines, rounded down, above the centre.
  constexpr int HalfMarginY = ShapeTextMarginY / 2;
  const int WholeLinesAbove = N / 2;
  float Y;
  switch (F.VertAlign) {
    case vtaTop:
      // Only top alignment adds DY.
      Y = R.Top + F.PenHalf + HalfMarginY + Round(Index * LineH) + DY;
      break;
    case vtaBottom:
      // Line Index starts N - Index line heights above the bottom margin, so the last line ends at
      // that margin.
      Y = R.Bottom - F.PenHalf - HalfMarginY - Round(LineH * (N - Index));
      break;
    default:
      // Example: 3 lines of height 10 around CY 50 start at 35, 45 and 55; 2 lines start at 40 and
      // 50.
      Y = CY + Round(Index * LineH - LineH * WholeLinesAbove - (N % 2) * LineH / 2);
      break;
  }
  // The offsets are added last, and both coordinates are rounded to whole pixels.
  return {Round(F.HorizOffset + X), Round(F.VertOffset + Y)};
}

TRectF ShapeTextBlock(const TShapeTextFrame& F, float MeasuredWidth) {
  const TRectF& R = F.Rect;
  const float Height = Round(F.LineCount * F.LineHeight);
  float Top;
  switch (F.VertAlign) {
    case vtaTop:
      Top = R.Top;
      break;
    case vtaBottom:
      Top = R.Bottom - Height;
      break;
    default:
      // Subtracting half the rounded height keeps the block on the lines: 3 lines of height 10
      // around 50 give a top of 35.
      Top = (R.Top + R.Bottom) / 2 - Round(F.LineCount * F.LineHeight / 2);
      break;
  }
  float Left;
  switch (F.HorizAlign) {
    case htaLeft:
      Left = R.Left + F.PenHalf + ShapeTextMarginX;
      break;
    case htaRight:
      Left = R.Right - F.PenHalf - MeasuredWidth - ShapeTextMarginX;
      break;
    default:
      Left = (R.Left + R.Right) / 2 - MeasuredWidth / 2;
      break;
  }
  Top += F.VertOffset;
  return {Left, Top, Left + MeasuredWidth, Top + Height};
}

}  // namespace kiv
