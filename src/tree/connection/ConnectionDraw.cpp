// Drawing of a connection: its route, arrow heads, text and edit handles.
#include <algorithm>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/ChildManager.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/element/TreeStrings.h"
#include "kiv/tree/node/TreeLists.h"
#include "tree/connection/ConnectionRoute.h"

namespace kiv {

namespace {

TPointArray PositionsOf(const TConnectionPoints& Points) {
  TPointArray Result;
  Result.reserve(Points.Count());
  for (const TConnectionPoint& P : Points.Items()) Result.push_back({P.X, P.Y});
  return Result;
}

// Only the rule passed in (callers pass XStyle) decides the colour. Automatic, start-shape and
// target-shape rules each get a fixed colour; fixed, previous and next rules keep Other.
TAlphaColor HandleColorFor(TConnectionPointStyle Style, TAlphaColor Other) {
  switch (Style) {
    case cpsAutoFrom:
    case cpsAutoTo:
      return 0xFF0000FF;
    case cpsFromPercent:
    case cpsFromRel:
      return 0xFF008000;
    case cpsToPercent:
    case cpsToRel:
      return 0xFFFF0000;
    default:
      return Other;
  }
}

}  // namespace

// Returns true when there is nothing to draw. csAuto hands all drawing to the host's child manager
// and returns its result, or true when the host has no manager.
bool TTreeConnection::Draw() {
  if (!Visible() || !Host()) return true;
  if (FStyle == csAuto) {
    TChildManager* Manager = Host()->ChildManager();
    return Manager ? Manager->DrawConnection(this) : true;
  }
  DrawConnectionLines();
  return true;
}

void TTreeConnection::UpdateRoute() {
  // A curve needs four points (one cubic piece) and the other styles need two; with fewer, default
  // points are set up first.
  if (FPoints->Count() < (FStyle == csCurve ? 4 : 2)) SetupDefaultPoints();
  if (FPoints->Count() == 0) return;
  // Ascending order means cpsPrevious reads an already calculated point; cpsNext calculates the
  // following point itself.
  for (int I = 0; I < FPoints->Count(); ++I) FPoints->CalculatePosition(I);
  // For curves these are the bounds of the control points, not of the drawn curve. The bounds are
  // used to skip connections outside the visible area.
  IBounds = BoundsOf(PositionsOf(*FPoints));
}

void TTreeConnection::DrawConnectionLines() {
  UpdateRoute();
  if (FPoints->Count() == 0) return;
  // When off screen, nothing is drawn, not even the pen assignment.
  if (!RectsOverlap(IBounds, Host()->VisibleBounds())) return;
  AssignConnectionPen();
  DrawRoute(Host()->Panel().Canvas());
  // The arrows run first because the end-leg angle they return sets the text angle, unless the
  // text has its own non-zero angle.
  const int EndAngle = DrawArrows();
  DrawText(TextAngleFor(EndAngle, TextIfAny() ? TextIfAny()->Angle() : 0));
}

void TTreeConnection::DrawRoute(TCanvas3D& Canvas) {
  const TPointArray Points = PositionsOf(*FPoints);
  if (FStyle == csCurve) {
    // The points are projected to the canvas before sampling, so the curve is built in screen
    // positions. Line is never empty here because DrawConnectionLines returned early on zero
    // points.
    const TPointArray Line = CurvePolyline(Canvas.Calc3DPoints(Points, TreeZ));
    const TKivTransparency Saved = Canvas.Transparency();
    Canvas.SetTransparency(0);
    std::unique_ptr<TKivBasePath> Path = Canvas.CreatePath();
    Path->MoveTo(Line[0]);
    for (std::size_t I = 1; I < Line.size(); ++I) Path->LineTo(Line[I]);
    Path->Draw(Canvas);
    Canvas.SetTransparency(Saved);
    return;
  }
  // Side styles get their corner vertices from RouteOf; each vertex is rounded to whole pixels.
  const TPointArray Vertices = RouteOf(FStyle, Points).Vertices;
  Canvas.MoveTo3D(Round(Vertices[0].X), Round(Vertices[0].Y), TreeZ);
  for (std::size_t I = 1; I < Vertices.size(); ++I)
    Canvas.LineTo3D(Round(Vertices[I].X), Round(Vertices[I].Y), TreeZ);
}

// Returns the end-leg angle, or 0 with a single point. Callers guarantee at least one point, which
// P[N-1] needs. A start leg going right (angle 90) draws the From arrow at 180; an end leg going
// down (0) draws the To arrow at 90.
int TTreeConnection::DrawArrows() {
  const int N = FPoints->Count();
  const TConnectionPoints& P = *FPoints;
  auto At = [&P](int I) { return TPointF{P[I].X, P[I].Y}; };
  if (N >= 2) {
    TConnectionArrow& From = EffectiveArrowFrom();
    if (From.Style() != casNone) From.Draw(P[0], 270 - StartLegAngle(FStyle, At(0), At(1)));
  }
  const int EndAngle = N >= 2 ? EndLegAngle(FStyle, At(N - 2), At(N - 1)) : 0;
  TConnectionArrow& To = EffectiveArrowTo();
  if (To.Style() != casNone) To.Draw(P[N - 1], 90 - EndAngle);
  return EndAngle;
}

void TTreeConnection::DrawText(int Angle) {
  if (TextLineCount() == 0 || (TextIfAny() && !TextIfAny()->Visible()) || FPoints->Count() == 0 || !Host())
    return;
  TCanvas3D& Canvas = Host()->Panel().Canvas();
  Canvas.SetTextAlign(TA_CENTER);
  Canvas.AssignFont(EffectiveFont());
  Canvas.SetBackMode(cbmTransparent);
  // The text sits on the middle leg. With 5 points, Q is point 1 and P is point 2; with 2 points,
  // Q is 0 and P is 1; with 1 point, both are point 0.
  const int M = FPoints->Count() / 2;
  const TConnectionPoint& P = (*FPoints)[M];
  const TConnectionPoint& Q = (*FPoints)[M > 0 ? M - 1 : 0];
  TPointF Anchor;
  switch (HorizTextAlign()) {
    case htaCenter:
      Anchor.X = (Q.X + P.X) / 2;
      break;
    case htaLeft:
      Anchor.X = Q.X;
      break;
    case htaRight:
      Anchor.X = P.X;
      break;
  }
  switch (VertTextAlign()) {
    case vtaCenter:
      Anchor.Y = (Q.Y + P.Y) / 2;
      break;
    case vtaTop:
      Anchor.Y = Q.Y;
      break;
    case vtaBottom:
      Anchor.Y = P.Y;
      break;
  }
  const float HOffset = TextIfAny() ? float(TextIfAny()->HorizOffset()) : 0;
  const float VOffset = TextIfAny() ? float(TextIfAny()->VertOffset()) : 0;
  // The box is drawn before the lines so the text lies on top of it. It is drawn only for a
  // visible, non-transparent format.
  if (FFormat && FFormat->Visible() && !FFormat->Transparent())
    DrawTextBox(Canvas, Anchor, HOffset, VOffset, Angle);
  const QStringList Lines = TextIfAny() ? TextIfAny()->Lines() : QStringList{TextString()};
  const int LineHeight = Canvas.TextHeight(QStringLiteral("W"));
  for (int I = 0; I < Lines.size(); ++I) {
    const int X = Round(Anchor.X + HOffset);
    const int Y = Round(Anchor.Y + VOffset + I * LineHeight);
    if (Angle != 0)
      Canvas.RotateLabel3D(X, Y, TreeZ, Lines[I], Angle);
    else
      Canvas.TextOut3D(X, Y, TreeZ, Lines[I]);
  }
}

// The width is the widest line plus one "W" of padding. The box is centred on the anchor plus
// offsets plus the view's 3D offsets. A width of 51 gives 25 pixels left of centre and 26 right.
void TTreeConnection::DrawTextBox(TCanvas3D& Canvas, const TPointF& Anchor, float HOffset, float VOffset,
                                  int Angle) {
  const QStringList Lines = TextIfAny() ? TextIfAny()->Lines() : QStringList{TextString()};
  int Widest = 0;
  for (const QString& Line : Lines) Widest = std::max(Widest, Canvas.TextWidth(Line));
  const int Width = Widest + Canvas.TextWidth(QStringLiteral("W"));
  const TView3DOptions& View = Host()->Panel().View3DOptions();
  const float Cx = Anchor.X + HOffset + View.HorizOffset();
  const float Top = Anchor.Y + VOffset + View.VertOffset();
  const int LeftOfCentre = Width / 2;  // whole pixels; the odd one goes to the right
  const TRectF Box{Cx - LeftOfCentre, Top, Cx + (Width - LeftOfCentre),
                   Top + float(Lines.size() * Canvas.TextHeight(QStringLiteral("W")))};
  while (Angle < 0) Angle += 360;
  FFormat->Draw(Host()->Panel(), Box, Angle, TreeZ);
}

// StartColor is the brush colour used for handles whose X rule is not tied to a shape. For curves,
// each point also gets a control-vector line to the next point, drawn in pmNotXor; the mode is
// then set back to pmCopy.
void TTreeConnection::DrawHandles() {
  if (!Host()) return;
  TCanvas3D& Canvas = Host()->Panel().Canvas();
  const TAlphaColor StartColor = Canvas.Brush().Color();
  const TConnectionPoints& P = *FPoints;
  for (int I = 0; I < P.Count(); ++I) {
    Canvas.Brush().SetColor(HandleColorFor(P[I].XStyle, StartColor));
    Host()->DrawHandle(this, rcCustom, Round(P[I].X), Round(P[I].Y));
    if (FStyle != csCurve || I + 1 >= P.Count()) continue;
    const TKivPen& Vector = Host()->Connections().ControlVector();
    Canvas.Brush().SetColor(Vector.Color());
    Canvas.Pen().SetColor(Vector.Color());
    Canvas.Pen().SetWidth(Vector.Width());
    Canvas.Pen().SetStyle(Vector.Style());
    Canvas.Pen().SetMode(pmNotXor);
    Canvas.LineWithZ(Round(P[I].X), Round(P[I].Y), Round(P[I + 1].X), Round(P[I + 1].Y), TreeZ);
    Canvas.Pen().SetMode(pmCopy);
  }
}

}  // namespace kiv
