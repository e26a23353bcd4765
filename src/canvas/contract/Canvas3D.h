#pragma once
// TCanvas3D: the canvas contract extended by depth. Chart-space points with a
// depth Z are projected to device pixels through the view options; a drawing
// pass runs InitWindow, Projection(100, Bounds, Bounds), the drawing, ShowImage.
#include <QString>
#include <QTransform>
#include <array>
#include <functional>
#include <vector>

#include "kiv/canvas/contract/KivCanvas.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/canvas/contract/Projection.h"

namespace kiv {

class TKivShadow;
class TView3DOptions;
class TVisualBlock;
// Geometry a canvas may cache between surface draws; this library caches none.
class TKivCachedMesh;

enum TCanvas3DPlane : std::uint8_t { cpX, cpY, cpZ };

using TTrianglePoints3D = std::array<TPoint3D, 3>;
using TTriangleColors3D = std::array<TAlphaColor, 3>;
// Fills the corners and colours of triangle Index.
using TTriangleCalcPoints =
    std::function<void(int Index, TTrianglePoints3D& Points, TTriangleColors3D& Colors)>;
// Fills the four corners and the colour of surface cell (X, Z); false skips the cell.
using TSurfaceCalcPoints =
    std::function<bool(int X, int Z, std::array<TPoint3D, 4>& Points, TAlphaColor& Color)>;

// One entry of the group stack: whether the group changed the device matrix,
// and the matrix to restore when it ends.
struct TActiveMatrix {
  bool Active = false;
  QTransform Matrix;
};

class TCanvas3D : public TKivCanvas {
 public:
  using TKivCanvas::Arrow;
  using TKivCanvas::GetArrowPoints;
  using TKivCanvas::PolygonConcave;
  using TKivCanvas::Polyline;
  using TKivCanvas::Rectangle;
  using TKivCanvas::RoundRect;
  using TKivCanvas::StretchDraw;

  TCanvas3D();
  ~TCanvas3D() override;

