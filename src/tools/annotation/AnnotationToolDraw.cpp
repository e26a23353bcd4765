// TAnnotationTool: drawing the box, its text and its callout over the chart.
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/tools/annotation/AnnotationTool.h"
#include "panel/control/PanelScope.h"

namespace kiv {

void TAnnotationTool::HandleChartEvent(TToolChartEvent Event) {
  // Only the after-draw event draws the box, so it lies over what the chart drew. OnBeforeDraw and
  // OnAfterDraw bracket it.
  if (Event != tceAfterDraw) return;
  if (OnBeforeDraw) OnBeforeDraw(this);
  DrawAnnotation();
  if (OnAfterDraw) OnAfterDraw(this);
}

void TAnnotationTool::DrawAnnotation() {
  TCustomAxisPanel* Chart = ParentChart();
  if (!Chart) return;
  FShape->SetText(Text());
  const TRectF R = CalcBounds(Chart, Chart->ChartBounds());
  TCanvas3D& C = Chart->Canvas();
  {
    // Without Draw3D the box is drawn flat on the front plane. The guard ends the front plane when
    // the block is left, even by an exception.
    const bool Flat = !FDraw3D;
    FShape->SetDraw2D(Flat);
    if (Flat) C.FrontPlaneBegin();
    const TScopeExit EndFrontPlane([&] {
      if (Flat) C.FrontPlaneEnd();
    });
    FShape->SetTextOffset(TextOffset());
    // Hover index 0 is this box. While it is hovered, its frame pen is swapped for the hover pen,
    // and the guard restores the frame pen once Draw returns.
    const bool Hovered = FSelected->HoverIndex() == 0 && FSelected->Hover().Visible();
    TKivPen FramePen;
    if (Hovered) {
      FramePen.Assign(FShape->Pen());
      FShape->Pen().Assign(FSelected->Hover());
    }
    const TScopeExit RestoreFramePen([&] {
      if (Hovered) FShape->Pen().Assign(FramePen);
    });
    FShape->Draw(*Chart, R, FShape->Angle(), FZ);
  }
  // Drawn after the front plane has ended, from the rectangle the box was placed in.
  DrawCallout(C, R);
}

void TAnnotationTool::DrawCallout(TCanvas3D& Canvas, const TRectF& R) const {
  // Skipped only when both the callout and its arrow are hidden.
  if (!FCallout->Visible() && !FCallout->Arrow().Visible()) return;
  const TPointF Target{float(FCallout->XPosition()), float(FCallout->YPosition())};
  // Per axis: the side the point lies beyond, else the middle.
  const auto Attach = [](float P, float Low, float High) {
    // For a box spanning 100 to 300, a point at 500 attaches at 300, and a point at 150 attaches
    // at 200, the middle.
    return P > High ? High : P < Low ? Low : (Low + High) * 0.5f;
  };
  FCallout->Draw(Canvas, TPointF{Attach(Target.X, R.Left, R.Right), Attach(Target.Y, R.Top, R.Bottom)},
                 Target, FCallout->ZPosition());
}

}  // namespace kiv
