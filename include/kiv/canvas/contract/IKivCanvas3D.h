#pragma once
// IKivCanvas3D: drawing at a depth. Lines, planes, polygons, text and pictures
// at a depth Z, solids between two depths, and surfaces of triangles, each
// projected through the view of the drawing pass.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "kiv/platform/KivTypes.h"

class QImage;

namespace kiv {

class TKivGradient;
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

class IKivCanvas3D {
 public:
  virtual ~IKivCanvas3D() = default;

  // Whether the canvas sizes text by the view itself (else fonts follow the zoom).
  virtual bool Supports3DText() const = 0;
  virtual TAlphaColor GetPixel3D(int X, int Y, int Z) = 0;
  virtual void SetPixel3D(int X, int Y, int Z, TAlphaColor Value) = 0;

  // ---- lines at a depth ----
  virtual void MoveTo3D(int X, int Y, int Z) = 0;
  virtual void LineTo3D(int X, int Y, int Z) = 0;
  virtual void LineWithZ(int X0, int Y0, int X1, int Y1, int Z) = 0;
  virtual void HorizLine3D(int Left, int Right, int Y, int Z) = 0;
  virtual void VertLine3D(int X, int Top, int Bottom, int Z) = 0;
  // From depth Z0 to Z1 at (X, Y).
  virtual void ZLine3D(int X, int Y, int Z0, int Z1) = 0;
  virtual void Polyline(const TPointArray& Points, int Z) = 0;

  // ---- planes and polygons at a depth ----
  virtual void RectangleWithZ(const TRectF& Rect, int Z) = 0;
  virtual void RoundRectWithZ(const TRectF& R, int X, int Y, int Z) = 0;
  virtual void RoundRect(const TRectF& R, int X, int Y, int Z0, int Z1) = 0;
  virtual void PlaneWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, const TPointF& P4,
                          int Z) = 0;
  virtual void EllipseWithZ(float X1, float Y1, float X2, float Y2, int Z) = 0;
  virtual void TriangleWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, int Z) = 0;
  virtual void PolygonWithZ(const TPointArray& Points, int Z) = 0;
  virtual void PolygonConcave(const TPointArray& Points, int Z) = 0;
  virtual void Polygon3D(const std::vector<TPoint3D>& Points) = 0;
  virtual void Polygon3DConcave(const std::vector<TPoint3D>& Points, bool Invert) = 0;
  virtual void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) = 0;
  // ---- planes between two depths ----
  // The plane through the line A–B from depth Z0 to Z1.
  virtual void Plane3D(const TPoint& A, const TPoint& B, int Z0, int Z1) = 0;
  // Points 0 and 1 at Z0, 2 and 3 at Z1; Points come back projected.
  virtual void PlaneFour3D(TFourPoints& Points, int Z0, int Z1) = 0;
  // The horizontal plane at Top, from Left to Right and Z0 to Z1.
  virtual void RectangleY(int Left, int Top, int Right, int Z0, int Z1) = 0;
  // The vertical plane at Left, from Top to Bottom and Z0 to Z1.
  virtual void RectangleZ(int Left, int Top, int Bottom, int Z0, int Z1) = 0;

  // ---- text and pictures at a depth ----
  virtual void TextOut3D(int X, int Y, int Z, const QString& Text, bool AllowHTML) = 0;
  virtual void RotateLabel3D(int X, int Y, int Z, const QString& St, double RotDegree) = 0;
  // The picture on the plane at depth Pos (cpZ); on cpX Rect's left and right
  // are depths, on cpY its top and bottom are.
  virtual void StretchDraw(const TRectF& Rect, const QImage& Graphic, int Pos, TCanvas3DPlane Plane) = 0;

  // ---- solids between two depths ----
  virtual void Arrow(bool Filled, const TPointF& FromPoint, const TPointF& ToPoint, int ArrowWidth,
                     int ArrowHeight, int Z0, int Z1, int ArrowPercent) = 0;
  virtual void Cone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool Dark3D,
                    int ConePercent) = 0;
  virtual void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides,
                    int RoundSize) = 0;
  virtual void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, int BevelSize, bool DarkSides,
                    int RoundSize) = 0;
  virtual void Cylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                        bool Dark3D) = 0;
  virtual void Diamond(int Left, int Top, int Right, int Bottom, int Z0, int Z1) = 0;
  // Angles in radians.
  virtual void Pie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
                     double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent,
                     const TKivGradient* AGradient, int BevelPercent, int EdgeStyle,
                     TKivTransparency ATransparency, bool BevelBright, bool BevelBorder, bool HideSides) = 0;
  virtual void Pyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                       bool DarkSides) = 0;
  virtual void PyramidTrunc(const TRectF& R, int StartZ, int EndZ, int TruncX, int TruncZ, bool TopCover,
                            bool BottomCover) = 0;
  virtual void Sphere(float X, float Y, float Z, float Radius) = 0;
  // Clips to the box between MinZ and MaxZ, ended by UnClipRectangle.
  virtual void ClipCube(const TRectF& Rect, int MinZ, int MaxZ) = 0;

  // ---- surfaces ----
  virtual void Surface3D(int Style, bool SameBrush, bool CreateCached, bool AddNormals, int NumXValues,
                         int NumZValues, const TSurfaceCalcPoints& CalcPoints, TKivCachedMesh*& Cached) = 0;
  virtual void Triangles(const std::vector<TTrianglePoints3D>& P, bool CreateCached,
                         TKivCachedMesh*& Cached) = 0;
  // Asks CalcPoints for each triangle and draws it.
  virtual void TriSurface(int NumTriangles, bool CreateCached, bool AddNormals, bool Blend,
                          TKivTransparency ATransparency, const TTriangleCalcPoints& CalcPoints,
                          TKivCachedMesh*& Cached) = 0;
};

}  // namespace kiv
