#include "tree/connection/ArrowHead.h"

#include <cmath>

#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

// An arrow is as wide as it is long; its half width is whole pixels.
int HalfSize(int Size) { return Size / 2; }

}  // namespace

std::array<TPointF, 3> ArrowHeadPoints(const TPointF& Tip, int Size, int Angle) {
  const float H = float(HalfSize(Size));
  std::array<TPointF, 3> P{TPointF{Tip.X - Size, Tip.Y - H}, TPointF{Tip.X - Size, Tip.Y + H}, Tip};
  if (Angle != 0) {
    const double C = std::cos(Angle * DegToRad), S = std::sin(Angle * DegToRad);
    for (int I = 0; I < 2; ++I) {
      const double Vx = P[I].X - Tip.X, Vy = P[I].Y - Tip.Y;
      P[I] = {float(Tip.X + C * Vx + S * Vy), float(Tip.Y + S * Vx - C * Vy)};
    }
  }
  return P;
}

TRectF ArrowBox(const TPointF& At, int Size) {
  const float H = float(HalfSize(Size));
  return {At.X - H, At.Y - H, At.X - H + Size, At.Y - H + Size};
}

}  // namespace kiv
