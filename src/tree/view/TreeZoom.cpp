// How the tree answers changes of its view options (scroll bar, OnScroll,
// keeping a point in place while zooming, OnZoom), zooming to a rectangle
// and the home view.
#include <algorithm>
#include <cmath>
#include <utility>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/PanelScope.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/base/ViewProjection.h"

namespace kiv {

namespace {

// A rectangle zoom needs both sides longer than this, in pixels.
constexpr float SmallestZoomSide = 4;

}  // namespace

void TCustomTree::ViewScrolled(bool IsHoriz) {
  if (IsLoading() || Destroying()) return;
  (IsHoriz ? FHorzScroll : FVertScroll)->ShowOffset();
  PlaceEditor(PendingZoom());
  if (OnScroll) OnScroll(this);
}

void TCustomTree::ViewZoomChanging(int NewZoom) {
  if (FZoomCentered) {
    ZoomFromCenter(NewZoom, ChartXCenter(), ChartYCenter());
  } else {
    // The diagram origin stays where it is on the screen.
    TView3DOptions& View = View3DOptions();
    const double Factor = 1 - (View.Zoom() - NewZoom) * 0.01;
    View.SetHorizOffset(View.HorizOffset() + Round(ChartXCenter() * Factor) - ChartXCenter());
    View.SetVertOffset(View.VertOffset() + Round(ChartYCenter() * Factor) - ChartYCenter());
  }
  TTemporaryValue<std::optional<double>> Changing(IZoomChangingTo, NewZoom);
  PlaceEditor(NewZoom);
  if (OnZoom) OnZoom(this);
}

double TCustomTree::PendingZoom() const { return IZoomChangingTo.value_or(View3DOptions().ZoomFloat()); }

void TCustomTree::ZoomFromCenter(int NewZoom, int X, int Y) {
  const TTreeViewProjection Projection(*this);
  const TViewPoint Screen{double(X), double(Y)};
  const TViewPoint Offsets = Projection.OffsetsShowing(Projection.ToDiagram(Screen), Screen, NewZoom);
  TView3DOptions& View = View3DOptions();
  View.SetHorizOffsetFloat(Offsets.X);
  View.SetVertOffsetFloat(Offsets.Y);
}

void TCustomTree::ZoomRectangle(const TRectF& R) {
  const TRectF Area{std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
                    std::max(R.Top, R.Bottom)};
  if (Area.Right - Area.Left <= SmallestZoomSide || Area.Bottom - Area.Top <= SmallestZoomSide) return;
  TView3DOptions& View = View3DOptions();
  if (View.ZoomFloat() < 1) View.SetZoom(1);
  // No OnScroll, OnZoom or keeping of the origin while the view changes.
  TScopeExit Reattach([&View, Scrolled = std::exchange(View.OnScrolled, nullptr),
                       Zooming = std::exchange(View.OnChangedZoom, nullptr)] {
    View.OnScrolled = Scrolled;
    View.OnChangedZoom = Zooming;
  });
  const TTreeViewProjection Projection(*this);
  const TViewPoint A = Projection.ToDiagram({Area.Left, Area.Top});
  const TViewPoint B = Projection.ToDiagram({Area.Right, Area.Bottom});
  const double NewZoom = std::max(
      1.0, std::nearbyint(100 * std::hypot(ChartWidth(), ChartHeight()) / std::hypot(B.X - A.X, B.Y - A.Y)));
  View.SetZoomFloat(NewZoom);
  // The rectangle's centre goes to the chart centre.
  const TViewPoint Offsets = Projection.OffsetsShowing(
      {(A.X + B.X) / 2, (A.Y + B.Y) / 2}, {double(ChartXCenter()), double(ChartYCenter())}, NewZoom);
  View.SetHorizOffsetFloat(Offsets.X);
  View.SetVertOffsetFloat(Offsets.Y);
}

void TCustomTree::ZoomSetHome() {
  const TView3DOptions& View = View3DOptions();
  FZoomDefault = {View.Zoom(), View.HorizOffset(), View.VertOffset()};
}

void TCustomTree::ZoomSetHome(const TTreeZoomDefault& ZoomParams) { FZoomDefault = ZoomParams; }

void TCustomTree::ZoomReset() {
  TView3DOptions& View = View3DOptions();
  // A recorded zoom below 1 would divide by zero in every conversion.
  View.SetZoom(std::max(1, FZoomDefault.ZoomPercent));
  View.SetHorizOffset(FZoomDefault.HorizOffset);
  View.SetVertOffset(FZoomDefault.VertOffset);
  UndoZoom();
}

}  // namespace kiv
