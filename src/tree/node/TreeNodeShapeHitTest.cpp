// Where a node answers the mouse: whether a point hits its outline, its
// picture or its cross box, and which resize handle lies under a point.
#include <cmath>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/base/ViewProjection.h"
#include "tree/shape/SelectionHandles.h"
#include "tree/shape/ShapeHitTest.h"

namespace kiv {

namespace {

// A point in control pixels as a canvas point at depth 0.
TPointF CanvasPoint(TCanvas3D& Canvas, float X, float Y) {
  int PX = Round(X), PY = Round(Y);
  Canvas.Calculate2DPosition(PX, PY, 0);
  return {float(PX), float(PY)};
}

}  // namespace

bool TTreeNodeShape::Clicked(int X, int Y) { return Clicked(float(X), float(Y)); }

bool TTreeNodeShape::Clicked(float X, float Y) {
  return ClickedAt(CanvasPoint(Host()->Panel().Canvas(), X, Y));
}

bool TTreeNodeShape::ClickedAt(const TPointF& P) {
  if (!FVisible || !InsideTreeBounds()) return false;
  const TRectF Rect = Bounds();
  bool Hit;
  if (FStyle == tssCustom) {
    TShapePoints Points;
    const int Count = GetShapePoints(Rect, Points);
    Hit = Count > 0 ? PointInPolygon(P, Points.data(), Count) : PointInRect(P, Rect);
  } else {
    Hit = StyleContains(FStyle, Rect, P);
  }
  // A picture counts where it is shown; its rectangle is placed by the layout.
  if (!Hit && FImageAlignment != iaCenter)
    Hit = Host()->ShowImages() && IImageWidth > 0 && PointInRect(P, FImageRect);
  return Hit;
}

bool TTreeNodeShape::ClickedImage(int X, int Y) { return ClickedImage(float(X), float(Y)); }

bool TTreeNodeShape::ClickedImage(float X, float Y) {
  return IImageWidth > 0 && PointInRect(CanvasPoint(Host()->Panel().Canvas(), X, Y), FImageRect);
}

bool TTreeNodeShape::CrossBoxClicked(float X, float Y) {
  TTreeNodeCrossBox& CrossBox = Host()->CrossBox();
  if (!CrossBox.Visible() || !FVisible || !HasCrossBox()) return false;
  // The box is drawn through the projection, so its side grows with the
  // zoom; the tolerance and the border are screen pixels.
  const TTreeViewProjection Projection(Host()->Panel());
  const TPointF Centre = CalcXYCross(FParent);
  const TViewPoint OnScreen = Projection.ToScreen({Centre.X, Centre.Y});
  const double Half = CrossBox.Size() * Host()->Panel().View3DOptions().ZoomFloat() * 0.01 +
                      CrossBox.ClickTolerance() + CrossBox.Border().Width();
  return std::fabs(X - OnScreen.X) <= Half && std::fabs(Y - OnScreen.Y) <= Half;
}

// ---- resize handles ----

TTreeShapeHandle TTreeNodeShape::GetResizingHandle(int X, int Y) {
  const TShapeHandlePoint Hit = HandleAt(Bounds(), float(X), float(Y), Host()->Selected().HandleSize());
  if (Hit.Handle == rcNone) return rcNone;
  int HX = Hit.Position.X, HY = Hit.Position.Y;
  bool Allow = true;
  CheckHandle(Hit.Handle, HX, HY, Allow);
  return Allow ? Hit.Handle : rcNone;
}

TCursor TTreeNodeShape::GetHandleCursor(int X, int Y) { return HandleCursor(GetResizingHandle(X, Y)); }

void TTreeNodeShape::CheckHandle(TTreeShapeHandle, int&, int&, bool&) {}

}  // namespace kiv
