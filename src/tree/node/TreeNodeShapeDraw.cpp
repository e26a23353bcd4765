// How a node paints itself on the tree's canvas: shadow, fill, gradient,
// border, picture, text and selection marks.
#include <QVarLengthArray>
#include <algorithm>

#include "canvas/qt/KivCanvas3D.h"
#include "kiv/canvas/attributes/KivFont.h"
#include "kiv/canvas/attributes/KivGradient.h"
#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/attributes/KivPicture.h"
#include "kiv/canvas/attributes/KivShadow.h"
#include "kiv/canvas/contract/KivBlend.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/draw/TreeDetail.h"
#include "kiv/tree/draw/TreeDrawContext.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeShapeBrush.h"
#include "tree/shape/SelectionHandles.h"
#include "tree/shape/ShapeOutline.h"
#include "tree/shape/ShapeTextLayout.h"

namespace kiv {
namespace {

// Points around a circle that a gradient fills to stay inside it.
constexpr int EllipseGradientPoints = 72;

// Each side moves out by By; for example {0,0,10,10} grown by 2 gives {-2,-2,12,12}.
TRectF Grown(const TRectF& R, float By) { return {R.Left - By, R.Top - By, R.Right + By, R.Bottom + By}; }

TRectF Moved(const TRectF& R, float DX, float DY) {
  return {R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

// Copies only the first Count points; Count must not exceed the number of points held.
TPointArray FirstPoints(const TShapePoints& Points, int Count) {
  return TPointArray(Points.begin(), Points.begin() + Count);
}

// The four styles with no area, which need special handling for selection fill and gradients.
bool IsLineStyle(TTreeShapeStyle Style) {
  return Style == tssVertLine || Style == tssHorizLine || Style == tssLine || Style == tssInvertLine;
}

// Half the width of a visible pen, else 0.
float HalfWidth(const TKivPen& Pen) { return Pen.Visible() ? Pen.Width() / 2 : 0; }

// The shape's own formats, else the tree's defaults.
const TKivPen& ShownBorder(const TTreeNodeShape& Shape, const TTreeDrawContext& Context) {
  return Shape.BorderIfAny() ? *Shape.BorderIfAny() : Context.DefaultBorder;
}
const TKivBrush& ShownBrush(const TTreeNodeShape& Shape, const TTreeDrawContext& Context) {
  if (const TKivBrush* Own = Shape.BrushIfAny()) return *Own;
  // With no brush of its own, a plain-fill node takes the plain brush ahead of the tree's default.
  if (Shape.PlainFill()) return TTreeShapeBrush::Plain();
  return Context.DefaultBrush;
}
const TKivFont& ShownFont(const TTreeNodeShape& Shape, const TTreeDrawContext& Context) {
  return Shape.FontIfAny() ? *Shape.FontIfAny() : Context.DefaultFont;
}

// The image a picture is drawn with: a TKivPicture's filtered one.
const QImage& DrawnImage(const TPicture& Picture) {
  // A TKivPicture is drawn through its filtered image; any other picture through its raw one.
  if (auto* Filtered = dynamic_cast<const TKivPicture*>(&Picture)) return Filtered->Filtered();
  return Picture.Image();
}

// Transparency of a node's body or text: composed into the canvas on a
// canvas with alpha, blended through a bitmap over Rect on one without.
class TTransparencyScope {
 public:
  // A transparency of 0 opens nothing, and the destructor then does nothing either; everything
  // drawn while the scope lives is blended as one.
  TTransparencyScope(TCanvas3D& Canvas, TKivTransparency Transparency, const TRectF& Rect)
      : FCanvas(Canvas), FTransparency(Transparency) {
    if (Transparency == 0) return;
    if (Canvas.SupportsAlpha())
      FOpen = true, FBlend = Canvas.BeginBlending({}, Transparency);
    else
      FBlend = std::make_unique<TKivBlend>(Canvas, Rect);
  }
  // Ends the alpha layer on canvases that opened one, else blends the captured bitmap with the
  // stored transparency.
  ~TTransparencyScope() {
    if (FOpen)
      FCanvas.EndBlending(std::move(FBlend));
    else if (FBlend)
      FBlend->DoBlend(FTransparency);
  }
  // Not copyable, so each blend is ended exactly once.
  TTransparencyScope(const TTransparencyScope&) = delete;
  TTransparencyScope& operator=(const TTransparencyScope&) = delete;

 private:
  TCanvas3D& FCanvas;
  TKivTransparency FTransparency;
  bool FOpen = false;
  std::unique_ptr<TKivBlend> FBlend;
};

}  // namespace

// ---- outline points ----

int TTreeNodeShape::GetShapePoints(const TRectF& Rect, TShapePoints& Points) const {
  return StylePoints(FStyle, Rect, RoundSize(), Points);
}

int TTreeNodeShape::GetCornerPoints(const TRectF& Rect, TShapePoints& Points) const {
  return CornerPoints(Rect, RoundSize(), Points);
}

int TTreeNodeShape::GetTrianglePoints(const TRectF& Rect, TShapePoints& Points, float, float) const {
  return TrianglePoints(FStyle, Rect, Points);
}

TRectF TTreeNodeShape::ProjectRect(TCanvas3D& Canvas, const TRectF& Rect) const {
  // Projects the rectangle at the tree's depth TreeZ.
  return Canvas.CalcRect3D(Rect, TreeZ);
}

// ---- painting ----

void TTreeNodeShape::Draw(const TTreeDrawContext& Context) {
  // Pictures not centred are drawn before the body; a centred one is drawn inside DrawShape over
  // the body. Selection marks are left out when printing.
  if (Context.ShowImages && FImageAlignment != iaCenter) DrawImage(Context);
  const TRectF Rect = Bounds();
  if (Context.ShowShapes) DrawShape(Context, Rect);
  if (Context.ShowText) DrawShapeText(Context, Rect);
  if (FSelected && !Context.Printing) {
    if (Context.Designing)
      DrawDesignHandles();
    else
      DrawSelectionOutline(Context);
  }
}

void TTreeNodeShape::DrawShape(const TTreeDrawContext& Context, const TRectF& Rect) {
  TCanvas3D& Canvas = Context.Canvas;
  const TKivPen& Border = ShownBorder(*this, Context);
  const float PenHalf = HalfWidth(Border);
  const TKivShadow* OwnShadow = ShadowIfAny();
  const bool HasShadow = OwnShadow && OwnShadow->Visible();
  // The blend area covers half the pen and the shadow's offset: a 0..100 rect with a pen of width
  // 4 spans -2..102, and a horizontal shadow of 5 extends Right to 107.
  TRectF BlendRect = ProjectRect(Canvas, Grown(Rect, PenHalf));
  if (HasShadow) {
    BlendRect.Right += OwnShadow->HorizSize();
    BlendRect.Bottom += OwnShadow->VertSize();
  }
  // Body transparency is applied only on a TKivCanvas3D canvas.
  const bool Blends = FTransparency > 0 && dynamic_cast<TKivCanvas3D*>(&Canvas);
  // The scope lasts to the end of the method, so shadow, body and centred picture are blended
  // together.
  TTransparencyScope Transparency(Canvas, Blends ? FTransparency : 0, BlendRect);

  // Clears an image left on the canvas brush by earlier drawing, so it does not fill this body.
  if (Canvas.Brush().ImageIfAny()) Canvas.Brush().SetImage(nullptr);

  // A shadow is drawn only under an opaque node, with a visible shadow of nonzero size; the
  // cleared pen keeps it unoutlined.
  if (!FTransparent && HasShadow && OwnShadow->Size() != 0) {
    Canvas.Pen().SetStyle(psClear);
    Canvas.Brush().SetColor(OwnShadow->Color());
    Canvas.Brush().SetStyle(TBrushKind::Solid);
    DrawShadowShape(Grown(Rect, PenHalf), Canvas, FStyle);
  }

  // A selection fill takes precedence over the gradient and the brush.
  if (FSelected && Context.FillSelected) {
    Canvas.Brush().SetStyle(TBrushKind::Solid);
    Canvas.Brush().SetColor(Context.SelectedColor);
    // Hides a gradient held by the canvas brush so the solid selection colour shows.
    if (Canvas.Brush().GradientIfAny()) Canvas.Gradient().SetVisible(false);
    // A selected line gets a coloured box behind it.
    if (IsLineStyle(FStyle)) DrawShapeStyle(Rect, Canvas, tssRectangle);
  } else if (const TKivGradient* Gradient = GradientIfAny(); Gradient && Gradient->Visible()) {
    // The gradient is painted first; the body is then drawn with no brush, so only its border
    // strokes over it.
    DrawGradient(Rect, Canvas);
    Canvas.Brush().SetStyle(TBrushKind::None);
  } else if (!FTransparent) {
    // The effective brush's own colours: drawing must not give the node a brush of its own.
    const TKivBrush& Brush = ShownBrush(*this, Context);
    // A plain-fill node replaces the brush's colour with its own FColor.
    Canvas.AssignBrush(Brush, IPlainFill ? FColor : Brush.Color(), Brush.BackColor());
  } else {
    Canvas.Brush().SetStyle(TBrushKind::None);
  }

  const TKivPen* Pen = &Border;
  // Under the mouse, the hot-track border replaces the node's border when the hot track asks for
  // it.
  if (IMouseInside && Context.HotTrack && Context.HotTrack->UseBorder()) Pen = &Context.HotTrack->Border();
  Canvas.AssignVisiblePenColor(*Pen, Pen->Color());
  // A border thinner than a quarter of a device pixel around a plainly filled
  // body (on a map) costs far more to stroke than the ink it adds: the body
  // takes that ink into its fill instead.
  const TKivGradient* BrushGradient = Canvas.Brush().GradientIfAny();
  // Only a solid, gradient-free fill can take the border's ink; a clear pen or a hollow body keeps
  // the border as it is.
  if (Canvas.Pen().Style() != psClear && Canvas.Brush().Style() == TBrushKind::Solid &&
      !(BrushGradient && BrushGradient->Visible()) && Context.Detail.FaintBorder(*Pen)) {
    Canvas.Brush().SetColor(Context.Detail.FillWithBorderInk(Canvas.Brush().Color(), *Pen, Rect));
    Canvas.Pen().SetStyle(psClear);
  }

  // With a clear pen and no brush the outline would draw nothing, so it is skipped.
  if (Canvas.Pen().Style() != psClear || Canvas.Brush().Style() != TBrushKind::None)
    DrawShapeStyle(Rect, Canvas, FStyle);

  // A centred picture is stretched over the whole projected body, after the body itself.
  if (FImageAlignment == iaCenter && IImageWidth > 0)
    if (TPicture* Picture = GetPicture()) Canvas.StretchDraw(ProjectRect(Canvas, Rect), DrawnImage(*Picture));
}

void TTreeNodeShape::DrawShadowShape(const TRectF& Rect, TCanvas3D& Canvas, TTreeShapeStyle AStyle) {
  const TKivShadow& Shadow = this->Shadow();
  // A hard shadow is the same outline moved by the shadow's offsets, filled with the brush the
  // caller set.
  if (!Shadow.Smooth()) {
    // Drawn with the canvas brush, so the shadow's transparency is applied here.
    TTransparencyScope Transparency(Canvas, Shadow.Transparency(),
                                    Moved(Rect, float(Shadow.HorizSize()), float(Shadow.VertSize())));
    DrawShapeStyle(Moved(Rect, float(Shadow.HorizSize()), float(Shadow.VertSize())), Canvas, AStyle);
    return;
  }
  // The shadow object applies its own transparency.
  switch (AStyle) {
    // A smooth shadow uses the shadow's own rectangle, rounded-rectangle and ellipse forms, and
    // outline points for other styles; an outline with no points draws nothing.
    case tssRectangle:
      Shadow.Draw(Canvas, Canvas.CalcRect3D(Rect, TreeZ), 0, 0);
      break;
    case tssRoundRectangle:
      Shadow.Draw(Canvas, Canvas.CalcRect3D(Rect, TreeZ), RoundSize(), 0);
      break;
    case tssCircle:
      Shadow.DrawEllipse(Canvas, Canvas.CalcRect3D(Rect, TreeZ));
      break;
    default: {
      TShapePoints Points;
      const int Count = GetShapePoints(Rect, Points);
      if (Count > 0) Shadow.Draw(Canvas, Canvas.Calc3DPoints(FirstPoints(Points, Count), TreeZ));
    }
  }
}

// Line styles are drawn in rounded whole units through the 3D line calls; areas keep float
// coordinates.
void TTreeNodeShape::DrawShapeStyle(const TRectF& Rect, TCanvas3D& Canvas, TTreeShapeStyle AStyle) {
  const float L = Rect.Left, T = Rect.Top, R = Rect.Right, B = Rect.Bottom;
  const float CX = (L + R) / 2, CY = (T + B) / 2;
  TShapePoints Points;
  switch (AStyle) {
    case tssRectangle:
      Canvas.RectangleWithZ(Rect, TreeZ);
      break;
    case tssCircle:
      Canvas.EllipseWithZ(L, T, R, B, TreeZ);
      break;
    case tssVertLine:
      Canvas.VertLine3D(Round(CX), Round(T), Round(B), TreeZ);
      break;
    case tssHorizLine:
      Canvas.HorizLine3D(Round(L), Round(R), Round(CY), TreeZ);
      break;
    // tssLine runs from top-left to bottom-right; tssInvertLine from bottom-left to top-right.
    case tssLine:
      Canvas.MoveTo3D(Round(L), Round(T), TreeZ);
      Canvas.LineTo3D(Round(R), Round(B), TreeZ);
      break;
    case tssInvertLine:
      Canvas.MoveTo3D(Round(L), Round(B), TreeZ);
      Canvas.LineTo3D(Round(R), Round(T), TreeZ);
      break;
    case tssDiamond:
      // The diamond's corners are the midpoints of the four sides.
      Canvas.PlaneWithZ({L, CY}, {CX, T}, {R, CY}, {CX, B}, TreeZ);
      break;
    case tssTriangleTop:
    case tssTriangleBottom:
    case tssTriangleLeft:
    case tssTriangleRight:
      GetTrianglePoints(Rect, Points, CY, CX);
      // Only the first three outline points are used.
      Canvas.TriangleWithZ(Points[0], Points[1], Points[2], TreeZ);
      break;
    case tssRoundRectangle: {
      // The rounded rectangle is projected first and then drawn in whole pixels with RoundSize as
      // both corner sizes.
      const TRectF P = Canvas.CalcRect3D(Rect, TreeZ);
      Canvas.RoundRect(Round(P.Left), Round(P.Top), Round(P.Right), Round(P.Bottom), RoundSize(),
                       RoundSize());
      break;
    }
    case tssCustom: {
      const int Count = GetShapePoints(Rect, Points);
      const auto* Polygon = dynamic_cast<const TPolygonShape*>(this);
      // A polyline is drawn as an open path; a two-point TPolygonShape as a single line; otherwise
      // a polygon needs at least three points for a TPolygonShape and at least one for any other
      // shape.
      if (Polygon && Polygon->IsPolyLine() && Count > 0) {
        Canvas.MoveTo3D(Round(Points[0].X), Round(Points[0].Y), TreeZ);
        for (int I = 1; I < Count; ++I) Canvas.LineTo3D(Round(Points[I].X), Round(Points[I].Y), TreeZ);
      } else if (Polygon && Count == 2) {
        Canvas.LineWithZ(Points[0], Points[1], TreeZ);
      } else if (Count >= (Polygon ? 3 : 1)) {
        // A polygon of a single point has no line to draw.
        Canvas.PolygonWithZ(FirstPoints(Points, Count), TreeZ);
      }
      break;
    }
    case tssChamfer:
      // The corner points' count chooses how many points form the chamfered outline.
      Canvas.PolygonWithZ(FirstPoints(Points, GetCornerPoints(Rect, Points)), TreeZ);
      break;
  }
}

void TTreeNodeShape::DrawGradient(const TRectF& Rect, TCanvas3D& Canvas) {
  if (!GradientIfAny() || !GradientIfAny()->Visible()) return;
  TKivGradient& Fill = Gradient();
  const TRectF Projected = ProjectRect(Canvas, Rect);
  // Lines have no area to keep the gradient in: they get their rectangle's.
  if (!FGradientClip || FStyle == tssRectangle || IsLineStyle(FStyle)) {
    Fill.Draw(Canvas, Projected, 0);
    return;
  }
  // The gradient is filled into the outline itself, so it never leaves it.
  switch (FStyle) {
    case tssCircle:
      // A circle is filled through a 72-point outline, so the gradient stays inside it.
      Fill.Draw(Canvas, EllipseOutline(Rect, EllipseGradientPoints), TreeZ, true);
      break;
    case tssRoundRectangle:
      // A rounded rectangle uses the gradient's own rounded form with RoundSize.
      Fill.Draw(Canvas, Projected, RoundSize());
      break;
    default: {
      TShapePoints Points;
      const int Count = GetShapePoints(Rect, Points);
      // Outlines of fewer than three points enclose no area and get no gradient.
      if (Count >= 3) Fill.Draw(Canvas, FirstPoints(Points, Count), TreeZ, true);
    }
  }
}

// ---- text ----

namespace {

// The text of a selected shape takes the selection's colour.
bool SelectedText(const TTreeNodeShape& Shape, const TTreeDrawContext& Context) {
  // A SelectedTextColor of 0 leaves selected text in its usual colour.
  return Shape.Selected() && Context.SelectedTextColor != 0;
}

// Otherwise the text under the mouse takes the hot-track look.
bool HotText(const TTreeNodeShape& Shape, const TTreeDrawContext& Context) {
  // Selection wins over hot tracking, so selected text is never hot.
  return !SelectedText(Shape, Context) && Shape.MouseInside() && Context.HotTrack;
}

const TKivFont& TextFont(const TTreeNodeShape& Shape, const TTreeDrawContext& Context) {
  if (HotText(Shape, Context) && Context.HotTrack->UseFont()) return Context.HotTrack->Font();
  return ShownFont(Shape, Context);
}

}  // namespace

// The font is assigned first; the selected colour or the hot-link underline is then laid over it
// on the canvas only.
void TTreeNodeShape::AssignTextFont(const TTreeDrawContext& Context) {
  TCanvas3D& Canvas = Context.Canvas;
  Canvas.AssignFont3D(TextFont(*this, Context));
  if (SelectedText(*this, Context)) {
    Canvas.Font().SetColor(Context.SelectedTextColor);
  } else if (HotText(*this, Context) && !Context.HotTrack->UseFont() && Context.HotTrack->HotLink()) {
    TFontStyles Style = Canvas.Font().Style();
    Style.Include(fsUnderline);
    Canvas.Font().SetStyle(Style);
  }
}

void TTreeNodeShape::DrawShapeText(const TTreeDrawContext& Context, const TRectF& Rect) {
  TCanvas3D& Canvas = Context.Canvas;
  const int LineCount = TextLineCount();
  const TTreeStrings* Text = TextIfAny();
  // Nothing is drawn for a node without lines or with hidden text.
  if (LineCount == 0 || (Text && !Text->Visible())) return;

  TShapeTextFrame Frame;
  Frame.Rect = NormalizedRect(Rect);
  // Text too small to read is left out of the paint, before its font is made.
  if (Context.Detail.TinyText(Canvas.FontSize3D(TextFont(*this, Context)))) return;
  AssignTextFont(Context);
  const bool Clip = Text && Text->ClipText();
  if (Clip) Canvas.ClipRectangle(ProjectRect(Canvas, Frame.Rect));

  // Measurements follow the zoomed font; turn them back into diagram units.
  const double ToDiagram = 100 / Context.Zoom;
  // Each line is measured once; the last one measured is the one the canvas
  // has laid out when a single line is drawn.
  Frame.LineHeight = float(Round(Canvas.TextHeight(QStringLiteral("W")) * ToDiagram));
  // Without a strings object the node's text is one line, held here so LineAt can return a
  // reference to it.
  const QString SingleLine = Text ? QString() : TextString();
  const QString* Single = Text ? nullptr : &SingleLine;
  const int Count = Text ? int(Text->Lines().size()) : 1;
  auto LineAt = [&](int I) -> const QString& { return Single ? *Single : Text->Lines()[I]; };
  // Widths are kept per line, because each line is placed by its own width while the block uses
  // the widest one.
  QVarLengthArray<int, 4> Widths(Count);
  int Widest = 0;
  for (int I = 0; I < Count; ++I) Widest = std::max(Widest, Widths[I] = Canvas.TextWidth(LineAt(I)));
  Frame.TextWidth = float(Round(Widest * ToDiagram));
  Frame.LineCount = LineCount;

  Canvas.SetBackMode(cbmTransparent);
  Canvas.SetTextAlign(TA_LEFT);

  // The half-width comes from the pen the canvas holds now, and only when the shown border is
  // visible.
  Frame.PenHalf = ShownBorder(*this, Context).Visible() ? Canvas.Pen().Width() / 2 : 0;
  if (Text) {
    Frame.HorizAlign = Text->HorizAlign();
    Frame.VertAlign = Text->VertAlign();
    Frame.HorizOffset = Text->HorizOffset();
    Frame.VertOffset = Text->VertOffset();
    Frame.Angle = Text->Angle();
  }
  {
    // Inner block, so the text blend ends before the clipping is removed.
    TTransparencyScope Transparency(Canvas, Text ? Text->Transparency() : 0,
                                    ShapeTextBlock(Frame, float(Widest)));
    for (int I = 0; I < Count; ++I) {
      const TPoint At = ShapeTextLinePosition(Frame, I, float(Widths[I] * ToDiagram));
      Canvas.RotateLabel3D(At.X, At.Y, TreeZ, LineAt(I), Frame.Angle);
    }
  }
  if (Clip) Canvas.UnClipRectangle();
}

// ---- picture ----

void TTreeNodeShape::DrawImage(const TTreeDrawContext& Context) {
  // An empty picture is skipped; FImageRect is relative to the chart, so it is moved by the chart
  // bounds' top-left.
  TPicture* Picture = GetPicture();
  if (!Picture || Picture->IsEmpty()) return;
  TCanvas3D& Canvas = Context.Canvas;
  const TRectF& Shift = Context.Tree.Panel().ChartBounds();
  Canvas.StretchDraw(ProjectRect(Canvas, Moved(FImageRect, Shift.Left, Shift.Top)), DrawnImage(*Picture));
}

// ---- selection marks ----

void TTreeNodeShape::DrawSelectionOutline(const TTreeDrawContext& Context) {
  // Without a selection border pen no outline is drawn.
  if (!Context.SelectedBorder) return;
  TCanvas3D& Canvas = Context.Canvas;
  const TKivPen& Pen = *Context.SelectedBorder;
  Canvas.AssignVisiblePenColor(Pen, Pen.Color());
  Canvas.Brush().SetStyle(TBrushKind::None);
  TRectF Rect = Bounds();
  const TKivPen& Border = ShownBorder(*this, Context);
  // With an invisible border the outline loses Width - 1 on its right and bottom: a width of 3
  // pulls both in by 2.
  if (!Border.Visible()) {
    Rect.Right -= Border.Width() - 1;
    Rect.Bottom -= Border.Width() - 1;
  }
  DrawShapeStyle(Rect, Canvas, FStyle);
}

void TTreeNodeShape::DrawDesignHandles() {
  // No handles while loading; the host prepares its handle drawing before the handles are drawn.
  if (IsLoading()) return;
  Host()->PrepareHandles();
  DrawHandles();
}

void TTreeNodeShape::DrawHandles() {
  for (const TShapeHandlePoint& H : DrawnHandlePoints(Bounds(), EffectiveBorder().Visible()))
    Host()->DrawHandle(this, H.Handle, H.Position.X, H.Position.Y);
}

}  // namespace kiv
