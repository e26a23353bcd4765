#include "canvas/qt/KivPath.h"

#include "canvas/qt/CanvasPaths.h"
#include "canvas/qt/KivCanvas3D.h"

namespace kiv {

void TKivPath::ArcTo(float X, float Y, float Width, float Height, float StartAngle, float SweepAngle) {
  const QPainterPath Arc =
      ClockwiseArc(QPointF(X + Width / 2, Y + Height / 2), Width / 2.0, Height / 2.0, StartAngle, SweepAngle);
  // Joined to what the path holds so far, as a line to the arc's start.
  if (FPath.elementCount() == 0)
    FPath = Arc;
  else
    FPath.connectPath(Arc);
}

void TKivPath::Curve(const TPointArray& Points, float, bool Closed) {
  if (Points.empty()) return;
  FPath.moveTo(ToQPointF(Points.front()));
  for (std::size_t I = 1; I < Points.size(); ++I) FPath.lineTo(ToQPointF(Points[I]));
  if (Closed) FPath.closeSubpath();
}

void TKivPath::Draw(TKivCanvas& ACanvas) {
  auto* Canvas = dynamic_cast<TKivCanvas3D*>(&ACanvas);
  (Canvas ? *Canvas : FCanvas).DrawPath(FPath);
}

}  // namespace kiv
