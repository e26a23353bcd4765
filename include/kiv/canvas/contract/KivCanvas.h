#pragma once
// TKivCanvas: the canvas every element draws through. It holds what all
// canvases share — pen, brush and font (re-applied to the device when they
// change), bounds, font zoom, the transparency stack — and the operations
// that follow from others (lines from MoveTo and LineTo, text sizes from
// TextSize, ...); a concrete canvas supplies the rest of the 2D, text and
// device interfaces it joins.
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/contract/IKivCanvas2D.h"
#include "kiv/canvas/contract/IKivCanvasDevice.h"
#include "kiv/canvas/contract/IKivCanvasText.h"
#include "kiv/canvas/contract/KivBasePath.h"
#include "kiv/canvas/contract/KivBlend.h"
#include "kiv/platform/KivTypes.h"

class QPainter;

namespace kiv {

class TKivBrush;
class TKivCanvas;
class TKivCorners;
class TKivFont;
class TKivPen;

enum TCanvasStretchQuality : std::uint8_t { sqHigh, sqLow };

// Draws rich text at (X, Y) through the canvas; the rich-text library registers it.
using TRichTextDraw = void (*)(TKivCanvas& Canvas, const QString& Text, int X, int Y);

class TKivCanvas : public IKivCanvas2D, public IKivCanvasText, public IKivCanvasDevice {
 public:
  TKivCanvas();
  ~TKivCanvas() override;
  TKivCanvas(const TKivCanvas&) = delete;
  TKivCanvas& operator=(const TKivCanvas&) = delete;

  // The rich-text renderer used by TextOut with AllowHtml; none draws plain text.
  static void SetRichTextRenderer(TRichTextDraw Renderer);
  static TRichTextDraw RichTextRenderer();

  // Names the interfaces share with helpers and derived forms below.
  using IKivCanvas2D::Arc;
  using IKivCanvas2D::ClipRectangle;
  using IKivCanvas2D::Donut;
  using IKivCanvas2D::Ellipse;
  using IKivCanvas2D::LineTo;
  using IKivCanvas2D::MoveTo;
  using IKivCanvas2D::Rectangle;
  using IKivCanvas2D::RoundRect;
  using IKivCanvasText::TextOut;

  // ---- the canvas state and the device ----
  virtual void SetReferenceCanvas(QPainter* Value);
  // Re-apply the canvas attributes to the device; a device canvas overrides these.
  virtual void ApplyBrush(const TKivBrush& ABrush);
  virtual void ApplyFont();
  virtual void ApplyPen();
  virtual void SetCharacterExtra(int Value);
  virtual void AssignBrush(const TKivBrush& ABrush, TAlphaColor AColor, TAlphaColor ABackColor);
  virtual void AssignVisiblePenColor(const TKivPen& APen, TAlphaColor AColor);
  // Composes Transparency with the current one; no blend object on an alpha canvas.
  virtual std::unique_ptr<TKivBlend> BeginBlending(const TRectF& R, TKivTransparency ATransparency);
  // Restores the transparency saved by the matching BeginBlending.
  virtual void EndBlending(std::unique_ptr<TKivBlend> Blend);

  // ---- operations that follow from others ----
  void LineTo(int X, int Y) override;
  void Line(float X0, float Y0, float X1, float Y1) override;
  void DoHorizLine(float X0, float X1, float Y) override;
  void DoVertLine(float X, float Y0, float Y1) override;
  void PolygonConcave(const TPointArray& Points) override;
  // Straight segments; Tension and Z are ignored.
  void Curve(const TPointArray& Points, float Tension, bool Closed, int Z) override;
  // The angles' points on the ellipse, then the point form.
  void Arc(int Left, int Top, int Right, int Bottom, double StartAngle, double EndAngle) override;
  // Nothing by default.
  void ArcTo(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4, bool ClockWise) override;
  // Nothing by default.
  void Donut(const TRectF& R, double StartAngle, double EndAngle, double HolePercent) override;
  // Lines in the top-left and bottom-right colours.
  void Frame3D(TRectF& Rect, TAlphaColor TopColor, TAlphaColor BottomColor, int Width) override;
  // One Draw per tile.
  void TileDraw(int X, int Y, int Width, int Height, const QImage& Graphic) override;
  // Roundness is ignored.
  void ClipRectangle(const TRectF& Rect, float RoundX, float RoundY) override;
  // The ellipse's rectangle.
  void ClipEllipse(const TRectF& Rect, bool Inverted) override;
  // The bounding rectangle of the first NumPoints points.
  void ClipPolygon(const TPointArray& Points, int NumPoints, bool DiffRegion) override;
  // Rounded TextSize.
  int TextHeight(const QString& St) override;
  int TextWidth(const QString& St) override;

