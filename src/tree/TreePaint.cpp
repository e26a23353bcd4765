// The tree's drawing body: background, grid, layout, the roots' sub-trees,
// handles of the selected connection, page border, zoom rectangle and the
// snapping indicator, then the after-draw notifications. Whatever the body
// switches is switched back by scope guards, so a throwing handler or
// listener leaves later paints working.
#include <QRegion>
#include <algorithm>
#include <vector>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/paint/TreeAfterDrawEvent.h"
#include "panel/control/PanelScope.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

// Start value of the total bounds: any rectangle widens it.
constexpr float FarCorner = 2147483648.0f;
// Radius of the circle marking the handle a connection end snaps to.
constexpr float MagneticRadius = 12;

// Room around each strip a scroll uncovers: a diagram point rounds to the
// pixel beside the one it covers.
constexpr int ExposedSlack = 2;

// The chart bounds in canvas coordinates at depth 0, corners rounded first.
TRectF VisibleArea(TCanvas3D& Canvas, const TRectF& ChartBounds) {
  int L = Round(ChartBounds.Left);
  int T = Round(ChartBounds.Top);
  int R = Round(ChartBounds.Right);
  int B = Round(ChartBounds.Bottom);
  Canvas.Calculate2DPosition(L, T, TreeZ);
  Canvas.Calculate2DPosition(R, B, TreeZ);
  return {float(L), float(T), float(R), float(B)};
}

// The template's arrows are lent to connections without their own; after a
// paint they belong to none.
void ReleaseLentArrows(TTreeConnection* Template) {
  if (!Template) return;
  if (Template->ArrowFromIfAny()) Template->ArrowFrom().SetOwner(nullptr);
  if (Template->ArrowToIfAny()) Template->ArrowTo().SetOwner(nullptr);
}

// The parts of the diagram to draw: all that is visible, or in a pass after
// a scroll, what lies under the strips it uncovered.
std::vector<TRectF> AreasToDraw(TCanvas3D& Canvas, const TRectF& ChartBounds, const TRectF& Visible,
                                const QRegion* Exposed) {
  if (!Exposed) return {Visible};
  std::vector<TRectF> Areas;
  for (const QRect& Strip : *Exposed) {
    const QRect Grown = Strip.adjusted(-ExposedSlack, -ExposedSlack, ExposedSlack, ExposedSlack);
    Areas.push_back(VisibleArea(Canvas, {std::max(ChartBounds.Left, float(Grown.left())),
                                         std::max(ChartBounds.Top, float(Grown.top())),
                                         std::min(ChartBounds.Right, float(Grown.right() + 1)),
                                         std::min(ChartBounds.Bottom, float(Grown.bottom() + 1))}));
  }
  return Areas;
}

void DrawMagneticPoint(TCanvas3D& Canvas, const TPointF& At) {
  Canvas.Brush().SetStyle(TBrushKind::None);
  TKivPen Marker;
  Marker.SetColor(0xFFFF0000);
  Canvas.AssignVisiblePen(Marker);
  Canvas.EllipseWithZ(At.X - MagneticRadius, At.Y - MagneticRadius, At.X + MagneticRadius,
                      At.Y + MagneticRadius, TreeZ);
}

}  // namespace

void TCustomTree::DrawContent(const TRectF& UserRect) {
  const bool OldAutoRepaint = AutoRepaint();
  SetAutoRepaint(false);
  TScopeExit Restore([&] { SetAutoRepaint(OldAutoRepaint); });
  PaintPanel(UserRect);
  ReCalcWidthHeight();
  Canvas().Projection(100, ChartBounds(), ChartBounds());
  DrawTree();
  DrawPanelBevels(UserRect);
}

void TCustomTree::DrawTree() {
  TCanvas3D& C = Canvas();
  const TRectF& CB = ChartBounds();
  const bool Clipped = CB != TCustomKivPanel::GetRectangle() && CanClip();
  if (Clipped) C.ClipRectangle(CB);
  TScopeExit UnClip([&] {
    if (Clipped) C.UnClipRectangle();
  });
  IBounds2D = VisibleArea(C, CB);
  if (OnBeforeDraw) OnBeforeDraw(this);
  if (TTreeSignals* Signals = SignalsOf(*this)) emit Signals->beforeDraw();
  if (FGrid->Visible()) FGrid->Draw();
  IBounds = {FarCorner, FarCorner, 0, 0};
  {
    TScopeExit Release([this] { ReleaseLentArrows(&FGlobalFormat.Connection()); });
    IPaintIndex->DrawRoots(AreasToDraw(C, CB, IBounds2D, ExposedRegion()));
  }
  if (FDesigning && !Printing())
    if (TTreeConnection* Selected = FConnections->Selected()) {
      PrepareHandles();
      Selected->DrawHandles();
    }
  FPage->UpdateCount();
  if (FPage->Border().Visible() && (FDesigning || FPage->Border().Print())) FPage->DrawBorder();
  if (Zoom().Active()) DrawZoomRectangle();
  FMouse->DrawRubberBand();
  if (FConnections->MagneticHandle() != rcNone) DrawMagneticPoint(C, FConnections->MagneticPos());
  C.ResetState();
  if (!Printing()) UpdateScrollBars();
  TTreeAfterDrawEvent AfterDraw;
  BroadcastEvent(AfterDraw);
  if (OnAfterDraw) OnAfterDraw(this);
  if (TTreeSignals* Signals = SignalsOf(*this)) emit Signals->afterDraw();
}

TRectF TCustomTree::GetRectangle() const { return FPage->PageRect(); }

std::optional<QRect> TCustomTree::MovingArea() const {
  const bool OverlayShown =
      Zoom().Active() || FMouse->RubberBandShown() || FConnections->MagneticHandle() != rcNone;
  if (!FScrollMovesPixels || OverlayShown) return std::nullopt;
  return AreaInsideFrame();
}

// ---- handles ----

void TCustomTree::PrepareHandles() {
  FSelected->SetFullRedraw(false);
  TKivBrush Fill;
  Fill.SetStyle(TBrushKind::Solid);
  Fill.SetColor(FSelected->Count() < 2 ? FSelected->HandleColor() : 0xFF808080);
  Canvas().AssignBrush(Fill);
  Canvas().AssignVisiblePen(FSelected->HandlePen());
}

void TCustomTree::DrawHandle(TCustomTreeElement* Element, TTreeShapeHandle Handle, int X, int Y) {
  if (auto* Shape = dynamic_cast<TTreeNodeShape*>(Element)) {
    bool Allow = true;
    Shape->CheckHandle(Handle, X, Y, Allow);
    if (!Allow) return;
  }
  const TPointF P = Canvas().Calculate3DPosition(X, Y, TreeZ);
  const float S = float(FSelected->HandleSize());
  Canvas().Rectangle(P.X - S, P.Y - S, P.X + S, P.Y + S);
}

}  // namespace kiv
