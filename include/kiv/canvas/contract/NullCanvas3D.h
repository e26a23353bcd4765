/*
 * Declares TNullCanvas3D, a TCanvas3D that redeclares the canvas's 2D, text, device, view and 3D
 * operations with override, so a subclass can replace any one of them on its own. The using
 * declarations keep the base overloads of the listed names reachable through this class. The
 * private Abstract helper takes an operation's name and never returns. A subclass overrides only
 * the operations it carries out and inherits the rest.
 */
#pragma once
// TNullCanvas3D: a canvas that draws nothing and on which every operation
// without a shared behaviour fails, raising EAbstractError with the
// operation's name. A canvas that implements only part of the contract (a
// recording canvas in a test, a canvas for one output) derives from it and
// overrides what it carries out; anything else it is asked to do fails loudly.
#include "kiv/canvas/contract/Canvas3D.h"

namespace kiv {

// In C++, overriding one overload of a name hides the base class's other overloads of that name;
// the using declarations below bring them back, so a call through a TNullCanvas3D still reaches
// every base form of, for example, Arc or TextOut.
class TNullCanvas3D : public TCanvas3D {
 public:
  using TCanvas3D::Arc;
  using TCanvas3D::Arrow;
  using TCanvas3D::Calculate3DPosition;
  using TCanvas3D::ClipRectangle;
  using TCanvas3D::Cube;
  using TCanvas3D::Donut;
  using TCanvas3D::Ellipse;
  using TCanvas3D::EllipseWithZ;
  using TCanvas3D::LineTo;
  using TCanvas3D::MoveTo;
  using TCanvas3D::Pie;
  using TCanvas3D::PlaneWithZ;
  using TCanvas3D::Polyline;
  using TCanvas3D::Rectangle;
  using TCanvas3D::RoundRect;
  using TCanvas3D::StretchDraw;
  using TCanvas3D::TextOut;
  using TCanvas3D::TextOut3D;

  // ---- 2D ----
  void MoveTo(float X, float Y) override;
  void LineTo(float X, float Y) override;
  void Polyline(const TPointArray& Points) override;
  void Rectangle(float X0, float Y0, float X1, float Y1) override;
  void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void FillRect(const TRectF& Rect) override;
  void EraseBackground(const TRectF& Rect) override;
  void Ellipse(float X1, float Y1, float X2, float Y2) override;
  void Polygon(const TPointArray& Points) override;
  void GradientFill(const TRectF& Rect, TAlphaColor StartColor, TAlphaColor EndColor,
                    TGradientDirection Direction, int Balance, int RadialX, int RadialY) override;
  void Arc(int Left, int Top, int Right, int Bottom, int StartX, int StartY, int EndX, int EndY) override;
  void Pie(const TRectF& R, double StartAngle, double EndAngle) override;
  // Two Pie overloads are overridden: a rectangle with start and end angles, or four integer point
  // pairs; a call with eight ints resolves to this one.
  void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
  void Donut(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle, double EndAngle,
             double HolePercent) override;
  void Draw(int X, int Y, const QImage& Graphic) override;
  void StretchDraw(const TRectF& Rect, const QImage& Graphic) override;
  void ClipRectangle(const TRectF& Rect) override;
  void UnClipRectangle() override;
  // The caller owns the returned path through the unique_ptr.
  std::unique_ptr<TKivBasePath> CreatePath() override;

  // ---- text ----
  void TextOut(float X, float Y, const QString& Text) override;
  void RotateLabel(int X, int Y, const QString& St, double RotDegree) override;
  TPointF TextSize(const QString& St) override;
  int TextAlign() const override;
  void SetTextAlign(int Value) override;

  // ---- device ----
  TAlphaColor BackColor() const override;
  void SetBackColor(TAlphaColor Value) override;
  TCanvasBackMode BackMode() const override;
  void SetBackMode(TCanvasBackMode Value) override;
  bool IsNoBMPGrid() const override;
  bool Monochrome() const override;
  void SetMonochrome(bool Value) override;
  bool SupportsFullRotation() const override;
  bool SupportsXORMode() const override;
  bool UseBuffer() const override;
  void SetUseBuffer(bool Value) override;
  void Invalidate() override;
  TAlphaColor GetPixel(int X, int Y) override;
  void SetPixel(int X, int Y, TAlphaColor Value) override;
  void ResetFastLine() override;

