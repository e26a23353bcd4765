#pragma once
// TKivCanvas3D: the canvas contract carried out with QPainter, on the painter
// given as the reference canvas (a widget's or an image's) or on an off-screen
// buffer image of its own.
//
// The device keeps a fill, a stroke and a font between calls, like a platform
// canvas: pen, brush and font changes are applied to them at once, and every
// fill prepares the device fill from the canvas brush first.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <memory>
#include <optional>

#include "canvas/qt/CanvasText.h"
#include "canvas/qt/DeviceFonts.h"
#include "canvas/qt/QtBrush.h"
#include "canvas/qt/QtPen.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/PlatformFont.h"
#include "kiv/canvas/contract/Canvas3D.h"

namespace kiv {

class TKivCanvas3D : public TCanvas3D {
 public:
  using TCanvas3D::Arc;
  using TCanvas3D::Arrow;
  using TCanvas3D::Calculate3DPosition;
  using TCanvas3D::ClipRectangle;
  using TCanvas3D::Cube;
  using TCanvas3D::Donut;
  using TCanvas3D::Ellipse;
  using TCanvas3D::EllipseWithZ;
  using TCanvas3D::GradientFill;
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

  TKivCanvas3D();
  ~TKivCanvas3D() override;

  // ---- device attributes ----
  void ApplyBrush(const TKivBrush& ABrush) override;
  void ApplyFont() override;
  void ApplyPen() override;

  // ---- fixed answers and simple state ----
  TAlphaColor BackColor() const override { return 0xFFFFFFFF; }
  void SetBackColor(TAlphaColor) override {}
  TCanvasBackMode BackMode() const override { return cbmNone; }
  void SetBackMode(TCanvasBackMode) override {}
  bool IsNoBMPGrid() const override { return false; }
  bool SupportsFullRotation() const override { return false; }
  bool SupportsXORMode() const override { return false; }
  bool Supports3DText() const override { return false; }
  bool Monochrome() const override { return FMonochrome; }
  // A change redraws: the canvas turns dirty and the view's parent repaints.
  void SetMonochrome(bool Value) override;
  int TextAlign() const override { return FTextAlign; }
  void SetTextAlign(int Value) override { FTextAlign = Value; }
  // Fast lines look like any other line here.
  void ResetFastLine() override {}
  QString Description() const override;

