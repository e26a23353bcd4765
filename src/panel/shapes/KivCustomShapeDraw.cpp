// Drawing of a framed shape: transparency, shadow and emboss, picture or
// fill, outline, bevel, then the children.
#include <algorithm>
#include <cmath>
#include <optional>

#include "kiv/panel/control/KivPanel.h"
#include "kiv/panel/shapes/KivCustomShape.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "panel/control/CanvasScopes.h"

namespace kiv {

namespace {

// Grows the rectangle by D on every side; a negative D shrinks it.
TRectF Inflated(const TRectF& R, float D) { return RectF(R.Left - D, R.Top - D, R.Right + D, R.Bottom + D); }

// A visible gradient with a see-through stop lets a picture under it show.
bool HasTranslucentGradient(const TKivBrush& ABrush) {
  const TKivGradient* Gradient = ABrush.GradientIfAny();
  if (!Gradient || !Gradient->Visible()) return false;
  const TKivGradientColors* Stops = Gradient->ColorsIfAny();
  if (!Stops) return false;
  // Any stop with nonzero transparency counts, while a gradient without a stop list counts as
  // opaque.
  for (int I = 0; I < Stops->Count(); ++I)
    if (Stops->Item(I).Transparency() != 0) return true;
  return false;
}

}  // namespace

// Draws at the shape's own bounds and angle with depth 0.
void TKivCustomShape::Draw() { Draw(FShapeBounds, FAngle, 0); }

void TKivCustomShape::Draw(const TRectF& Rect, int AAngle, int AZ) {
  // Without a parent panel nothing is drawn.
  if (ParentChart()) Draw(*ParentChart(), Rect, AAngle, AZ);
}

// The blend scope, when opened, lives until the method returns, so it covers everything drawn
// below, children included. Shadow and emboss go first, under the fill. The picture goes under a
// brush that is switched off, or is drawn over it for a gradient with see-through stops. Then come
// the outline, the bevel (unrotated only) and the children.
void TKivCustomShape::Draw(TCustomKivPanel& Panel, const TRectF& Rect, int AAngle, int AZ) {
  TCanvas3D& Canvas = Panel.Canvas();
  std::optional<TBlendScope> Blend;
  if (FTransparency != 0) {
    // A canvas without alpha blends through a bitmap of the shape's area only.
    const TRectF Area = Canvas.SupportsAlpha() ? Panel.GetRectangle()
                        : AAngle != 0          ? BoundsOf(RotatedCorners(Rect, AAngle))
                                               : Rect;
    Blend.emplace(Canvas, Area, FTransparency);
  }
  // A transparent shape gets no shadow, fill or bevel, and DrawShape returns at once for it, so
  // only its children appear.
  if (FTransparent) {
    Canvas.Brush().SetStyle(TBrushKind::None);
  } else {
    // Shadow and emboss are drawn only when the shape's brush is visible.
    if (Brush().Style() != TBrushKind::None) DrawShadowAndEmboss(Canvas, Rect, AAngle, AZ);
    if (FPicture && FPicture->Valid()) {
      DrawPicture(Panel, Rect, AZ);
      // A translucent gradient is drawn over the picture so the picture shows through; any other
      // brush is switched off so it does not hide the picture.
      if (HasTranslucentGradient(Brush()))
        Canvas.AssignBrush(Brush(), FColor, Brush().BackColor());
      else
        Canvas.Brush().SetStyle(TBrushKind::None);
    } else {
      Canvas.AssignBrush(Brush(), FColor, Brush().BackColor());
    }
  }
  Canvas.AssignVisiblePenColor(Pen(), Pen().Color());
  DrawShape(Panel, Rect, AZ, AAngle);
  // Bevels are drawn only for a non-transparent shape at angle 0.
  if (!FTransparent && AAngle == 0) DrawBevel(Canvas, Rect);
  DrawChildren(Panel, Rect, AAngle, AZ);
}

// The shadow uses the rectangle grown by half the pen width, and the emboss uses it shrunk by the
// same amount. With a half width of 2, rect (10,10,50,30) gives a shadow at (8,8,52,32) and an
// emboss at (12,12,48,28). The shadow's Z is set to AZ + 2 first. Ellipses ignore the angle, and
// only rounded rectangles pass a roundness. On a canvas without full rotation, each effect is
// drawn between FrontPlaneBegin and FrontPlaneEnd.
void TKivCustomShape::DrawShadowAndEmboss(TCanvas3D& Canvas, const TRectF& Rect, int AAngle, int AZ) {
  const float Half = float(Pen().HalfWidth());
  const int Roundness = FShapeStyle == fosRoundRectangle ? FRoundSize : 0;
  const auto DrawEffect = [&](const TKivShadow& Effect, const TRectF& R) {
    if (!Effect.ShouldDraw()) return;
    const bool Flat = !Canvas.SupportsFullRotation();
    if (Flat) Canvas.FrontPlaneBegin();
    if (FShapeStyle == fosEllipse)
      Effect.DrawEllipse(Canvas, R);
    else
      Effect.Draw(Canvas, R, Roundness, AAngle);
    if (Flat) Canvas.FrontPlaneEnd();
  };
  if (FShadow) {
    FShadow->SetZPosition(AZ + 2);
    DrawEffect(*FShadow, Inflated(Rect, Half));
  }
  if (FEmboss) DrawEffect(*FEmboss, Inflated(Rect, -Half));
}

// Clips to the ellipse or rounded outline so the picture takes the shape's form; a plain rectangle
// is not clipped.
void TKivCustomShape::DrawPicture(TCustomKivPanel& Panel, const TRectF& Rect, int AZ) {
  TCanvas3D& Canvas = Panel.Canvas();
  if (FShapeStyle == fosEllipse)
    Canvas.ClipEllipse(Rect, false);
  else if (FShapeStyle == fosRoundRectangle)
    Canvas.ClipRectangle(Rect, float(FRoundSize), float(FRoundSize));
  // The scope receives the canvas only when a clip was set above. Depth is passed to the picture
  // only on a fully rotating canvas.
  const TClipScope Unclip(FShapeStyle != fosRectangle ? &Canvas : nullptr);
  FPicture->Draw(Panel, Rect, Canvas.SupportsFullRotation() ? AZ : 0);
}

// Chooses one path in order. A rotated shape is always a polygon of its rotated corners, whatever
// the style or callout. A canvas with full rotation, or FDraw3D, uses the Z-aware primitive for
// the style. Otherwise a callout with a side draws its path, and anything else uses the flat
// primitive. Callouts and per-corner rounding therefore appear only when the shape is flat and
// unrotated.
void TKivCustomShape::DrawShape(TCustomKivPanel& Panel, const TRectF& Rect, int Z, int Angle) {
  if (FTransparent) return;
  TCanvas3D& Canvas = Panel.Canvas();
  const bool WithDepth = Canvas.SupportsFullRotation() || FDraw3D;
  if (Angle != 0) {
    const TPointArray Corners = RotatedCorners(Rect, Angle);
    if (WithDepth)
      Canvas.PolygonWithZ(Corners, Z);
    else
      Canvas.Polygon(Corners);
    return;
  }
  if (WithDepth) {
    switch (FShapeStyle) {
      case fosRectangle:
        Canvas.RectangleWithZ(Rect, Z);
        break;
      case fosEllipse:
        Canvas.EllipseWithZ(Rect, Z);
        break;
      case fosRoundRectangle:
        Canvas.RoundRectWithZ(Rect, FRoundSize, FRoundSize, Z);
        break;
    }
    return;
  }
  if (FCallout && FCallout->Side() != csNone) {
    FCallout->GetPath(Canvas, Rect, FShapeStyle == fosRoundRectangle ? FRoundSize : 0)->Draw(Canvas);
    return;
  }
  // The ellipse and the rounded rectangle without corner settings use edges rounded to whole
  // pixels; the plain rectangle and the per-corner variant keep the float rect.
  const int L = Round(Rect.Left), T = Round(Rect.Top), R = Round(Rect.Right), B = Round(Rect.Bottom);
  switch (FShapeStyle) {
    case fosRectangle:
      Canvas.Rectangle(Rect);
      break;
    case fosEllipse:
      Canvas.Ellipse(float(L), float(T), float(R), float(B));
      break;
    case fosRoundRectangle:
      if (FCorners)
        Canvas.RoundRect(Rect, FRoundSize, FRoundSize, *FCorners);
      else
        Canvas.RoundRect(L, T, R, B, FRoundSize, FRoundSize);
      break;
  }
}

void TKivCustomShape::DrawBevel(TCanvas3D& Canvas, TRectF Rect) {
  if (FBevel == bvNone) return;
  // The width is capped at half the smaller side: a bevel width of 10 on a 30x12 rect becomes
  // min(10, 6) = 6.
  const int Width = Round(std::min(double(FBevelWidth), std::min(Rect.Width(), Rect.Height()) * 0.5));
  const TAlphaColor Light = 0xFFFFFFFF, Dark = 0xFFA0A0A0;
  Canvas.Pen().SetVisible(true);
  if (FBevel == bvRaised)
    Canvas.Frame3D(Rect, Light, Dark, Width);
  else
    Canvas.Frame3D(Rect, Dark, Light, Width);
}

// Places each visible child just before drawing it, starting at ChildrenStart(). Hidden children
// do not advance the position. In slLeftRight, children sit on the owner's top edge one after
// another. Otherwise each child is stacked below the previous one and aligned horizontally within
// Rect by its Alignment. The start and top come from FShapeBounds, while horizontal alignment uses
// Rect.
void TKivCustomShape::DrawChildren(TCustomKivPanel& Panel, const TRectF& Rect, int AAngle, int AZ) {
  int Next = ChildrenStart();
  for (int I = 0; I < FChildren->Count(); ++I) {
    TKivCustomShape& Child = FChildren->Get(I).Shape();
    if (!Child.Visible()) continue;
    if (FChildLayout == slLeftRight) {
      Child.Place(float(Next), float(Round(FShapeBounds.Top)));
      Next += Round(Child.Width());
    } else {
      const float ChildWidth = Child.Width();
      // With Rect from 0 to 100 and a child 40 wide, taRightJustify gives X 60, taCenter gives 30,
      // and any other alignment gives 0.
      const float X = Child.Alignment() == taRightJustify ? Rect.Right - ChildWidth
                      : Child.Alignment() == taCenter     ? (Rect.Left + Rect.Right - ChildWidth) * 0.5f
                                                          : Rect.Left;
      Child.Place(float(Round(X)), float(Next));
      Next += Round(Child.Height());
    }
    Child.Draw(Panel, Child.ShapeBounds(), AAngle, AZ);
  }
}

}  // namespace kiv
