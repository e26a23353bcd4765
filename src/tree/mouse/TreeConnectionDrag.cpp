// Grabbing, inserting and dragging the points of the selected connection in
// designing mode, and snapping a dragged end to a handle of its shape.
#include <array>
#include <cmath>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// How near, on both axes, a dragged end must come to a handle to snap to it.
constexpr float MagneticReach = 3;

// The same percentages serve for snapping and for the anchor stored when the end is attached.
struct THandlePercent {
  TTreeShapeHandle Handle;
  float X, Y;  // percent of the shape's width and height
};

// In the order the snap tries them.
constexpr std::array<THandlePercent, 8> MagneticHandles{{{rcLeftTop, 0, 0},
                                                         {rcLeftBottom, 0, 100},
                                                         {rcRightTop, 100, 0},
                                                         {rcRightBottom, 100, 100},
                                                         {rcLeft, 0, 50},
                                                         {rcRight, 100, 50},
                                                         {rcTop, 50, 0},
                                                         {rcBottom, 50, 100}}};

// The handle of Shape within reach of At, else rcNone.
TTreeShapeHandle MagneticHandleAt(TTreeNodeShape& Shape, const TPointF& At) {
  // The bounds grow right and down by 1 plus the border width. Example: with bounds 0..100 and
  // border 2, the right handles lie at X 103.
  TRectF R = Shape.Bounds();
  const TKivPen& Border = Shape.EffectiveBorder();
  const float Extra = 1 + (Border.Visible() ? Border.Width() : 0);
  R.Right += Extra;
  R.Bottom += Extra;
  // The first handle within reach wins, so corners come before edge middles. Example: At (102,1)
  // misses the left handles, and against right-top (103,0) both differences are 1, below 3, so it
  // snaps to rcRightTop.
  for (const THandlePercent& H : MagneticHandles) {
    const float X = R.Left + (R.Right - R.Left) * H.X / 100;
    const float Y = R.Top + (R.Bottom - R.Top) * H.Y / 100;
    if (std::fabs(At.X - X) < MagneticReach && std::fabs(At.Y - Y) < MagneticReach) return H.Handle;
  }
  return rcNone;
}

// A handle missing from the table, such as rcNone, gives 100,0.
THandlePercent PercentOf(TTreeShapeHandle Handle) {
  for (const THandlePercent& H : MagneticHandles)
    if (H.Handle == Handle) return H;
  return {Handle, 100, 0};
}

}  // namespace

// Points.Clicked gives the index of an existing point, or -1. Outside designing mode only existing
// points can be grabbed. In designing mode a clicked curve gets a point appended at At, and any
// other style gets a point inserted after the clicked segment: segment 1 makes a new point 2.
bool TTreeMouseEditor::GrabConnectionPoint(float X, float Y, TPoint At) {
  TTreeMouseState& M = FState;
  // It is reset first, so a failed grab leaves -1.
  M.ConnHandle = -1;
  TTreeConnection* Connection = FHost.Connections().Selected();
  if (!Connection) return false;
  TConnectionPoints& Points = Connection->Points();
  M.ConnHandle = Points.Clicked(Round(X), Round(Y));
  // The drag that follows moves the grabbed point (or the one inserted).
  if (M.ConnHandle != -1) FUndo.WillChangeDiagram(UndoText::ConnectionPoint);
  if (M.ConnHandle != -1 || !FHost.Designing()) return M.ConnHandle != -1;
  if (Connection->Style() == csCurve) {
    if (Connection->Clicked(Round(X), Round(Y))) {
      FUndo.WillChangeDiagram(UndoText::ConnectionPoint);
      M.ConnHandle = Points.Add(At.X, At.Y);
    }
  } else if (const int Segment = Connection->ClickedSegment(Round(X), Round(Y)); Segment != -1) {
    FUndo.WillChangeDiagram(UndoText::ConnectionPoint);
    M.ConnHandle = Segment + 1;
    Points.Insert(M.ConnHandle, At.X, At.Y);
    // The inserted point takes cpsFromRel on both axes.
    Points.ChangeXStyle(M.ConnHandle, cpsFromRel);
    Points.ChangeYStyle(M.ConnHandle, cpsFromRel);
  }
  if (M.ConnHandle != -1) FHost.Panel().Invalidate();
  return M.ConnHandle != -1;
}

void TTreeMouseEditor::MoveConnectionPoint(TShiftState Shift, float X, float Y) {
  FViewport.EdgeScroll(X, Y);
  const TPoint At = ClampedDiagramPoint(X, Y);
  TTreeMouseState& M = FState;
  // OriginalX and OriginalY move on with each call, so the deltas add up to the whole drag.
  const int DX = At.X - M.OriginalX;
  const int DY = At.Y - M.OriginalY;
  M.OriginalX = At.X;
  M.OriginalY = At.Y;
  TTreeConnection* Connection = FHost.Connections().Selected();
  // Nothing happens when the mouse did not move, no connection is selected, or the handle is
  // beyond the last point.
  if ((DX == 0 && DY == 0) || !Connection || M.ConnHandle >= Connection->Points().Count()) return;
  Connection->Points().Move(M.ConnHandle, DX, DY);
  // Held Shift drags the end freely: no snap waits for the release.
  if (Shift.Contains(ssShift))
    FHost.Connections().SetMagneticHandle(rcNone);
  else
    UpdateMagneticHandle();
}

// A connection must be selected, since it is used without a check. Only the first and last points
// snap: index 0 against FromShape, the last against ToShape. Middle points leave the magnetic
// state as it was.
void TTreeMouseEditor::UpdateMagneticHandle() {
  TTreeConnectionList& Connections = FHost.Connections();
  TTreeConnection* Connection = Connections.Selected();
  TConnectionPoints& Points = Connection->Points();
  const int Index = FState.ConnHandle;
  const bool First = Index == 0;
  if (!First && Index != Points.Count() - 1) return;
  Points.CalculatePosition(Index);
  const TPointF At{Points[Index].X, Points[Index].Y};
  Connections.SetMagneticPos(At);
  TTreeNodeShape* End = First ? Connection->FromShape() : Connection->ToShape();
  Connections.SetMagneticHandle(End ? MagneticHandleAt(*End, At) : rcNone);
}

void TTreeMouseEditor::AttachMagneticEnd() {
  TTreeConnectionList& Connections = FHost.Connections();
  const TTreeShapeHandle Handle = Connections.MagneticHandle();
  // The shown handle is cleared before the end is anchored, so the panel repaints without it.
  Connections.SetMagneticHandle(rcNone);
  FHost.Panel().Invalidate();
  TTreeConnection* Connection = Connections.Selected();
  const int Index = FState.ConnHandle;
  if (!Connection || Index < 0 || Index >= Connection->Points().Count()) return;
  const THandlePercent Percent = PercentOf(Handle);
  // Point 0 is anchored by percent to the From shape and any other point to the To shape. Example:
  // rcBottom gives 50,100, the middle of the bottom edge.
  const TConnectionPointStyle Style = Index == 0 ? cpsFromPercent : cpsToPercent;
  TConnectionPoint& P = Connection->Points()[Index];
  P.XStyle = Style;
  P.YStyle = Style;
  P.XValue = Percent.X;
  P.YValue = Percent.Y;
  Connection->Points().CalculatePosition(Index);
  // ElementChanged is called once the point's position has been worked out again.
  Connection->ElementChanged(Connection);
}

}  // namespace kiv
