// The mouse's share in scrolling and zooming: panning with the scroll mouse
// button and the zoom rectangle, which zooms, returns to the home view or,
// while designing, selects.
#include <algorithm>
#include <vector>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivGeometry.h"
#include "kiv/platform/KivMath.h"
#include "kiv/platform/KivQtGeometry.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "panel/zoom/KivPanning.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/base/ViewProjection.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// A zoom rectangle dragged up and to the left by more than this, in both
// directions, returns to the home view.
constexpr int HomeDrag = 4;
// Diagram units by which the index query around a selecting rectangle
// reaches past it, for adjusted rectangles wider than the indexed extent.
constexpr float IndexSlack = 64;

}  // namespace

bool TTreeViewport::StartZoomRectangle(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TKivZoom& Z = Panel.Zoom();
  if (!Z.Allow() || Button != Z.MouseButton() || !Shift.ContainsAll(Z.KeyShift())) return false;
  Z.Activate(Round(X), Round(Y));
  Panel.UpdateZoomRectangle();
  Panel.SetCancelMouse(true);
  return true;
}

void TTreeViewport::StretchZoomRectangle(float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TKivZoom& Z = Panel.Zoom();
  Z.X1 = Round(X);
  Z.Y1 = Round(Y);
  Panel.UpdateZoomRectangle();
}

void TTreeViewport::PanTo(float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TKivPanning& P = Panel.Panning();
  TView3DOptions& View = Panel.View3DOptions();
  const TPanningMode Mode = Panel.AllowPanning();
  if (Mode == pmBoth || Mode == pmHorizontal) View.SetHorizOffsetFloat(View.HorizOffsetFloat() + X - P.X0);
  if (Mode == pmBoth || Mode == pmVertical) View.SetVertOffsetFloat(View.VertOffsetFloat() + Y - P.Y0);
  if (X == P.X0 && Y == P.Y0) return;
  P.X0 = Round(X);
  P.Y0 = Round(Y);
  IScrolled = true;
  Panel.SetCancelMouse(true);
  FireScroll();
}

void TTreeViewport::FinishZoomRectangle() {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TKivZoom& Z = Panel.Zoom();
  Z.SetActive(false);
  Panel.Invalidate();
  const TRectF R{float(std::min(Z.X0, Z.X1)), float(std::min(Z.Y0, Z.Y1)), float(std::max(Z.X0, Z.X1)),
                 float(std::max(Z.Y0, Z.Y1))};
  const TTreeZoomedAreaEvent& OnZoomedArea = FHost.Events().OnZoomedArea;
  if (OnZoomedArea || SignalConnected(FHost, &TTreeSignals::areaZoomed)) {
    const TTreeViewProjection Projection(Panel);
    const TViewPoint A = Projection.ToDiagram({R.Left, R.Top});
    const TViewPoint B = Projection.ToDiagram({R.Right, R.Bottom});
    const TRectF Area{float(A.X), float(A.Y), float(B.X), float(B.Y)};
    if (OnZoomedArea) OnZoomedArea(Area);
    if (TTreeSignals* Signals = SignalsOf(FHost)) emit Signals->areaZoomed(ToQRectF(Area));
    if (Panel.CancelMouse()) return;
  }
  if (FHost.Designing()) return SelectInRectangle(R);
  if (!Z.Allow()) return;
  if (Z.X1 - Z.X0 < -HomeDrag && Z.Y1 - Z.Y0 < -HomeDrag) return ZoomReset();
  ZoomRectangle(R);
  Panel.NotifyZoom();
}

void TTreeViewport::SelectInRectangle(const TRectF& R) {
  // The index gives the shapes near R; their adjusted rectangles decide.
  const TTreeViewProjection Projection(FHost.Panel());
  const TViewPoint A = Projection.ToDiagram({R.Left, R.Top});
  const TViewPoint B = Projection.ToDiagram({R.Right, R.Bottom});
  std::vector<TTreeDrawItem> Items;
  FPaintIndex.ItemsIn(TRectF{float(std::min(A.X, B.X)) - IndexSlack, float(std::min(A.Y, B.Y)) - IndexSlack,
                             float(std::max(A.X, B.X)) + IndexSlack, float(std::max(A.Y, B.Y)) + IndexSlack},
                      Items);
  std::vector<TTreeNodeShape*> Inside;
  for (const TTreeDrawItem& Item : Items) {
    if (Item.Kind != TTreeDrawKind::Shape) continue;
    TTreeNodeShape* Shape = Item.Shape();
    if (!Shape->Visible()) continue;
    const TRectF& Adjusted = Shape->AdjustedRectangle();
    const TViewPoint From = Projection.ToScreen({Adjusted.Left, Adjusted.Top});
    const TViewPoint To = Projection.ToScreen({Adjusted.Right, Adjusted.Bottom});
    if (RectsOverlap(TRectF{float(From.X), float(From.Y), float(To.X), float(To.Y)}, R))
      Inside.push_back(Shape);
  }
  if (Inside.empty()) return;
  // Selected in Shapes order.
  std::sort(Inside.begin(), Inside.end(), [](const TTreeNodeShape* P, const TTreeNodeShape* Q) {
    return P->PaintState().ListOrder < Q->PaintState().ListOrder;
  });
  FHost.Selected().Clear();
  for (TTreeNodeShape* Shape : Inside) Shape->SetSelected(true);
}

}  // namespace kiv
