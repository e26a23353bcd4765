// TCustomKivPanel: a drawing pass seen through a view of the caller's own
// (a map, a thumbnail), which leaves the panel's view and what its last pass
// measured alone.
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/KivTransform.h"
#include "kiv/panel/control/KivPanel.h"
#include "panel/control/PanelScope.h"

namespace kiv {

void TCustomKivPanel::DrawThrough(QPainter& Target, const TRectF& Rect, TView3DOptions& View,
                                  const TKivTransform& Transform) {
  TCanvas3D& C = *InternalCanvas;
  TKivTransform PassTransform = Transform;
  // The pass sets up the canvas and the metrics for its own view; both go
  // back to what the panel's last pass left, also when the pass fails.
  TScopeExit Restore([this, &C, Metrics = PassMetrics(), Bounds = C.Bounds(), CanvasView = C.View3DOptions(),
                      Previous = C.Transform()] {
    C.SetTransform(Previous);
    C.SetView3DOptions(CanvasView);
    C.SetBounds(Bounds);
    RestorePassMetrics(Metrics);
  });
  TTemporaryValue<TView3DOptions*> PassView(IPassView, &View);
  C.SetTransform(&PassTransform);
  DrawWithoutBuffer(Target, Rect);
}

}  // namespace kiv