  // ---- view ----
  TRectF InitWindow(QPainter* DestCanvas, TView3DOptions* A3DOptions, TAlphaColor ABackColor, bool Is3D,
                    const TRectF& UserRect) override;
  void ShowImage(QPainter* DestCanvas, QPainter* DefaultCanvas, const TRectF& UserRect) override;
  bool ReDrawBitmap() override;
  void Projection(int MaxDepth, const TRectF& ABounds, const TRectF& Rect) override;
  // Both the int and float forms are overridden; a call mixing types, such as
  // Calculate3DPosition(1, 2.0f, 3), matches neither better and does not compile, so callers pass
  // one type throughout.
  TPointF Calculate3DPosition(int X, int Y, int Z) override;
  TPointF Calculate3DPosition(float X, float Y, float Z) override;
  // X and Y are in-out: the result is written back into them, while Z is only read.
  void Calculate2DPosition(int& X, int& Y, int Z) override;

  // ---- 3D ----
  bool Supports3DText() const override;
  void RectangleWithZ(const TRectF& Rect, int Z) override;
  void PlaneWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, const TPointF& P4, int Z) override;
  void EllipseWithZ(float X1, float Y1, float X2, float Y2, int Z) override;
  void TriangleWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, int Z) override;
  void Polygon3D(const std::vector<TPoint3D>& Points) override;
  void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) override;
  void Plane3D(const TPoint& A, const TPoint& B, int Z0, int Z1) override;
  // Points is taken by non-const reference, so an override may change the caller's points.
  void PlaneFour3D(TFourPoints& Points, int Z0, int Z1) override;
  void RectangleY(int Left, int Top, int Right, int Z0, int Z1) override;
  void RectangleZ(int Left, int Top, int Bottom, int Z0, int Z1) override;
  void TextOut3D(int X, int Y, int Z, const QString& Text, bool AllowHTML) override;
  void RotateLabel3D(int X, int Y, int Z, const QString& St, double RotDegree) override;
  // The 3D form of StretchDraw adds Pos and a TCanvas3DPlane to the 2D form's Rect and Graphic.
  void StretchDraw(const TRectF& Rect, const QImage& Graphic, int Pos, TCanvas3DPlane Plane) override;
  void Arrow(bool Filled, const TPointF& FromPoint, const TPointF& ToPoint, int ArrowWidth, int ArrowHeight,
             int Z0, int Z1, int ArrowPercent) override;
  void Cone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool Dark3D,
            int ConePercent) override;
  void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides, int RoundSize) override;
  // The two Cube forms are told apart by argument count: BevelSize is inserted after Z1, so eight
  // arguments pick the first form and nine pick this one.
  void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, int BevelSize, bool DarkSides,
            int RoundSize) override;
  void Cylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                bool Dark3D) override;
  void Diamond(int Left, int Top, int Right, int Bottom, int Z0, int Z1) override;
  void Pie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
             double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent, const TKivGradient* AGradient,
             int BevelPercent, int EdgeStyle, TKivTransparency ATransparency, bool BevelBright,
             bool BevelBorder, bool HideSides) override;
  void Pyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
               bool DarkSides) override;
  void PyramidTrunc(const TRectF& R, int StartZ, int EndZ, int TruncX, int TruncZ, bool TopCover,
                    bool BottomCover) override;
  void Sphere(float X, float Y, float Z, float Radius) override;
  void ClipCube(const TRectF& Rect, int MinZ, int MaxZ) override;
  // Cached is a pointer passed by reference, so an override can hand a mesh pointer back to the
  // caller through it.
  void Surface3D(int Style, bool SameBrush, bool CreateCached, bool AddNormals, int NumXValues,
                 int NumZValues, const TSurfaceCalcPoints& CalcPoints, TKivCachedMesh*& Cached) override;

 private:
  // Because it is [[noreturn]], a call to it can end a method that returns a value, such as
  // TextSize or GetPixel, with no return statement after it.
  [[noreturn]] static void Abstract(const char* Operation);
};

}  // namespace kiv
