#pragma once
// Small geometry helpers shared by everything that draws.
#include <algorithm>
#include <cmath>
#include <span>

#include "kiv/platform/KivMath.h"
#include "kiv/platform/KivTypes.h"

namespace kiv {

// Whether two rectangles overlap, touching edges counting.
inline bool RectsOverlap(const TRectF& A, const TRectF& B) {
  return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

// The smallest rectangle holding every point; empty at the origin for no points.
inline TRectF BoundsOf(std::span<const TPointF> Points) {
  if (Points.empty()) return {};
  TRectF R{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (const TPointF& P : Points) {
    R.Left = std::min(R.Left, P.X);
    R.Top = std::min(R.Top, P.Y);
    R.Right = std::max(R.Right, P.X);
    R.Bottom = std::max(R.Bottom, P.Y);
  }
  return R;
}

// The rectangle's corners (top-left, top-right, bottom-right, bottom-left)
// turned by Angle degrees, counter-clockwise on screen, about its centre.
inline TPointArray RotatedCorners(const TRectF& R, double Angle) {
  const double CX = (R.Left + R.Right) * 0.5, CY = (R.Top + R.Bottom) * 0.5;
  const double Cos = std::cos(Angle * DegToRad), Sin = std::sin(Angle * DegToRad);
  TPointArray Corners{{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom}};
  for (TPointF& P : Corners) {
    const double DX = P.X - CX, DY = P.Y - CY;
    P = {static_cast<float>(CX + DX * Cos + DY * Sin), static_cast<float>(CY - DX * Sin + DY * Cos)};
  }
  return Corners;
}

}  // namespace kiv