  // ---- 2D drawing ----
  void MoveTo(float X, float Y) override;
  void LineTo(float X, float Y) override;
  void Rectangle(float X0, float Y0, float X1, float Y1) override;
  // Corner radii X3 / 2 and Y3 / 2 (integer halves).
  void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) override;
  void FillRect(const TRectF& Rect) override;
  void EraseBackground(const TRectF& Rect) override;
  void Ellipse(float X1, float Y1, float X2, float Y2) override;
  void Polygon(const TPointArray& Points) override;
  void Polyline(const TPointArray& Points) override;
  void Arc(int Left, int Top, int Right, int Bottom, int StartX, int StartY, int EndX, int EndY) override;
  void Pie(const TRectF& R, double StartAngle, double EndAngle) override;
  // The radial points (X3, Y3) and (X4, Y4) give the start and end angles.
  void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) override;
  void Donut(const TRectF& R, double StartAngle, double EndAngle, double HolePercent) override;
  // Angles in radians; HolePercent is divided by 100 before the rectangle form.
  void Donut(int XCenter, int YCenter, int XRadius, int YRadius, double StartAngle, double EndAngle,
             double HolePercent) override;
  void Draw(int X, int Y, const QImage& Graphic) override;
  void StretchDraw(const TRectF& Rect, const QImage& Graphic) override;
  void TileDraw(int X, int Y, int Width, int Height, const QImage& Graphic) override;
  void Frame3D(TRectF& Rect, TAlphaColor TopColor, TAlphaColor BottomColor, int Width) override;
  void GradientFill(const TRectF& Rect, TAlphaColor StartColor, TAlphaColor EndColor,
                    TGradientDirection Direction, int Balance, int RadialX, int RadialY) override;
  // Start, middle and end colours of AGradient: with a middle colour the
  // straight directions fill two halves, otherwise one fill from start to end.
  void GradientFill(const TCustomKivGradient& AGradient, const TRectF& Rect);
  std::unique_ptr<TKivBasePath> CreatePath() override;
  // Fills the path with the canvas brush and outlines it with the canvas pen.
  void DrawPath(const QPainterPath& Path);

  // ---- text ----
  void TextOut(float X, float Y, const QString& Text) override;
  void RotateLabel(int X, int Y, const QString& St, double RotDegree) override;
  // The layout's size plus the offsets of a visible font shadow and emboss.
  TPointF TextSize(const QString& St) override;

  // ---- clipping: one saved clip per canvas ----
  // A clip already saved is restored first, so clips never pile up.
  void ClipRectangle(const TRectF& Rect) override;
  // Does nothing when no clip is saved.
  void UnClipRectangle() override;
  void ClipCube(const TRectF& Rect, int MinZ, int MaxZ) override;

  // ---- pixels of the buffer ----
  // In logical pixels: on a buffer made for a high-density screen, GetPixel
  // reads the first device pixel of the logical one and SetPixel sets all of
  // them. 0xFFFFFFFF without a buffer or outside it.
  TAlphaColor GetPixel(int X, int Y) override;
  void SetPixel(int X, int Y, TAlphaColor Value) override;

  // ---- drawing pass and buffer ----
  bool UseBuffer() const override { return FBufferedDisplay; }
  void SetUseBuffer(bool Value) override;
  void Invalidate() override { FDirty = true; }
  bool Dirty() const { return FDirty; }
  TRectF InitWindow(QPainter* DestCanvas, TView3DOptions* A3DOptions, TAlphaColor ABackColor, bool Is3D,
                    const TRectF& UserRect) override;
  void ShowImage(QPainter* DestCanvas, QPainter* DefaultCanvas, const TRectF& UserRect) override;
  // Clean, and made at the reference canvas's device pixel ratio: the buffer
  // is drawn at (0, 0) on the reference canvas and true returned.
  bool ReDrawBitmap() override;
  // Copies the buffer when it shows the current drawing, R is all of it and
  // it has one pixel a unit (not so on a high-density screen).
  bool RenderToBitmap(QImage& ABitmap, const TRectF& R) override;
  // The off-screen buffer, if any: logical size at the device pixel ratio of
  // the painter of the last buffered pass.
  QImage* Bitmap() const { return FBitmap.get(); }
  virtual void SetBitmap(std::unique_ptr<QImage> Value);
  virtual void FreeBuffer();
  // The whole buffer at (X, Y), opaque, without smoothing.
  virtual void ShowBuffer(int X, int Y, QPainter* ACanvas);

  // ---- projection ----
  void Projection(int MaxDepth, const TRectF& ABounds, const TRectF& Rect) override;
  void Calculate2DPosition(int& X, int& Y, int Z) override;
  TPointF Calculate3DPosition(int X, int Y, int Z) override;
  TPointF Calculate3DPosition(float X, float Y, float Z) override;
  void DisableRotation() override;
  void EnableRotation() override;

  // ---- 3D-aware operations ----
  // PlanePoints as a filled and outlined quadrilateral (a rectangle when upright).
  virtual void DrawPlanePoints();
  // The quadrilateral of the last plane operation, projected.
  const TFourPoints& PlanePoints() const { return IPoints; }
  void RectangleWithZ(const TRectF& Rect, int Z) override;
  void PlaneWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, const TPointF& P4, int Z) override;
  void EllipseWithZ(float X1, float Y1, float X2, float Y2, int Z) override;
  void TextOut3D(int X, int Y, int Z, const QString& Text, bool AllowHTML) override;
  void RotateLabel3D(int X, int Y, int Z, const QString& St, double RotDegree) override;
  void Polygon3D(const std::vector<TPoint3D>& Points) override;
  void TriangleWithZ(const TPointF& P1, const TPointF& P2, const TPointF& P3, int Z) override;
  // The triangle in the first corner's colour.
  void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) override;
  void Plane3D(const TPoint& A, const TPoint& B, int Z0, int Z1) override;
  // Points 0 and 1 at Z0, 2 and 3 at Z1; Points come back projected.
  void PlaneFour3D(TFourPoints& Points, int Z0, int Z1) override;
  // The horizontal plane at Top, from Left to Right and Z0 to Z1.
  void RectangleY(int Left, int Top, int Right, int Z0, int Z1) override;
  // The vertical plane at Left, from Top to Bottom and Z0 to Z1.
  void RectangleZ(int Left, int Top, int Bottom, int Z0, int Z1) override;
  // The picture on the plane at depth Pos (cpZ); on cpX Rect's left and right
  // are depths, on cpY its top and bottom are.
  void StretchDraw(const TRectF& Rect, const QImage& Graphic, int Pos, TCanvas3DPlane Plane) override;
  void DrawShadowShape(const TKivShadow& Shadow, const TRectF& Rect, double StartAngle, double EndAngle,
                       int DonutPercent, const TPointArray& Points, int RoundSize, bool IsEllipse) override;

  // ---- 3D solids: projected faces, far faces first ----
  void Arrow(bool Filled, const TPointF& FromPoint, const TPointF& ToPoint, int ArrowWidth, int ArrowHeight,
             int Z0, int Z1, int ArrowPercent) override;
  void Cone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool Dark3D,
            int ConePercent) override;
  void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides, int RoundSize) override;
  void Cube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, int BevelSize, bool DarkSides,
            int RoundSize) override;
  void Cylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                bool Dark3D) override;
  void Diamond(int Left, int Top, int Right, int Bottom, int Z0, int Z1) override;
  // Angles in radians; the slice's faces at Z0 and Z1 joined by its rim.
  void Pie3D(int XCenter, int YCenter, int XRadius, int YRadius, int Z0, int Z1, double StartAngle,
             double EndAngle, bool DarkSides, bool DrawSides, int DonutPercent, const TKivGradient* AGradient,
             int BevelPercent, int EdgeStyle, TKivTransparency ATransparency, bool BevelBright,
             bool BevelBorder, bool HideSides) override;
  void Pyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
               bool DarkSides) override;
  void PyramidTrunc(const TRectF& R, int StartZ, int EndZ, int TruncX, int TruncZ, bool TopCover,
                    bool BottomCover) override;
  void Sphere(float X, float Y, float Z, float Radius) override;
  // Cells 1 .. NumXValues − 1 by 1 .. NumZValues − 1; nothing is cached.
  void Surface3D(int Style, bool SameBrush, bool CreateCached, bool AddNormals, int NumXValues,
                 int NumZValues, const TSurfaceCalcPoints& CalcPoints, TKivCachedMesh*& Cached) override;

  // Keep the buffer when buffering is switched off.
  bool KeepBitmap() const { return IKeepBitmap; }
  void SetKeepBitmap(bool Value) { IKeepBitmap = Value; }

  // A face of a solid: its corners in order.
  using TFace = std::vector<TPoint3D>;

 private:
  bool IKeepBitmap = false;
  // Scratch quadrilateral of the plane operations.
  TFourPoints IPoints{};

  // The reference painter ready for one operation at the canvas opacity, or
  // none when there is nothing to draw on.
  QPainter* Device(double AOpacity);
  QPainter* Device() { return Device(Opacity()); }
  // Rebuilds the device fill from the canvas brush.
  void PrepareFill();
  void ResetFillKind() { FFill.Kind = TBrushKind::Solid; }
  bool Filled() { return Brush().Style() != TBrushKind::None; }
  // The pen draws: visible and not psClear.
  bool Outlined() const { return FStroke.Visible; }
  // Fills (when the brush has a kind) and outlines (when the pen draws) a shape.
  template <class TDraw>
  void FillAndOutline(bool AFill, bool AOutline, TDraw DrawShape);
  void FillPath(const QPainterPath& Path, double AOpacity);
  void OutlinePath(const QPainterPath& Path);
  void DrawImage(const QRectF& Target, const QImage& Graphic);

  // Text output at (X, Y): shadow and emboss, the text, its outline.
  void DrawText(float X, float Y, const QString& Text);
  void DrawTextAt(const QPointF& TopLeft, const QString& Text, TAlphaColor Color);
  void DrawTextEffect(const TKivShadow& Effect, const QPointF& TextTopLeft, const QString& Text);

  void RestoreClip();
  void EndBufferScene();

  // A filled and outlined quadrilateral, drawn as a rectangle when it is one.
  void DrawFourPoints(const TFourPoints& P);

  // Projected faces, far ones first.
  void DrawSolid(std::vector<TFace> Faces);
  void DrawFace(const TFace& Face);
  void RevolutionSolid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                       double TopScale);

  TDeviceFill FFill;
  TDeviceStroke FStroke;
  QFont FDeviceFont;
  TDeviceFonts FDeviceFonts;
  TCanvasText FText;

  // The clip in force before ClipRectangle, on the painter it was taken from.
  struct TSavedClip {
    QPainter* Painter = nullptr;
    bool Enabled = false;
    QPainterPath Path;
    QTransform Matrix;
  };
  std::optional<TSavedClip> FSavedClip;
  // The painter this pass clipped to its rectangle, to unclip at its end.
  QPainter* FPassClipped = nullptr;
  void ClipPassTo(QPainter& Painter, const QRectF& Rect);

  std::unique_ptr<QImage> FBitmap;
  QPainter FBufferPainter;
  bool FBufferedDisplay = false;
  bool FDirty = true;
  bool FMonochrome = false;
  int FTextAlign = TA_LEFT;
  float FX = 0;
  float FY = 0;
  bool FWas3D = false;
};

}  // namespace kiv
