// Scrolling to a shape (centring it, bringing the first selected shape into
// the drawing area) and scrolling while a drag passes an edge.
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/base/ViewProjection.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

void TTreeViewport::CenterInView(TTreeNodeShape* Shape, bool Animated) {
  if (FHost.Designing() || !Shape) return;
  TCustomKivPanelExtended& Panel = FHost.Panel();
  const TTreeViewProjection Projection(Panel);
  const TViewPoint P = Projection.ToScreen({Shape->XCenter(), Shape->YCenter()});
  // Before the first paint there is no chart centre: the shape's own half
  // width stands in for it.
  const double DX =
      Panel.ChartXCenter() != 0 ? P.X - Panel.ChartXCenter() : P.X - Round(Shape->Width() * 0.5);
  const double DY = P.Y - Shape->Height() * 0.5;
  TView3DOptions& View = Panel.View3DOptions();
  const int Steps = Panel.Zoom().AnimatedSteps();
  if (!Animated || Steps <= 0) {
    View.SetHorizOffsetFloat(View.HorizOffset() - DX);
    View.SetVertOffsetFloat(View.VertOffset() - DY);
    return;
  }
  const int StepX = Round(DX / Steps);
  const int StepY = Round(DY / Steps);
  if (StepX == 0 || StepY == 0) return;
  for (int I = 0; I < Steps; ++I) {
    View.SetHorizOffset(View.HorizOffset() - StepX);
    View.SetVertOffset(View.VertOffset() - StepY);
  }
}

void TTreeViewport::ScrollSelectedIntoView() {
  TTreeNodeShape* Shape = FHost.Selected().First();
  TCustomKivPanelExtended& Panel = FHost.Panel();
  const TRectF& CB = Panel.ChartBounds();
  if (!Shape || CB == TRectF{}) return;
  const int Bevels = (Panel.BevelInner() != bvNone) + (Panel.BevelOuter() != bvNone);
  const float Frame = float(Panel.BevelWidth() * Bevels);
  const TTreeViewProjection Projection(Panel);
  const TViewPoint Low = Projection.ToDiagram({CB.Left + Frame, CB.Top + Frame});
  const TViewPoint High = Projection.ToDiagram({CB.Right - Frame, CB.Bottom - Frame});
  const TRectF S = Shape->Parent() ? Shape->AdjustedRectangle()
                                   : TRectF{float(Shape->X0()), float(Shape->Y0()), float(Shape->X1()),
                                            float(Shape->Y1())};
  // The distances are in diagram units, the offsets in pixels.
  TView3DOptions& View = Panel.View3DOptions();
  const double Zoom = View.ZoomFloat() * 0.01;
  if (S.Bottom > High.Y)
    View.SetVertOffsetFloat(View.VertOffset() - (S.Bottom - High.Y) * Zoom);
  else if (S.Top < Low.Y)
    View.SetVertOffsetFloat(View.VertOffset() + (Low.Y - S.Top) * Zoom);
  if (S.Right > High.X)
    View.SetHorizOffsetFloat(View.HorizOffset() - (S.Right - High.X) * Zoom);
  else if (S.Left < Low.X)
    View.SetHorizOffsetFloat(View.HorizOffset() + (Low.X - S.Left) * Zoom);
}

bool TTreeViewport::EdgeScroll(float X, float Y) {
  if (!FDragDrop.AutoScroll()) return false;
  TCustomKivPanelExtended& Panel = FHost.Panel();
  // The drag that goes on converts the mouse position with it.
  Panel.Canvas().Projection(100, Panel.ChartBounds(), Panel.ChartBounds());
  const TRectF& CB = Panel.ChartBounds();
  TView3DOptions& View = Panel.View3DOptions();
  bool Scrolled = false;
  // Past the far edge the view follows; past the near edge it goes back, but
  // not beyond the diagram's origin unless negative coordinates are allowed.
  const auto Follow = [&](float Position, float Near, float Far, double Offset, auto SetOffset) {
    if (Position > Far) {
      (View.*SetOffset)(Offset - (Position - Far));
      Scrolled = true;
    } else if (Position < Near && (FHost.NegativeCoordinates() || Offset + (Near - Position) < 0)) {
      (View.*SetOffset)(Offset + (Near - Position));
      Scrolled = true;
    }
  };
  Follow(Y, CB.Top, CB.Bottom, View.VertOffsetFloat(), &TView3DOptions::SetVertOffsetFloat);
  Follow(X, CB.Left, CB.Right, View.HorizOffsetFloat(), &TView3DOptions::SetHorizOffsetFloat);
  if (Scrolled) FireScroll();
  return Scrolled;
}

}  // namespace kiv
