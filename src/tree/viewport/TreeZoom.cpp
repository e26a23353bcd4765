// How the viewport zooms: keeping a point in place while the zoom changes
// (OnZoom), zooming to a rectangle, and the home view.
#include <algorithm>
#include <cmath>
#include <utility>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "panel/control/PanelScope.h"
#include "tree/base/ViewProjection.h"
#include "tree/editor/TreeInPlaceEditor.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// A rectangle zoom needs both sides longer than this, in pixels.
constexpr float SmallestZoomSide = 4;

}  // namespace

void TTreeViewport::ViewZoomChanging(int NewZoom) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  if (FHost.ZoomCentered()) {
    ZoomFromCenter(NewZoom, Panel.ChartXCenter(), Panel.ChartYCenter());
  } else {
    // The diagram origin stays where it is on the screen.
    TView3DOptions& View = Panel.View3DOptions();
    const double Factor = 1 - (View.Zoom() - NewZoom) * 0.01;
    View.SetHorizOffset(View.HorizOffset() + Round(Panel.ChartXCenter() * Factor) - Panel.ChartXCenter());
    View.SetVertOffset(View.VertOffset() + Round(Panel.ChartYCenter() * Factor) - Panel.ChartYCenter());
  }
  TTemporaryValue<std::optional<double>> Changing(IZoomChangingTo, NewZoom);
  FEditor.PlaceEditor(NewZoom);
  Panel.NotifyZoom();
}

double TTreeViewport::PendingZoom() const {
  return IZoomChangingTo.value_or(FHost.Panel().View3DOptions().ZoomFloat());
}

void TTreeViewport::ZoomFromCenter(int NewZoom, int X, int Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  const TTreeViewProjection Projection(Panel);
  const TViewPoint Screen{double(X), double(Y)};
  const TViewPoint Offsets = Projection.OffsetsShowing(Projection.ToDiagram(Screen), Screen, NewZoom);
  TView3DOptions& View = Panel.View3DOptions();
  View.SetHorizOffsetFloat(Offsets.X);
  View.SetVertOffsetFloat(Offsets.Y);
}

void TTreeViewport::ZoomRectangle(const TRectF& R) {
  const TRectF Area{std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
                    std::max(R.Top, R.Bottom)};
  if (Area.Right - Area.Left <= SmallestZoomSide || Area.Bottom - Area.Top <= SmallestZoomSide) return;
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TView3DOptions& View = Panel.View3DOptions();
  if (View.ZoomFloat() < 1) View.SetZoom(1);
  // No OnScroll, OnZoom or keeping of the origin while the view changes.
  TScopeExit Reattach([&View, Scrolled = std::exchange(View.OnScrolled, nullptr),
                       Zooming = std::exchange(View.OnChangedZoom, nullptr)] {
    View.OnScrolled = Scrolled;
    View.OnChangedZoom = Zooming;
  });
  const TTreeViewProjection Projection(Panel);
  const TViewPoint A = Projection.ToDiagram({Area.Left, Area.Top});
  const TViewPoint B = Projection.ToDiagram({Area.Right, Area.Bottom});
  const double NewZoom =
      std::max(1.0, std::nearbyint(100 * std::hypot(Panel.ChartWidth(), Panel.ChartHeight()) /
                                   std::hypot(B.X - A.X, B.Y - A.Y)));
  View.SetZoomFloat(NewZoom);
  // The rectangle's centre goes to the chart centre.
  const TViewPoint Offsets =
      Projection.OffsetsShowing({(A.X + B.X) / 2, (A.Y + B.Y) / 2},
                                {double(Panel.ChartXCenter()), double(Panel.ChartYCenter())}, NewZoom);
  View.SetHorizOffsetFloat(Offsets.X);
  View.SetVertOffsetFloat(Offsets.Y);
}

void TTreeViewport::ZoomSetHome() {
  const TView3DOptions& View = FHost.Panel().View3DOptions();
  FZoomDefault = {View.Zoom(), View.HorizOffset(), View.VertOffset()};
}

void TTreeViewport::ZoomReset() {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TView3DOptions& View = Panel.View3DOptions();
  // A recorded zoom below 1 would divide by zero in every conversion.
  View.SetZoom(std::max(1, FZoomDefault.ZoomPercent));
  View.SetHorizOffset(FZoomDefault.HorizOffset);
  View.SetVertOffset(FZoomDefault.VertOffset);
  Panel.UndoZoom();
}

}  // namespace kiv
