// TAnnotationTool: hit test, clicks and the hover highlight.
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/tools/annotation/AnnotationTool.h"

namespace kiv {

bool TAnnotationTool::Clicked(int X, int Y) {
  // The box as it is drawn, whether its place is in pixels or in percent.
  TRectF R = Bounds();
  if (FDraw3D && ParentChart()) R = ParentChart()->Canvas().CalcRect3D(R, FZ);
  return R.Left <= float(X) && float(X) <= R.Right && R.Top <= float(Y) && float(Y) <= R.Bottom;
}

void TAnnotationTool::HandleMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X, int Y) {
  switch (Kind) {
    case tmkDown:
      if (OnClick && Clicked(X, Y)) OnClick(this, Button, Shift, X, Y);
      if (Shift.Contains(ssDouble) && OnDblClick && Clicked(X, Y)) OnDblClick(this, Button, Shift, X, Y);
      break;
    case tmkMove: {
      const bool Hit = Clicked(X, Y);
      // No repaint: the highlight shows from the chart's next repaint on.
      FSelected->SetHoverIndex(Hit && FSelected->Hover().Visible() ? 0 : -1);
      TCustomAxisPanel* Chart = ParentChart();
      if (!Hit || !Chart || Cursor() == crDefault) break;
      if (!IKeepCursor) Chart->SetCursor(Cursor());
      // Later tools and the chart's own hover handling skip this move.
      Chart->SetCancelMouse(true);
      break;
    }
    case tmkUp:
      break;
  }
}

}  // namespace kiv
