#pragma once
// TKivBasePath: a path that a canvas creates (CreatePath), builds point by
// point and then fills and outlines with its current brush and pen.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TKivCanvas;

class TKivBasePath {
 public:
  virtual ~TKivBasePath() = default;

  // Arc of the ellipse inscribed in the box (X, Y, Width, Height), from
  // StartAngle sweeping SweepAngle degrees.
  virtual void ArcTo(float X, float Y, float Width, float Height, float StartAngle, float SweepAngle) = 0;
  virtual void Close() = 0;
  // Straight segments through the points; Tension is ignored.
  virtual void Curve(const TPointArray& Points, float Tension, bool Closed) = 0;
  virtual void Draw(TKivCanvas& ACanvas) = 0;
  virtual void LineTo(float X, float Y) = 0;
  virtual void MoveTo(float X, float Y) = 0;

  void LineTo(const TPointF& P) { LineTo(P.X, P.Y); }
  void MoveTo(const TPointF& P) { MoveTo(P.X, P.Y); }
};

}  // namespace kiv
