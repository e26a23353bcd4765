// Moving and resizing shapes with the mouse in designing mode, snapped to the
// grid unless Ctrl is held.
#include <vector>

#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeGrid.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// The whole grid steps the mouse went from Stored, towards it; Stored
// advances by them only, so the rest counts towards the next step.
int SnappedDelta(int Point, int& Stored, int Step) {
  const int Distance = Point - Stored;
  const int Delta = Step > 0 ? Distance / Step * Step : Distance;
  Stored += Delta;
  return Delta;
}

}  // namespace

void TTreeMouseEditor::MoveDragged(TShiftState Shift, float X, float Y) {
  FViewport.EdgeScroll(X, Y);
  const TPoint At = ClampedDiagramPoint(X, Y);
  TTreeMouseState& M = FState;
  int DX, DY;
  if (!FHost.SnapToGrid() || Shift.Contains(ssCtrl)) {
    DX = At.X - M.OriginalX;
    DY = At.Y - M.OriginalY;
    M.OriginalX = At.X;
    M.OriginalY = At.Y;
  } else {
    DX = SnappedDelta(At.X, M.OriginalX, FGrid.HorizStep());
    DY = SnappedDelta(At.Y, M.OriginalY, FGrid.VertStep());
  }
  if (DX == 0 && DY == 0) return;
  if (M.Resizing != rcNone) {
    FUndo.WillChangeShape(M.Dragged, false, UndoText::Resize);
    return M.Dragged->Resize(M.Resizing, DX, DY);
  }
  // A selected shape inside a selected sub-tree moves with its ancestor.
  const bool MoveChildren = !Shift.Contains(ssAlt);
  // A handler of OnMovingShape may change the selection meanwhile.
  const TSelectedShapeList& Selected = FHost.Selected();
  std::vector<TTreeNodeShape*> Moving;
  for (int I = 0; I < Selected.Count(); ++I) {
    TTreeNodeShape* Shape = Selected.GetShape(I);
    if (!Shape->Parent() || !Shape->Parent()->Selected()) Moving.push_back(Shape);
  }
  for (TTreeNodeShape* Shape : Moving) {
    FUndo.WillChangeShape(Shape, MoveChildren, UndoText::Move);
    Shape->MoveByDelta(DX, DY, MoveChildren);
  }
}

}  // namespace kiv
