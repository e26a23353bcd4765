#include "canvas/qt/CanvasPaths.h"

#include <cmath>

#include "kiv/platform/KivMath.h"

namespace kiv {

namespace {

QRectF EllipseBox(const QPointF& Centre, double XRadius, double YRadius) {
  return QRectF(Centre.x() - XRadius, Centre.y() - YRadius, 2 * XRadius, 2 * YRadius);
}

}  // namespace

QPolygonF ToQPolygonF(const TPointArray& Points) {
  QPolygonF Result;
  Result.reserve(qsizetype(Points.size()));
  for (const TPointF& P : Points) Result.append(ToQPointF(P));
  return Result;
}

std::optional<QRectF> UprightRectangle(const TFourPoints& P) {
  const bool Upright = P[0].Y == P[1].Y && P[1].X == P[2].X && P[2].Y == P[3].Y && P[3].X == P[0].X;
  // A mirrored rectangle (corners from right to left or bottom to top) keeps
  // its polygon: antialiased, Qt draws its edges differently.
  if (!Upright || P[0].X > P[2].X || P[0].Y > P[2].Y) return std::nullopt;
  return QRectF(ToQPointF(P[0]), ToQPointF(P[2]));
}

// Qt measures arc angles counter-clockwise, so a clockwise angle changes sign.
QPainterPath ClockwiseArc(const QPointF& Centre, double XRadius, double YRadius, double StartAngle,
                          double SweepAngle) {
  const QRectF Box = EllipseBox(Centre, XRadius, YRadius);
  QPainterPath Path;
  Path.arcMoveTo(Box, -StartAngle);
  Path.arcTo(Box, -StartAngle, -SweepAngle);
  return Path;
}

QPainterPath PiePath(const TRectF& R, double StartAngle, double EndAngle, double HolePercent,
                     double Thickness) {
  const QPointF Centre((R.Left + R.Right) * 0.5, (R.Top + R.Bottom) * 0.5);
  const double XRadius = (R.Width() - Thickness) / 2, YRadius = (R.Height() - Thickness) / 2;
  const double Sweep = EndAngle - StartAngle;
  const QRectF Outer = EllipseBox(Centre, XRadius, YRadius);
  // Clockwise on screen: the outer arc runs from the end angle back to the start.
  QPainterPath Path;
  if (HolePercent == 0) {
    Path.moveTo(Centre);
    Path.arcTo(Outer, -(360 - EndAngle), -Sweep);
    Path.lineTo(Centre);
  } else {
    const double Hole = HolePercent / 100;
    const QRectF Inner = EllipseBox(Centre, XRadius * Hole, YRadius * Hole);
    Path.arcMoveTo(Outer, -(360 - EndAngle));
    Path.arcTo(Outer, -(360 - EndAngle), -Sweep);
    Path.arcTo(Inner, -(360 - StartAngle), Sweep);
  }
  Path.closeSubpath();
  return Path;
}

double PointAngle(const TPointF& Centre, double X, double Y) {
  double Angle = std::atan2(Centre.Y - Y, X - Centre.X) / DegToRad;
  if (Angle < 0) Angle += 360;
  return Angle;
}

double ArcSweep(double From, double To) {
  const double Sweep = std::fmod(To - From, 360.0);
  return Sweep <= 0 ? Sweep + 360 : Sweep;
}

}  // namespace kiv