  // ---- virtual operations ----
  // Pushes a group; with an enabled Transform the device matrix is composed
  // with its translation, rotation and scaling until the matching EndGroup.
  virtual void BeginGroup(const QString& Name, TVisualBlock* Visual, const TKivTransform* Transform);
  virtual void EndGroup();
  virtual TAlphaColor GetPixel3D(int X, int Y, int Z);
  virtual bool Supports3DText() const;
  virtual void SetPixel3D(int X, int Y, int Z, TAlphaColor Value);
  // Fills a shadow: the polygon when Points are given, else an ellipse or pie
  // slice (IsEllipse) or a (rounded) rectangle, in the shadow colour.
  virtual void DrawShadowShape(const TKivShadow& Shadow, const TRectF& Rect, double StartAngle,
                               double EndAngle, int DonutPercent, const TPointArray& Points, int RoundSize,
                               bool IsEllipse);
  virtual QString Description() const;
  virtual QString EditorClass() const;
  virtual void Calculate2DPosition(int& X, int& Y, int Z);
  virtual TPointF Calculate3DPosition(int X, int Y, int Z);
  virtual TPointF Calculate3DPosition(float X, float Y, float Z);
  virtual TRectF InitWindow(QPainter* DestCanvas, TView3DOptions* A3DOptions, TAlphaColor ABackColor,
                            bool Is3D, const TRectF& UserRect);
  virtual bool IsAvailable() const;
  // Copies Monochrome and the view options reference.
  virtual void Assign(TCanvas3D& Source);
  virtual void Projection(int MaxDepth, const TRectF& ABounds, const TRectF& Rect);
  virtual void ShowImage(QPainter* DestCanvas, QPainter* DefaultCanvas, const TRectF& UserRect);
  virtual bool ReDrawBitmap();
  virtual bool RenderToBitmap(QImage& ABitmap, const TRectF& R);
  virtual void Arrow(bool Filled, const TPointF& FromPoint, const TPointF& ToPoint, int ArrowWidth,
                     int ArrowHeight, int Z0, int Z1, int ArrowPercent);
  virtual void ClipCube(const TRectF& Rect, int MinZ, int MaxZ);
  virtual void Cone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool Dark3D,
                    int ConePercent);
  virtual void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides, int RoundSize);
  virtual void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, int BevelSize, bool DarkSides,
                    int RoundSize);
  virtual void Cylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool Dark3D);
  virtual void Diamond(int Left, int Top, int Right, int Bottom, int Z0, int Z1);
  virtual void DisableRotation();
  virtual void EllipseWithZ(float X1, float Y1, float X2, float Y2, int Z);
  virtual void EnableRotation();
  virtual void HorizLine3D(int Left, int Right, int Y, int Z);
  virtual void RoundRect(const TRectF& R, int X, int Y, int Z0, int Z1);
  virtual void VertLine3D(int X, int Top, int Bottom, int Z);
  virtual void ZLine3D(int X, int Y, int Z0, int Z1);
  // Drawing between these two is not rotated (nesting allowed).
  virtual void FrontPlaneBegin();
  virtual void FrontPlaneEnd();
  virtual void LineWithZ(int X0, int Y0, int X1, int Y1, int Z);
  virtual void MoveTo3D(int X, int Y, int Z);
  virtual void LineTo3D(int X, int Y, int Z);
  virtual void Pie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
                     double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent,
                     const TKivGradient* AGradient, int BevelPercent, int EdgeStyle,
                     TKivTransparency ATransparency, bool BevelBright, bool BevelBorder, bool HideSides);
  virtual void Plane3D(const TPoint& A, const TPoint& B, int Z0, int Z1);
  virtual void PlaneWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, const TPointF& P4, int Z);
  virtual void PlaneFour3D(TFourPoints& Points, int Z0, int Z1);
  virtual void Polygon3D(const std::vector<TPoint3D>& Points);
  virtual void Polygon3DConcave(const std::vector<TPoint3D>& Points, bool Invert);
  virtual void PolygonWithZ(const TPointArray& Points, int Z);
  virtual void PolygonConcave(const TPointArray& Points, int Z);
  virtual void Polyline(const TPointArray& Points, int Z);
  virtual void Pyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                       bool DarkSides);
  virtual void PyramidTrunc(const TRectF& R, int StartZ, int EndZ, int TruncX, int TruncZ, bool TopCover,
                            bool BottomCover);
  virtual void RectangleWithZ(const TRectF& Rect, int Z);
  virtual void RectangleY(int Left, int Top, int Right, int Z0, int Z1);
  virtual void RectangleZ(int Left, int Top, int Bottom, int Z0, int Z1);
  virtual void RotateLabel3D(int X, int Y, int Z, const QString& St, double RotDegree);
  virtual void RoundRectWithZ(const TRectF& R, int X, int Y, int Z);
  virtual void Sphere(float X, float Y, float Z, float Radius);
  virtual void StretchDraw(const TRectF& Rect, const QImage& Graphic, int Pos, TCanvas3DPlane Plane);
  virtual void Surface3D(int Style, bool SameBrush, bool CreateCached, bool AddNormals, int NumXValues,
                         int NumZValues, const TSurfaceCalcPoints& CalcPoints, TKivCachedMesh*& Cached);
  virtual void TextOut3D(int X, int Y, int Z, const QString& Text, bool AllowHTML);
  virtual void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors);
  virtual void Triangles(const std::vector<TTrianglePoints3D>& P, bool CreateCached, TKivCachedMesh*& Cached);
  virtual void TriangleWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, int Z);
  // Asks CalcPoints for each triangle and draws it with Triangle3D.
  virtual void TriSurface(int NumTriangles, bool CreateCached, bool AddNormals, bool Blend,
                          TKivTransparency ATransparency, const TTriangleCalcPoints& CalcPoints,
                          TKivCachedMesh*& Cached);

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
