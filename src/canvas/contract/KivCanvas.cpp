/*
 * Implements the device-independent part of the canvas. It owns pen, brush and font objects whose
 * change callbacks pass each edit to the device through the Apply hooks, and it builds many
 * operations (lines, frames, arcs, arrows, rounded rectangles, clipping fallbacks) from a few
 * primitives such as MoveTo, LineTo, Polygon and ClipRectangle. Bulk assignments disconnect the
 * callbacks, change the attribute, reconnect and apply once, so the device gets a single update.
 * Transparency is kept on a stack that BeginBlending composes into and EndBlending pops, so the
 * calls must pair. A process-wide rich-text renderer can be installed for HTML text.
 */
#include "kiv/canvas/contract/KivCanvas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "canvas/contract/RoundRectOutline.h"
#include "kiv/canvas/attributes/KivBrush.h"
#include "kiv/canvas/attributes/KivCorners.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/platform/KivColor.h"
#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "platform/SystemFont.h"

namespace kiv {

namespace {
// Shared by every canvas; while it is null, HTML text is drawn as plain text.
TRichTextDraw GRichTextRenderer = nullptr;
}  // namespace

TKivCanvas::TKivCanvas()
    : FBrush(std::make_unique<TKivBrush>()),
      FFont(std::make_unique<TKivFont>()),
      FPen(std::make_unique<TKivPen>()) {
  ConnectAttributes();
}

TKivCanvas::~TKivCanvas() = default;

void TKivCanvas::ConnectAttributes() {
  FPen->SetOnChange([this](TPersistent*) { ApplyPen(); });
  FBrush->SetOnChange([this](TPersistent*) { ApplyBrush(*FBrush); });
  // The font callback is skipped while IChangingFont is set, so AssignFontSized and ResetState can
  // change several font properties and apply them once at the end.
  FFont->SetOnChange([this](TPersistent*) {
    if (!IChangingFont) ApplyFont();
  });
}

void TKivCanvas::SetRichTextRenderer(TRichTextDraw Renderer) { GRichTextRenderer = Renderer; }
TRichTextDraw TKivCanvas::RichTextRenderer() { return GRichTextRenderer; }

// ---- the canvas state and the device ----

void TKivCanvas::SetReferenceCanvas(QPainter* Value) { FCanvas = Value; }
// These hooks do nothing here; only ApplyFont acts, forwarding the inter-character spacing.
void TKivCanvas::ApplyBrush(const TKivBrush&) {}
void TKivCanvas::ApplyFont() { SetCharacterExtra(FFont->InterCharSize()); }
void TKivCanvas::ApplyPen() {}
void TKivCanvas::SetCharacterExtra(int) {}

void TKivCanvas::AssignBrush(const TKivBrush& ABrush, TAlphaColor AColor, TAlphaColor ABackColor) {
  // Disconnecting first keeps Assign and SetColor from calling ApplyBrush once per property;
  // ConnectAttributes then re-links the callbacks and the brush is applied once.
  FBrush->SetOnChange({});
  FBrush->Assign(ABrush);
  // A brush of style None keeps the colour copied from ABrush; any other style takes AColor, or
  // white on a monochrome canvas.
  if (FBrush->Style() != TBrushKind::None) FBrush->SetColor(Monochrome() ? clWhite : AColor);
  SetBackColor(ABackColor);
  ConnectAttributes();
  ApplyBrush(*FBrush);
}

void TKivCanvas::AssignVisiblePenColor(const TKivPen& APen, TAlphaColor AColor) {
  FPen->SetOnChange({});
  // An invisible pen is not copied; the current pen is only switched to the clear style.
  if (APen.Visible()) {
    FPen->Assign(APen);
    FPen->SetColor(Monochrome() ? clBlack : AColor);
  } else {
    FPen->SetStyle(psClear);
  }
  ConnectAttributes();
  ApplyPen();
}

std::unique_ptr<TKivBlend> TKivCanvas::BeginBlending(const TRectF&, TKivTransparency ATransparency) {
  ITranspStack.push_back(FTransparency);
  // Opacities multiply: with a current 20 and ATransparency 50, the result is 100 − round(80 × 50
  // × 0.01) = 60. No blend object is created here, so nullptr is returned.
  FTransparency = TKivTransparency(100 - Round((100 - FTransparency) * (100 - ATransparency) * 0.01));
  return nullptr;
}

void TKivCanvas::EndBlending(std::unique_ptr<TKivBlend>) {
  // An EndBlending without a matching BeginBlending throws instead of popping an empty stack.
  if (ITranspStack.empty()) throw EAssertionFailed("Canvas Transparency Stack might be corrupt");
  FTransparency = ITranspStack.back();
  ITranspStack.pop_back();
}

// ---- operations that follow from others ----

void TKivCanvas::LineTo(int X, int Y) { LineTo(float(X), float(Y)); }

void TKivCanvas::Arc(int Left, int Top, int Right, int Bottom, double StartAngle, double EndAngle) {
  // Example: Left 0, Top 0, Right 100, Bottom 50 give A 50, B 25 and centre (50, 25), and 90
  // degrees maps to (50, 0). Odd sizes lose half a pixel to integer division.
  const int A = (Right - Left) / 2, B = (Bottom - Top) / 2;
  const int CX = Left + A, CY = Top + B;
  auto PointAt = [&](double Degrees) {
    const double Rad = Degrees * DegToRad;
    return TPoint{Round(A * std::cos(Rad)) + CX, CY - Round(B * std::sin(Rad))};
  };
  TPoint Start = PointAt(StartAngle), End = PointAt(EndAngle);
  // When StartAngle is not less than EndAngle, the two points are exchanged before the point-based
  // Arc is called.
  if (StartAngle >= EndAngle) std::swap(Start, End);
  Arc(Left, Top, Right, Bottom, Start.X, Start.Y, End.X, End.Y);
}

// ArcTo and Donut draw nothing on this base canvas.
void TKivCanvas::ArcTo(int, int, int, int, int, int, int, int, bool) {}
void TKivCanvas::Donut(const TRectF&, double, double, double) {}

void TKivCanvas::PrepareFramePen() {
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  // A visible pen gradient is hidden so frame lines are drawn in the plain colours that Frame3D
  // sets.
  if (FPen->IsGradientVisible()) FPen->Fill().Gradient().SetVisible(false);
}

void TKivCanvas::Frame3D(TRectF& Rect, TAlphaColor TopColor, TAlphaColor BottomColor, int Width) {
  PrepareFramePen();
  // Each pass draws a one-pixel ring, left and top in TopColor and right and bottom in
  // BottomColor, then shrinks Rect by one on every side; Rect (0, 0, 10, 10) with Width 2 is left
  // as (2, 2, 8, 8).
  for (int I = 0; I < Width; ++I) {
    const float Right = Rect.Right - 1, Bottom = Rect.Bottom - 1;
    FPen->SetColor(TopColor);
    MoveTo(Rect.Left, Bottom);
    LineTo(Rect.Left, Rect.Top);
    LineTo(Right, Rect.Top);
    FPen->SetColor(BottomColor);
    LineTo(Right, Bottom);
    LineTo(Rect.Left, Bottom);
    Rect = TRectF{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
  }
}

void TKivCanvas::TileDraw(int X, int Y, int Width, int Height, const QImage& Graphic) {
  // A null image draws nothing.
  if (Graphic.isNull()) return;
  // Tiles start at X, Y and step by the image size; a tile that starts inside Width or Height is
  // drawn whole, so the last row or column can extend past the area.
  for (int Top = 0; Top < Height; Top += Graphic.height())
    for (int Left = 0; Left < Width; Left += Graphic.width()) Draw(X + Left, Y + Top, Graphic);
}

int TKivCanvas::TextHeight(const QString& St) { return Round(TextSize(St).Y); }
int TKivCanvas::TextWidth(const QString& St) { return Round(TextSize(St).X); }
// These fallbacks ignore the corner radii and Invert, and clip to the bounding rectangle.
void TKivCanvas::ClipRectangle(const TRectF& Rect, float, float) { ClipRectangle(Rect); }
void TKivCanvas::ClipEllipse(const TRectF& Rect, bool) { ClipRectangle(Rect); }

void TKivCanvas::ClipPolygon(const TPointArray& Points, int NumPoints, bool) {
  // NumPoints is clamped to the range 0 to Points.size(), so a negative or zero count clips
  // nothing.
  const auto Count = std::min<std::size_t>(std::size_t(std::max(NumPoints, 0)), Points.size());
  if (Count == 0) return;
  const TRectF R = BoundsOf(std::span(Points).first(Count));
  ClipRectangle(TRectF{R.Left, R.Top, R.Right + 1, R.Bottom + 1});
}

// The tension and the last argument are ignored; points are joined by straight segments.
void TKivCanvas::Curve(const TPointArray& Points, float, bool Closed, int) {
  if (Closed)
    Polygon(Points);
  else
    Polyline(Points);
}

void TKivCanvas::DoHorizLine(float X0, float X1, float Y) {
  MoveTo(X0, Y);
  LineTo(X1, Y);
}

void TKivCanvas::DoVertLine(float X, float Y0, float Y1) {
  MoveTo(X, Y0);
  LineTo(X, Y1);
}

void TKivCanvas::Line(float X0, float Y0, float X1, float Y1) {
  MoveTo(X0, Y0);
  LineTo(X1, Y1);
}

void TKivCanvas::PolygonConcave(const TPointArray& Points) { Polygon(Points); }

// ---- non-virtual operations ----

void TKivCanvas::AssignBrush(const TKivBrush& ABrush) {
  AssignBrush(ABrush, ABrush.Color(), ABrush.BackColor());
}

void TKivCanvas::AssignBrush(const TKivBrush& ABrush, TAlphaColor ABackColor) {
  AssignBrush(ABrush, ABrush.Color(), ABackColor);
}

void TKivCanvas::AssignBrushColor(const TKivBrush& ABrush, TAlphaColor AColor, TAlphaColor ABackColor) {
  AssignBrush(ABrush, AColor, ABackColor);
}

void TKivCanvas::AssignVisiblePen(const TKivPen& APen) { AssignVisiblePenColor(APen, APen.Color()); }

void TKivCanvas::AssignFont(const TKivFont& AFont) { AssignFontSized(AFont, AFont.Size()); }

// IChangingFont suppresses the font callback through Assign, SetSize and SetColor, and ApplyFont
// then runs once.
void TKivCanvas::AssignFontSized(const TKivFont& AFont, float Size) {
  IChangingFont = true;
  FFont->Assign(AFont);
  // With zoom-text on and FontZoom 150, size 10 becomes 15; the result is never below 1, so
  // FontZoom 5 with size 10 gives 1 rather than 0.5.
  FFont->SetSize(IZoomText && FFontZoom != 100 ? float(std::max(1.0, FFontZoom * Size * 0.01)) : Size);
  // The text colour: monochrome text is black.
  if (Monochrome()) FFont->SetColor(clBlack);
  IChangingFont = false;
  ApplyFont();
}

void TKivCanvas::ResetState() {
  // Callbacks are detached while defaults are written, then pen, brush and font are each applied
  // once.
  FPen->SetOnChange({});
  FBrush->SetOnChange({});
  IChangingFont = true;
  FPen->SetColor(clBlack);
  FPen->SetWidth(1);
  FPen->SetStyle(psSolid);
  FBrush->SetColor(clWhite);
  FBrush->SetStyle(TBrushKind::Solid);
  FBrush->SetImage(nullptr);
  FBrush->SetGradient(nullptr);
  FFont->SetColor(clBlack);
  FFont->SetStyle(TFontStyles{});
  FFont->SetFamily(DefaultFontFamily());
  FFont->SetSize(float(DefaultFontSize()));
  IChangingFont = false;
  ConnectAttributes();
  ApplyPen();
  ApplyBrush(*FBrush);
  ApplyFont();
  SetBackColor(clWhite);
  SetBackMode(cbmTransparent);
  SetTextAlign(TA_LEFT);
}

std::uint8_t TKivCanvas::ColorAlpha(TAlphaColor AColor) { return AlphaOf(AColor); }
TAlphaColor TKivCanvas::ColorFrom(TAlphaColor AColor, std::uint8_t Alpha) { return WithAlpha(AColor, Alpha); }

TPointArray TKivCanvas::GetArrowPoints(const TPointF& FromPoint, const TPointF& ToPoint, float ArrowWidth,
                                       float ArrowHeight, int ArrowPercent) {
  const double DX = ToPoint.X - FromPoint.X, DY = ToPoint.Y - FromPoint.Y;
  const double Length = std::hypot(DX, DY);
  // A zero-length arrow yields seven copies of ToPoint, so callers still get the usual seven
  // points.
  if (Length == 0) return TPointArray(7, ToPoint);
  const double UX = DX / Length, UY = DY / Length;  // along the arrow
  const double NX = -UY, NY = UX;                   // across it
  const double Head = ArrowWidth * 0.5, Shaft = Head * ArrowPercent * 0.01;
  const double BaseX = ToPoint.X - UX * ArrowHeight, BaseY = ToPoint.Y - UY * ArrowHeight;
  auto At = [&](double X, double Y, double Side) {
    return TPointF{float(X + NX * Side), float(Y + NY * Side)};
  };
  // Order: shaft start, shaft at head base, head corner, tip, other head corner, other shaft base,
  // other shaft start. From (0, 0) to (10, 0) with width 4, height 3 and percent 50 gives (0,1)
  // (7,1) (7,2) (10,0) (7,-2) (7,-1) (0,-1).
  return {At(FromPoint.X, FromPoint.Y, Shaft),
          At(BaseX, BaseY, Shaft),
          At(BaseX, BaseY, Head),
          ToPoint,
          At(BaseX, BaseY, -Head),
          At(BaseX, BaseY, -Shaft),
          At(FromPoint.X, FromPoint.Y, -Shaft)};
}

void TKivCanvas::Arrow(bool Filled, int ArrowPercent, const TPointF& FromPoint, const TPointF& ToPoint,
                       float ArrowWidth, float ArrowHeight) {
  const TPointArray P = GetArrowPoints(FromPoint, ToPoint, ArrowWidth, ArrowHeight, ArrowPercent);
  if (Filled)
    Polygon(P);
  else
    Polyline(ClosedOutline(P));
}

namespace {
double Cross(const TPointF& O, const TPointF& A, const TPointF& B) {
  // The cross product is positive for a turn one way, negative for the other and zero when the
  // three points are collinear.
  return double(A.X - O.X) * (B.Y - O.Y) - double(A.Y - O.Y) * (B.X - O.X);
}
}  // namespace

bool TKivCanvas::IsConvexPolygon(const TPointArray& P) {
  const std::size_t N = P.size();
  // Each consecutive triple is tested; collinear triples count for neither sign, so fewer than
  // three points or all-collinear points give false.
  if (N < 3) return false;
  bool Positive = false, Negative = false;
  for (std::size_t I = 0; I < N; ++I) {
    const double C = Cross(P[I], P[(I + 1) % N], P[(I + 2) % N]);
    Positive = Positive || C > 0;
    Negative = Negative || C < 0;
  }
  return Positive != Negative;
}

bool TKivCanvas::ConvexHull(TPointArray& Points) {
  // With fewer than three points, Points is left unchanged and false is returned.
  if (Points.size() < 3) return false;
  TPointArray Sorted = Points;
  std::sort(Sorted.begin(), Sorted.end(),
            [](const TPointF& A, const TPointF& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
  // Monotone chain: lower hull, then upper hull.
  TPointArray Hull;
  auto AddChain = [&](auto Begin, auto End, std::size_t Floor) {
    for (auto It = Begin; It != End; ++It) {
      while (Hull.size() > Floor && Cross(Hull[Hull.size() - 2], Hull.back(), *It) <= 0) Hull.pop_back();
      Hull.push_back(*It);
    }
  };
  AddChain(Sorted.begin(), Sorted.end(), 1);
  // rbegin() + 1 skips the rightmost point, which already ends the lower chain; the floor set to
  // the lower chain's size keeps the upper pass from popping into it.
  AddChain(Sorted.rbegin() + 1, Sorted.rend(), Hull.size());
  Hull.pop_back();  // the first point again
  Points = std::move(Hull);
  return true;
}

void TKivCanvas::DoRectangle(const TRectF& Rect) {
  MoveTo(Rect.Left, Rect.Top);
  LineTo(Rect.Right, Rect.Top);
  LineTo(Rect.Right, Rect.Bottom);
  LineTo(Rect.Left, Rect.Bottom);
  // Returning to the start point closes the outline.
  LineTo(Rect.Left, Rect.Top);
}

void TKivCanvas::Line(const TPointF& FromPoint, const TPointF& ToPoint) {
  Line(FromPoint.X, FromPoint.Y, ToPoint.X, ToPoint.Y);
}

void TKivCanvas::RoundRect(const TRectF& R, int X, int Y, const TKivCorners& ACorners) {
  const TPointArray Outline = RoundRectOutline(R, X, Y, ACorners);
  // A brush of any style but None fills the outline; otherwise the closed outline is drawn only
  // with a visible, non-clear pen, and nothing is drawn at all when neither holds.
  if (FBrush->Style() != TBrushKind::None)
    Polygon(Outline);
  else if (FPen->Visible() && FPen->Style() != psClear)
    Polyline(ClosedOutline(Outline));
}

void TKivCanvas::TextOut(float X, float Y, const QString& Text, bool AllowHtml) {
  // HTML is used only when it is allowed and a renderer is installed, and the renderer receives
  // rounded coordinates.
  if (AllowHtml && GRichTextRenderer)
    GRichTextRenderer(*this, Text, Round(X), Round(Y));
  else
    TextOut(X, Y, Text);
}

TPointF TKivCanvas::TextOrigin(float X, float Y, const QString& Text) {
  int Align = TextAlign();
  // The bottom flag is removed first, shifting Y up by the text height, so the remaining value can
  // be compared against the horizontal alignments.
  if (Align >= TA_BOTTOM) {
    Y -= TextHeight(Text);
    Align -= TA_BOTTOM;
  }
  if (Align == TA_CENTER) {
    // With text 15 pixels wide, X moves left by 7.
    const int HalfWidth = TextWidth(Text) / 2;  // truncated
    X -= HalfWidth;
  } else if (Align == TA_RIGHT) {
    X -= TextWidth(Text);
  }
  return {X, Y};
}

TKivGradient& TKivCanvas::Gradient() { return FBrush->Gradient(); }

// The height of the capital W serves as the font height.
int TKivCanvas::FontHeight() { return TextHeight(QStringLiteral("W")); }

void TKivCanvas::ResetTransparency() {
  FTransparency = 0;
  // Any entries left by an unbalanced earlier pass are discarded with the stack.
  ITranspStack.clear();
}

}  // namespace kiv
