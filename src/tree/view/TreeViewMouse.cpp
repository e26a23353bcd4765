// The mouse's share in scrolling and zooming: panning with the scroll mouse
// button and the zoom rectangle, which zooms, returns to the home view or,
// while designing, selects.
#include <algorithm>
#include <vector>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivPanning.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/view/ViewProjection.h"

namespace kiv {

namespace {

// A zoom rectangle dragged up and to the left by more than this, in both
// directions, returns to the home view.
constexpr int HomeDrag = 4;

}  // namespace

void TCustomTree::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  SetCancelMouse(false);
  IScrolled = false;
  // The panel's own handling, without the generic drags of the extended
  // panel: the tree starts them by its own rules.
  TCustomKivPanel::MouseDown(Button, Shift, X, Y);
  if (CancelMouse() || Shift.Contains(ssDouble)) return;
  if (Button == mbLeft && IZoomPriority && StartZoomRectangle(Button, Shift, X, Y)) return;
  if (Button == ScrollMouseButton() && AllowPanning() != pmNone) Panning().Activate(Round(X), Round(Y));
  StartZoomRectangle(Button, Shift, X, Y);
}

bool TCustomTree::StartZoomRectangle(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TKivZoom& Z = Zoom();
  if (!Z.Allow() || Button != Z.MouseButton() || !Shift.ContainsAll(Z.KeyShift())) return false;
  Z.Activate(Round(X), Round(Y));
  UpdateZoomRectangle();
  SetCancelMouse(true);
  return true;
}

void TCustomTree::MouseMove(TShiftState Shift, float X, float Y) {
  if (IsDesigning() || ChartWidth() == 0) return;
  TCustomKivPanel::MouseMove(Shift, X, Y);
  if (Panning().Active()) {
    PanTo(X, Y);
  } else if (TKivZoom& Z = Zoom(); Z.Active()) {
    Z.X1 = Round(X);
    Z.Y1 = Round(Y);
    UpdateZoomRectangle();
  }
}

void TCustomTree::PanTo(float X, float Y) {
  TKivPanning& P = Panning();
  TView3DOptions& View = View3DOptions();
  const TPanningMode Mode = AllowPanning();
  if (Mode == pmBoth || Mode == pmHorizontal) View.SetHorizOffsetFloat(View.HorizOffsetFloat() + X - P.X0);
  if (Mode == pmBoth || Mode == pmVertical) View.SetVertOffsetFloat(View.VertOffsetFloat() + Y - P.Y0);
  if (X == P.X0 && Y == P.Y0) return;
  P.X0 = Round(X);
  P.Y0 = Round(Y);
  IScrolled = true;
  SetCancelMouse(true);
  if (OnScroll) OnScroll(this);
}

void TCustomTree::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanel::MouseUp(Button, Shift, X, Y);
  // Cleared only now, so that the platform's mouse-up event could read it.
  IScrolled = false;
  Panning().SetActive(false);
  if (Zoom().Active()) FinishZoomRectangle();
}

void TCustomTree::FinishZoomRectangle() {
  TKivZoom& Z = Zoom();
  Z.SetActive(false);
  Invalidate();
  const TRectF R{float(std::min(Z.X0, Z.X1)), float(std::min(Z.Y0, Z.Y1)), float(std::max(Z.X0, Z.X1)),
                 float(std::max(Z.Y0, Z.Y1))};
  if (OnZoomedArea) {
    const TTreeViewProjection Projection(*this);
    const TViewPoint A = Projection.ToDiagram({R.Left, R.Top});
    const TViewPoint B = Projection.ToDiagram({R.Right, R.Bottom});
    OnZoomedArea(TRectF{float(A.X), float(A.Y), float(B.X), float(B.Y)});
    if (CancelMouse()) return;
  }
  if (FDesigning) return SelectInRectangle(R);
  if (!Z.Allow()) return;
  if (Z.X1 - Z.X0 < -HomeDrag && Z.Y1 - Z.Y0 < -HomeDrag) return ZoomReset();
  ZoomRectangle(R);
  if (OnZoom) OnZoom(this);
}

void TCustomTree::SelectInRectangle(const TRectF& R) {
  const TTreeViewProjection Projection(*this);
  std::vector<TTreeNodeShape*> Inside;
  for (int I = 0; I < FShapes->Count(); ++I) {
    TTreeNodeShape* Shape = FShapes->GetShape(I);
    if (!Shape->Visible()) continue;
    const TRectF& A = Shape->AdjustedRectangle();
    const TViewPoint From = Projection.ToScreen({A.Left, A.Top});
    const TViewPoint To = Projection.ToScreen({A.Right, A.Bottom});
    if (RectsOverlap(TRectF{float(From.X), float(From.Y), float(To.X), float(To.Y)}, R))
      Inside.push_back(Shape);
  }
  if (Inside.empty()) return;
  FSelected->Clear();
  for (TTreeNodeShape* Shape : Inside) Shape->SetSelected(true);
}

}  // namespace kiv
