#pragma once
// IKivCanvasView: a canvas's drawing pass and its projection. A pass runs
// InitWindow, Projection(100, Bounds, Bounds), the drawing, ShowImage; in it
// chart-space points with a depth Z map to device pixels and back.
#include <QString>

#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/platform/KivTypes.h"

class QImage;
class QPainter;

namespace kiv {

class TView3DOptions;
class TVisualBlock;

class IKivCanvasView {
 public:
  virtual ~IKivCanvasView() = default;

  // ---- the drawing pass ----
  // Begins a pass over UserRect on DestCanvas (or an off-screen buffer) and
  // returns the rectangle to draw in.
  virtual TRectF InitWindow(QPainter* DestCanvas, TView3DOptions* A3DOptions, TAlphaColor ABackColor,
                            bool Is3D, const TRectF& UserRect) = 0;
  // Ends the pass; a buffered drawing reaches DestCanvas here.
  virtual void ShowImage(QPainter* DestCanvas, QPainter* DefaultCanvas, const TRectF& UserRect) = 0;
  // Repeats the last buffered drawing when nothing changed since; false when it must be drawn again.
  virtual bool ReDrawBitmap() = 0;
  // Copies the buffer when it shows the current drawing and R is all of it.
  virtual bool RenderToBitmap(QImage& ABitmap, const TRectF& R) = 0;

  // ---- transform groups ----
  // Pushes a group; with an enabled Transform the device matrix is composed
  // with its translation, rotation and scaling until the matching EndGroup.
  virtual void BeginGroup(const QString& Name, TVisualBlock* Visual, const TKivTransform* Transform) = 0;
  virtual void EndGroup() = 0;

  // ---- projection ----
  // Sets the projection centre from Rect and the view options of the pass.
  virtual void Projection(int MaxDepth, const TRectF& ABounds, const TRectF& Rect) = 0;
  // Device pixels of a chart point, rounded to whole pixels.
  virtual TPointF Calculate3DPosition(int X, int Y, int Z) = 0;
  virtual TPointF Calculate3DPosition(float X, float Y, float Z) = 0;
  // The chart point at depth Z under device pixel (X, Y).
  virtual void Calculate2DPosition(int& X, int& Y, int Z) = 0;
  // Drawing between these two is not rotated (nesting allowed).
  virtual void FrontPlaneBegin() = 0;
  virtual void FrontPlaneEnd() = 0;
  virtual void DisableRotation() = 0;
  virtual void EnableRotation() = 0;
};

}  // namespace kiv
