// How the explorer layout draws an automatic connection: a vertical line in
// the parent's cross column, then a horizontal line into the child.
#include <algorithm>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/layout/ExplorerAlignChild.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

namespace {

// Both styles are fixed and each value equals the position, so the point stays put until it is
// placed again.
void SetFixed(TConnectionPoint& P, const TPointF& At) { P = {cpsFixed, cpsFixed, At.X, At.Y, At.X, At.Y}; }

}  // namespace

// The three points are: the start, the corner at the centre of the child's cross, and the end at
// the child's edge on the corner's row.
void TTreeExplorerAlignChild::PlaceConnection(TTreeConnection* AConnection) {
  TTreeNodeShape* From = AConnection->FromShape();
  TTreeNodeShape* To = AConnection->ToShape();
  ITreeHost& Tree = *To->Host();
  const int BoxSize = Tree.CrossBox().Visible() ? Tree.CrossBox().Size() : 0;
  TConnectionPoints& Points = AConnection->Points();
  Points.SetCount(3);

  // Start: below (or above) the parent's picture or body for a first child,
  // else under the previous sibling's cross box.
  const TPointF Corner = CalcXYCross(To, From);
  TPointF Start;
  // Previous is the child's earlier sibling under its parent; it is null for a first child or a
  // root.
  TTreeNodeShape* Previous =
      To->BrotherIndex() >= 1 && To->Parent() ? To->Parent()->Children()[To->BrotherIndex() - 1] : nullptr;
  if (!Previous) {
    // From a picture edge the line starts half the image height plus 2 from the parent's centre;
    // otherwise half the height plus 1. Example: centre 100, height 20, child below: start Y is
    // 111.
    const bool PictureEdge =
        Tree.ShowImages() && From->CachedImageWidth() > 0 && From->ImageAlignment() != iaCenter;
    const int HalfImage = From->CachedImageHeight() / 2;  // whole pixels, as the image is placed
    const float H = PictureEdge ? float(HalfImage + 2) : From->Height() / 2.0f + 1;
    Start = {Corner.X, From->YCenter() + (To->YCenter() >= From->YCenter() ? H : -H)};
  } else {
    Start = CalcXYCross(Previous, From);
    // Under an earlier sibling that has a cross box, the start moves one box size down from that
    // box's centre.
    if (BoxSize > 0 && Previous->HasCrossBox()) Start.Y += BoxSize;
  }
  SetFixed(Points[0], Start);
  SetFixed(Points[1], Corner);

  // End: at the child's (adjusted) edge, a small gap before an arrow head.
  const bool RightSide = To->ImageAlignment() == iaRight;
  const TConnectionArrow* ArrowTo = AConnection->ShownArrowTo();
  // The gap is added only when an end arrow is actually drawn.
  const float Gap = ArrowTo && ArrowTo->Style() != casNone ? float(ExplorerArrowGap) : 0;
  const float EndX = (RightSide ? To->AdjustedRectangle().Right + Gap : To->AdjustedRectangle().Left - Gap) +
                     Tree.Panel().ChartBounds().Left;
  SetFixed(Points[2], {EndX, Corner.Y});
}

// The points are placed again on every draw. Each piece is clipped to the visible rows, and the
// result is always true, so painting never stops here.
bool TTreeExplorerAlignChild::DrawConnection(TTreeConnection* AConnection) {
  PlaceConnection(AConnection);
  TTreeNodeShape* From = AConnection->FromShape();
  TTreeNodeShape* To = AConnection->ToShape();
  ITreeHost& Tree = *To->Host();
  TCanvas3D& Canvas = Tree.Panel().Canvas();
  const TRectF& Visible = Tree.VisibleBounds();
  TTreeNodeCrossBox& Cross = Tree.CrossBox();
  const int BoxSize = Cross.Visible() ? Cross.Size() : 0;
  const TConnectionPoints& Points = AConnection->Points();
  const TPointF Start{Points[0].X, Points[0].Y};
  const TPointF Corner{Points[1].X, Points[1].Y};
  const float EndX = Points[2].X;

  TConnectionArrow& ArrowFrom = AConnection->EffectiveArrowFrom();
  if (ArrowFrom.Style() != casNone) ArrowFrom.Draw(Points[0], 180);

  bool PenReady = false;
  // The connection pen is assigned once, and only before the first line that is actually drawn.
  auto Pen = [&] {
    if (!PenReady) AConnection->AssignConnectionPen();
    PenReady = true;
  };
  auto Clamp = [&Visible](float Y) { return std::clamp(Y, Visible.Top, Visible.Bottom); };
  auto InsideRows = [&Visible](float Y) { return Y >= Visible.Top && Y <= Visible.Bottom; };

  // When the child has its own cross box and its parent is From, the vertical line stops one box
  // size short of the corner. Example: corner 200, box 9, child below: the line ends at 191. The
  // horizontal line starts one box size to the side.
  if (BoxSize > 0 && To->HasCrossBox() && To->Parent() == From) {
    // The vertical line stops at the child's own cross box.
    const float BoxEdge = Corner.Y + (To->Y1() < From->Y1() ? BoxSize : -BoxSize);
    const float Y0 = Clamp(Start.Y), Y1 = Clamp(BoxEdge);
    // Equal clamped ends mean the segment lies wholly outside the visible rows, or has no length,
    // so nothing is drawn.
    if (Y0 != Y1) {
      Pen();
      Canvas.VertLine3D(Round(Start.X), Round(Y0), Round(Y1), TreeZ);
    }
    const float X = Corner.X + (To->X1() >= From->X0() ? BoxSize : -BoxSize);
    if (InsideRows(Corner.Y)) Canvas.MoveTo3D(Round(X), Round(Corner.Y), TreeZ);
  } else {
    // The vertical is drawn when its start is above the visible bottom and its corner is below the
    // visible top.
    if (Start.Y < Visible.Bottom && Corner.Y > Visible.Top) {
      Pen();
      Canvas.VertLine3D(Round(Start.X), Round(Start.Y), Round(Corner.Y), TreeZ);
    }
    // The pen is moved to the corner's row in the start's column; the horizontal line runs from
    // there.
    Canvas.MoveTo3D(Round(Start.X), Round(Corner.Y), TreeZ);
  }

  // The horizontal line is drawn only when the corner's row is visible.
  if (Corner.Y > Visible.Top && Corner.Y <= Visible.Bottom) {
    Pen();
    Canvas.LineTo3D(Round(EndX), Round(Corner.Y), TreeZ);
  }

  TConnectionArrow& ArrowTo = AConnection->EffectiveArrowTo();
  // The end arrow's angle comes from ArrowToAngle, which is 0 (toward +X) by default.
  if (ArrowTo.Style() != casNone) ArrowTo.Draw(Points[2], ArrowToAngle());
  if (AConnection->TextLineCount() > 0) AConnection->DrawText(0);
  return true;
}

}  // namespace kiv
