// What a node hears of the mouse from the tree: entering, leaving and
// moving over it (its own events, then the tree's, and the hot-track
// repaint), and the press it may answer in a subclass.
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivQtInput.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeHotTrack.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/base/TreeSignalsOf.h"

namespace kiv {

void TTreeNodeShape::ShapeMouseDown(TMouseButton, TShiftState, int, int) {}

void TTreeNodeShape::DoMouseEnter(TShiftState Shift, int X, int Y) {
  IMouseInside = true;
  OnMouseEnter(this, Shift, X, Y);
  if (!Host()) return;
  if (Host()->Events().OnMouseEnterShape) Host()->Events().OnMouseEnterShape(this, Shift, X, Y);
  if (TTreeSignals* Signals = SignalsOf(*Host()))
    emit Signals->mouseEnteredShape(this, ToQtModifiers(Shift), {X, Y});
  if (Host()->HotTrack().Active() && !Host()->Designing()) Host()->Panel().Invalidate();
}

void TTreeNodeShape::DoMouseLeave(TShiftState Shift, int X, int Y) {
  IMouseInside = false;
  OnMouseLeave(this, Shift, X, Y);
  if (!Host()) return;
  if (Host()->Events().OnMouseLeaveShape) Host()->Events().OnMouseLeaveShape(this, Shift, X, Y);
  if (TTreeSignals* Signals = SignalsOf(*Host()))
    emit Signals->mouseLeftShape(this, ToQtModifiers(Shift), {X, Y});
  if (Host()->HotTrack().Active() && !Host()->Designing()) Host()->Panel().Invalidate();
}

void TTreeNodeShape::DoMouseMove(TShiftState Shift, int X, int Y) { OnMouseMove(this, Shift, X, Y); }

}  // namespace kiv
