// A shape dragged out of the tree with the mouse: outside designing mode,
// a left drag of a shape marked for drag and drop becomes the platform's drag,
// which a tree (this one or another) takes with a drop.
#include <QGuiApplication>
#include <QStyleHints>
#include <cmath>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "tree/mouse/TreeMouseEditor.h"

namespace kiv {

bool TTreeMouseEditor::StartsShapeDrag(TShiftState Shift, float X, float Y) const {
  if (FHost.Designing() || !FState.Dragged || !Shift.Contains(ssLeft)) return false;
  // Short of the platform's distance, a press that wobbles is still a click.
  const double Moved = std::hypot(X - FState.PressPoint.X, Y - FState.PressPoint.Y);
  return Moved >= QGuiApplication::styleHints()->startDragDistance();
}

void TTreeMouseEditor::DragShapeOut() {
  // Returns when the drag is over: the drop has taken the shape, and the
  // drag's end (DragEnd) has unmarked it also after a cancel, so a move with
  // the button still held starts no second drag. Nothing here is touched
  // afterwards: a drop may have destroyed this tree.
  FHost.Panel().BeginDrag();
}

}  // namespace kiv
