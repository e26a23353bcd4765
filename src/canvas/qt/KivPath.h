#pragma once
// TKivPath: a QPainterPath built point by point and drawn with the canvas's
// brush and pen.
#include <QPainterPath>

#include "kiv/canvas/contract/KivBasePath.h"

namespace kiv {

class TKivCanvas3D;

class TKivPath : public TKivBasePath {
 public:
  using TKivBasePath::LineTo;
  using TKivBasePath::MoveTo;

  explicit TKivPath(TKivCanvas3D& ACanvas) : FCanvas(ACanvas) {}

  // Angles in degrees, clockwise on screen.
  void ArcTo(float X, float Y, float Width, float Height, float StartAngle, float SweepAngle) override;
  void Close() override { FPath.closeSubpath(); }
  void Curve(const TPointArray& Points, float Tension, bool Closed) override;
  // On ACanvas when it is a Qt canvas, else on the canvas that made the path.
  void Draw(TKivCanvas& ACanvas) override;
  void LineTo(float X, float Y) override { FPath.lineTo(X, Y); }
  void MoveTo(float X, float Y) override { FPath.moveTo(X, Y); }

  const QPainterPath& Path() const { return FPath; }

 private:
  TKivCanvas3D& FCanvas;
  QPainterPath FPath;
};

}  // namespace kiv
