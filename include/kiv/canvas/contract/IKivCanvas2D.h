#pragma once
// IKivCanvas2D: the flat drawing operations of a canvas — lines, filled and
// outlined shapes, arcs, pies and donuts, pictures, gradient fills, clipping
// and paths — in chart-space coordinates, drawn with the canvas pen and brush.
#include <memory>

#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/contract/KivBasePath.h"
#include "kiv/platform/KivTypes.h"

class QImage;

namespace kiv {

class IKivCanvas2D {
 public:
  virtual ~IKivCanvas2D() = default;

  // ---- lines: drawn with the pen from the current position ----
  virtual void MoveTo(float X, float Y) = 0;
  virtual void LineTo(float X, float Y) = 0;
  virtual void LineTo(int X, int Y) = 0;
  virtual void Line(float X0, float Y0, float X1, float Y1) = 0;
  virtual void DoHorizLine(float X0, float X1, float Y) = 0;
  virtual void DoVertLine(float X, float Y0, float Y1) = 0;
  virtual void Polyline(const TPointArray& Points) = 0;

  // ---- areas: filled with the brush, outlined with the pen ----
  virtual void Rectangle(float X0, float Y0, float X1, float Y1) = 0;
  // Corner ellipses X3 wide and Y3 high.
  virtual void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) = 0;
  // Filled only.
  virtual void FillRect(const TRectF& Rect) = 0;
  virtual void EraseBackground(const TRectF& Rect) = 0;
  virtual void Ellipse(float X1, float Y1, float X2, float Y2) = 0;
  virtual void Polygon(const TPointArray& Points) = 0;
  virtual void PolygonConcave(const TPointArray& Points) = 0;
  // Straight segments through Points, closed as a polygon or open as a line.
  virtual void Curve(const TPointArray& Points, float Tension, bool Closed, int Z) = 0;
  virtual void GradientFill(const TRectF& Rect, TAlphaColor StartColor, TAlphaColor EndColor,
                            TGradientDirection Direction, int Balance, int RadialX, int RadialY) = 0;
  // Width bevelled frames inside Rect, which comes back shrunk by Width.
  virtual void Frame3D(TRectF& Rect, TAlphaColor TopColor, TAlphaColor BottomColor, int Width) = 0;

  // ---- arcs, pies and donuts ----
  // The arc of the ellipse in the box from the angle of (StartX, StartY) to that of (EndX, EndY).
  virtual void Arc(int Left, int Top, int Right, int Bottom, int StartX, int StartY, int EndX, int EndY) = 0;
  // Angles in degrees, counter-clockwise from the positive x axis.
  virtual void Arc(int Left, int Top, int Right, int Bottom, double StartAngle, double EndAngle) = 0;
  virtual void ArcTo(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4, bool ClockWise) = 0;
  virtual void Pie(const TRectF& R, double StartAngle, double EndAngle) = 0;
  virtual void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) = 0;
  virtual void Donut(const TRectF& R, double StartAngle, double EndAngle, double HolePercent) = 0;
  virtual void Donut(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle, double EndAngle,
                     double HolePercent) = 0;

  // ---- pictures ----
  virtual void Draw(int X, int Y, const QImage& Graphic) = 0;
  virtual void StretchDraw(const TRectF& Rect, const QImage& Graphic) = 0;
  // Graphic repeated from (X, Y) in whole tiles until Width x Height is covered.
  virtual void TileDraw(int X, int Y, int Width, int Height, const QImage& Graphic) = 0;

  // ---- clipping: one clip at a time, each ClipRectangle ended by UnClipRectangle ----
  virtual void ClipRectangle(const TRectF& Rect) = 0;
  virtual void ClipRectangle(const TRectF& Rect, float RoundX, float RoundY) = 0;
  virtual void ClipEllipse(const TRectF& Rect, bool Inverted) = 0;
  // Clips to the first NumPoints points.
  virtual void ClipPolygon(const TPointArray& Points, int NumPoints, bool DiffRegion) = 0;
  virtual void UnClipRectangle() = 0;

  // ---- paths ----
  // A path bound to this canvas, filled and outlined when drawn.
  virtual std::unique_ptr<TKivBasePath> CreatePath() = 0;
};

}  // namespace kiv