  // ---- non-virtual operations ----
  void AssignBrush(const TKivBrush& ABrush);
  void AssignBrush(const TKivBrush& ABrush, TAlphaColor ABackColor);
  void AssignBrushColor(const TKivBrush& ABrush, TAlphaColor AColor, TAlphaColor ABackColor);
  void AssignVisiblePen(const TKivPen& APen);
  // Copies AFont, its size scaled by FontZoom when text follows the zoom.
  void AssignFont(const TKivFont& AFont);
  // Black solid pen of width 1, opaque white solid brush, default black font.
  void ResetState();
  static std::uint8_t ColorAlpha(TAlphaColor AColor);
  static TAlphaColor ColorFrom(TAlphaColor AColor, std::uint8_t Alpha);

  // The outline of an arrow from FromPoint to ToPoint: a head ArrowHeight long
  // and ArrowWidth wide, on a shaft ArrowPercent of the head's width. Seven
  // points: tail, shaft end, head corner, tip, head corner, shaft end, tail.
  static TPointArray GetArrowPoints(const TPointF& FromPoint, const TPointF& ToPoint, float ArrowWidth,
                                    float ArrowHeight, int ArrowPercent);
  // Filled: a polygon; else the outline only.
  void Arrow(bool Filled, int ArrowPercent, const TPointF& FromPoint, const TPointF& ToPoint,
             float ArrowWidth, float ArrowHeight);

  static bool IsConvexPolygon(const TPointArray& P);
  // Replaces Points by their convex hull, clockwise on screen; false (and
  // Points unchanged) when fewer than three points are given.
  static bool ConvexHull(TPointArray& Points);

  void Ellipse(const TRectF& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
  void Rectangle(const TRectF& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  // The rectangle's outline as four lines.
  void DoRectangle(const TRectF& Rect);
  void LineTo(const TPointF& P) { LineTo(P.X, P.Y); }
  void MoveTo(const TPointF& P) { MoveTo(P.X, P.Y); }
  void Line(const TPointF& FromPoint, const TPointF& ToPoint);
  // A rectangle whose corners are each round, bevelled or square.
  void RoundRect(const TRectF& R, int X, int Y, const TKivCorners& ACorners);
  // With AllowHtml the registered rich-text renderer draws the text.
  void TextOut(float X, float Y, const QString& Text, bool AllowHtml);

  // Rotated text turns about Center instead of its own position until the
  // centre is cleared.
  void SetTextCenter(const TPointF& Center) {
    IUseTextCenter = true;
    ITextCenter = Center;
  }
  void ClearTextCenter() { IUseTextCenter = false; }
  // The centre set by SetTextCenter, none once cleared.
  const TPointF* TextCenter() const { return IUseTextCenter ? &ITextCenter : nullptr; }

  // Top-left corner of a text drawn at (X, Y) under the current TextAlign.
  TPointF TextOrigin(float X, float Y, const QString& Text);
  // Opacity of every drawing operation: 1 - Transparency / 100.
  double Opacity() const { return 1 - FTransparency * 0.01; }

  // ---- properties ----
  TKivBrush& Brush() { return *FBrush; }
  TKivFont& Font() { return *FFont; }
  TKivPen& Pen() { return *FPen; }
  TKivGradient& Gradient();
  int FontHeight();
  QPainter* ReferenceCanvas() const { return FCanvas; }
  const TRectF& Bounds() const { return FBounds; }
  void SetBounds(const TRectF& Value) { FBounds = Value; }
  double FontZoom() const { return FFontZoom; }
  void SetFontZoom(double Value) { FFontZoom = Value; }
  bool Metafiling() const { return FMetafiling; }
  void SetMetafiling(bool Value) { FMetafiling = Value; }
  TCanvasStretchQuality StretchDrawQuality() const { return FStretchQuality; }
  void SetStretchDrawQuality(TCanvasStretchQuality Value) { FStretchQuality = Value; }
  bool SupportsAlpha() const { return FSupportsAlpha; }
  bool SupportsConcave() const { return FSupportsConcave; }

  // Current transparency percent applied to every operation.
  TKivTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TKivTransparency Value) { FTransparency = Value; }
  // Transparencies saved by blends that have not ended yet.
  std::size_t SavedTransparencyCount() const { return ITranspStack.size(); }

 protected:
  // The pen a bevelled frame draws with: solid, one pixel wide, no gradient.
  void PrepareFramePen();
  // Font copy with an explicit size, before the FontZoom rule.
  void AssignFontSized(const TKivFont& AFont, float Size);
  // Forgets every saved transparency and draws opaque again.
  void ResetTransparency();
  // Whether font sizes follow FontZoom.
  void SetZoomText(bool Value) { IZoomText = Value; }

 private:
  void ConnectAttributes();

  TKivTransparency FTransparency = 0;
  bool IChangingFont = false;
  std::vector<TKivTransparency> ITranspStack;
  bool FSupportsAlpha = true;
  bool FSupportsConcave = true;
  bool IZoomText = true;
  bool IUseTextCenter = false;
  TPointF ITextCenter;

  TCanvasStretchQuality FStretchQuality = sqHigh;
  bool FMetafiling = false;
  std::unique_ptr<TKivBrush> FBrush;
  QPainter* FCanvas = nullptr;
  std::unique_ptr<TKivFont> FFont;
  std::unique_ptr<TKivPen> FPen;
  TRectF FBounds;
  double FFontZoom = 100;
};

}  // namespace kiv
