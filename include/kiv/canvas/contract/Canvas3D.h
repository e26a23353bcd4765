#pragma once
// TCanvas3D: the canvas extended by depth. It joins the depth and view
// interfaces to TKivCanvas and holds what every 3D canvas shares: the view
// options and projection of the drawing pass, the transform groups, the
// front-plane count, and the depth operations that follow from others (lines
// at a depth from MoveTo3D and LineTo3D, polygons from their projected points,
// ...). TKivCanvas3D implements it over QPainter; TNullCanvas3D is the canvas
// on which every remaining operation fails.
#include <QString>
#include <QTransform>
#include <array>
#include <vector>

#include "kiv/canvas/contract/IKivCanvas3D.h"
#include "kiv/canvas/contract/IKivCanvasView.h"
#include "kiv/canvas/contract/KivCanvas.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/canvas/contract/Projection.h"

namespace kiv {

class TKivShadow;
class TView3DOptions;

// One entry of the group stack: whether the group changed the device matrix,
// and the matrix to restore when it ends.
struct TActiveMatrix {
  bool Active = false;
  QTransform Matrix;
};

class TCanvas3D : public TKivCanvas, public IKivCanvas3D, public IKivCanvasView {
 public:
  // Names the interfaces share with each other and with the helpers below.
  using IKivCanvas3D::Arrow;
  using IKivCanvas3D::Cube;
  using IKivCanvas3D::EllipseWithZ;
  using IKivCanvas3D::PlaneWithZ;
  using IKivCanvas3D::StretchDraw;
  using IKivCanvas3D::TextOut3D;
  using IKivCanvasView::Calculate3DPosition;
  using TKivCanvas::Arrow;
  using TKivCanvas::GetArrowPoints;
  using TKivCanvas::PolygonConcave;
  using TKivCanvas::Polyline;
  using TKivCanvas::Rectangle;
  using TKivCanvas::RoundRect;
  using TKivCanvas::StretchDraw;

  TCanvas3D();
  ~TCanvas3D() override;

  // ---- the canvas class ----
  virtual QString Description() const;
  virtual QString EditorClass() const;
  virtual bool IsAvailable() const;
  // Copies Monochrome and the view options reference.
  virtual void Assign(TCanvas3D& Source);
  // Fills a shadow: the polygon when Points are given, else an ellipse or pie
  // slice (IsEllipse) or a (rounded) rectangle, in the shadow colour.
  virtual void DrawShadowShape(const TKivShadow& Shadow, const TRectF& Rect, double StartAngle,
                               double EndAngle, int DonutPercent, const TPointArray& Points, int RoundSize,
                               bool IsEllipse);

  // ---- view operations shared by every canvas ----
  void BeginGroup(const QString& Name, TVisualBlock* Visual, const TKivTransform* Transform) override;
  void EndGroup() override;
  // False: no buffer to copy.
  bool RenderToBitmap(QImage& ABitmap, const TRectF& R) override;
  void FrontPlaneBegin() override;
  void FrontPlaneEnd() override;
  // Nothing by default.
  void DisableRotation() override;
  void EnableRotation() override;

  // ---- depth operations that follow from others ----
  // The projected point's pixel.
  TAlphaColor GetPixel3D(int X, int Y, int Z) override;
  void SetPixel3D(int X, int Y, int Z, TAlphaColor Value) override;
  void MoveTo3D(int X, int Y, int Z) override;
  void LineTo3D(int X, int Y, int Z) override;
  void LineWithZ(int X0, int Y0, int X1, int Y1, int Z) override;
  void HorizLine3D(int Left, int Right, int Y, int Z) override;
  void VertLine3D(int X, int Top, int Bottom, int Z) override;
  void ZLine3D(int X, int Y, int Z0, int Z1) override;
  void Polyline(const TPointArray& Points, int Z) override;
  // RectangleWithZ, the roundness ignored.
  void RoundRectWithZ(const TRectF& R, int X, int Y, int Z) override;
  // RectangleWithZ with full rotation, else RoundRect of the projected rectangle.
  void RoundRect(const TRectF& R, int X, int Y, int Z0, int Z1) override;
  void PolygonWithZ(const TPointArray& Points, int Z) override;
  void PolygonConcave(const TPointArray& Points, int Z) override;
  void Polygon3DConcave(const std::vector<TPoint3D>& Points, bool Invert) override;
  // Nothing by default.
  void Triangles(const std::vector<TTrianglePoints3D>& P, bool CreateCached,
                 TKivCachedMesh*& Cached) override;
  void TriSurface(int NumTriangles, bool CreateCached, bool AddNormals, bool Blend,
                  TKivTransparency ATransparency, const TTriangleCalcPoints& CalcPoints,
                  TKivCachedMesh*& Cached) override;

