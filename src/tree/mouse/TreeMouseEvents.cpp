// The mouse part's share of the platform's mouse events: the start of a
// press, what a move does in each state of the press, the release, and a
// release that never arrives (focus lost, or a move with no button held
// while a drag runs).
#include <utility>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeSelection.h"
#include "panel/zoom/KivPanning.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

TTreeMouseEditor::TTreeMouseEditor(ITreeHost& Host, TTreePaintIndex& PaintIndex, TTreeDragDrop& DragDrop,
                                   TTreeGrid& Grid, TTreeViewport& Viewport, TTreeInPlaceEditor& Editor,
                                   TTreeUndo& Undo, const TClassInfo*& PolygonMode, const bool& ZoomPriority,
                                   TRelease Release)
    : FHost(Host),
      FPaintIndex(PaintIndex),
      FDragDrop(DragDrop),
      FGrid(Grid),
      FViewport(Viewport),
      FEditor(Editor),
      FUndo(Undo),
      FPolygonMode(PolygonMode),
      FZoomPriority(ZoomPriority),
      FRelease(std::move(Release)) {}

void TTreeMouseEditor::BeginPress(TMouseButton Button) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  Panel.SetCancelMouse(false);
  FViewport.ClearScrolled();
  FState.PressButton = Button;
  FHost.Selected().SetFocused(Panel.IsFocused());
  if (!Panel.IsFocused() && !Panel.IsDesigning() && Panel.CanFocus()) Panel.SetFocus();
}

void TTreeMouseEditor::Move(TShiftState Shift, float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  const bool ButtonHeld = Shift.Contains(ssLeft) || Shift.Contains(ssRight) || Shift.Contains(ssMiddle);
  if (!ButtonHeld) EndLostPress(Shift, X, Y);
  if (FState.Connecting) {
    MoveConnecting(Shift, X, Y);
  } else if (FPolygonMode && FState.PolygonShape) {
    MovePolygonPoint(X, Y);
  } else if (Panel.Panning().Active()) {
    FViewport.PanTo(X, Y);
  } else if (Panel.Zoom().Active()) {
    FViewport.StretchZoomRectangle(X, Y);
  } else if (FHost.Designing() && FState.Dragged) {
    MoveDragged(Shift, X, Y);
  } else if (FHost.Designing() && FState.ConnHandle != -1) {
    MoveConnectionPoint(Shift, X, Y);
  } else if (StartsShapeDrag(Shift, X, Y)) {
    DragShapeOut();
  } else {
    HoverMove(Shift, X, Y);
  }
}

void TTreeMouseEditor::Release() {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  // Cleared only now, so that the platform's mouse-up event could read it.
  FViewport.ClearScrolled();
  FState.Dragged = nullptr;
  if (FHost.Connections().MagneticHandle() != rcNone) AttachMagneticEnd();
  FState.ConnHandle = -1;
  FState.Resizing = rcNone;
  Panel.Panning().SetActive(false);
  if (Panel.Zoom().Active()) FViewport.FinishZoomRectangle();
}

void TTreeMouseEditor::EndLostPress(TShiftState Shift, float X, float Y) {
  const TCustomKivPanelExtended& Panel = FHost.Panel();
  if (!FState.PressDragging() && !Panel.Panning().Active() && !Panel.Zoom().Active()) return;
  FRelease(FState.PressButton, Shift, X, Y);
}

}  // namespace kiv