  // ---- non-virtual operations ----
  // AssignFont with the size following the view zoom when this canvas cannot
  // draw 3D text itself.
  void AssignFont3D(const TKivFont& AFont);
  // The size AssignFont3D gives the canvas font for AFont.
  float FontSize3D(const TKivFont& AFont) const;
  // The two corners projected (float form).
  TRectF CalcRect3D(const TRectF& R, int Z);
  TPointF Calculate3DPosition(const TPoint3D& P);
  TPointF Calculate3DPosition(const TPointF& P, int Z);
  TPointArray Calc3DPoints(const TPointArray& Points, int Z);
  // Corners projected in the order top-left, top-right, bottom-right, bottom-left.
  void FourPointsFromRect(const TRectF& R, int Z, TFourPoints& P);
  // Bounding rectangle of FourPointsFromRect, right and bottom + 1.
  TRectF RectFromRectZ(const TRectF& R, int Z);
  // The point at Angle (radians, counter-clockwise) on the ellipse about (XCenter, YCenter).
  static TPointF PointFromCircle(double XRadius, double YRadius, double Angle, double XCenter,
                                 double YCenter);
  void Arrow(bool Filled, int ArrowPercent, const TPointF& FromPoint, const TPointF& ToPoint,
             float ArrowWidth, float ArrowHeight, int Z);
  TPointArray GetArrowPoints(const TPointF& FromPoint, const TPointF& ToPoint, float ArrowWidth,
                             float ArrowHeight, int ArrowPercent, int Z);
  void Cube(const TRectF& R, int Z0, int Z1, bool DarkSides, int RoundSize);
  void EllipseWithZ(const TRectF& Rect, int Z);
  void LineWithZ(const TPointF& FromPoint, const TPointF& ToPoint, int Z);
  void MoveTo3D(const TPoint3D& P);
  void LineTo3D(const TPoint3D& P);
  void PlaneWithZ(const TFourPoints& P, int Z);
  void PolylineWithZ(const TPointArray& Points, int Z) { Polyline(Points, Z); }
  void Rectangle(const TRectF& R, int Z) { RectangleWithZ(R, Z); }
  void Rectangle(float X0, float Y0, float X1, float Y1, int Z);
  void TextOut3D(int X, int Y, int Z, const QString& Text) { TextOut3D(X, Y, Z, Text, false); }
  // The three corners projected (float form).
  std::array<TPointF, 3> TrianglePointsTo2D(const TTrianglePoints3D& P);

  // ---- properties ----
  TView3DOptions* View3DOptions() const { return F3DOptions; }
  void SetView3DOptions(TView3DOptions* Value) { F3DOptions = Value; }
  TKivTransform* Transform() const { return FTransform; }
  // Not owned: attached by a caller for the next drawing passes.
  void SetTransform(TKivTransform* Value) { FTransform = Value; }
  int XCenter() const { return IProjection.XC; }
  int YCenter() const { return IProjection.YC; }
  int ZCenter() const { return IProjection.ZC; }
  bool IsOrthogonal() const { return IProjection.IsOrthogonal; }
  // Number of groups begun and not yet ended.
  int GroupDepth() const { return int(ITransform.size()); }

  int GradientZ() const { return FGradientZ; }
  void SetGradientZ(int Value) { FGradientZ = Value; }
  bool SupportsID() const { return FSupportsID; }
  void SetSupportsID(bool Value) { FSupportsID = Value; }
  bool NoFixAlign() const { return INoFixAlign; }
  void SetNoFixAlign(bool Value) { INoFixAlign = Value; }
  // Offset of the rotation centre from the centre of the drawing bounds.
  const TPoint3D& RotationCenter() const { return FRotationCenter; }
  void SetRotationCenter(const TPoint3D& Value) { FRotationCenter = Value; }

 protected:
  // The device-independent start of a drawing pass: bounds, view options, font
  // zoom, projection flags; transparency and the group stack start afresh so
  // that a failed pass cannot leak into this one.
  void InitWindowState(TView3DOptions* A3DOptions, bool Is3D, const TRectF& UserRect);
  // Opens the group of an attached, enabled transform (end of InitWindow) and
  // closes it again (start of ShowImage).
  void BeginTransformGroup();
  void EndTransformGroup();

  // Device matrix hooks for transform groups: the current matrix, and entering
  // or leaving a nested scene drawn with another matrix.
  virtual QTransform DeviceMatrix() const;
  virtual void PushDeviceMatrix(const QTransform& Matrix);
  virtual void PopDeviceMatrix(const QTransform& Saved);

  // The projection of the current drawing pass.
  TKivProjection& ProjectionState() { return IProjection; }
  const TKivProjection& ProjectionState() const { return IProjection; }

 private:
  // Font sizes follow the view zoom (AssignFont3D).
  bool ZoomsFonts() const;

  TKivProjection IProjection;
  int IDisabledRotation = 0;
  std::vector<TActiveMatrix> ITransform;
  int FGradientZ = 0;
  bool FSupportsID = false;
  bool INoFixAlign = false;
  TPoint3D FRotationCenter;
  bool ITransformGroupOpen = false;
  TView3DOptions* F3DOptions = nullptr;
  TKivTransform* FTransform = nullptr;
};

// The device matrix of a transform group: with row vectors (p' = p × M),
// translation, then rotation about Origin, then scaling about Origin.
QTransform GroupMatrix(const TKivTransform& Transform, const QTransform& Current);

}  // namespace kiv
