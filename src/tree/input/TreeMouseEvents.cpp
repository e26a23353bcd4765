// The mouse events of the tree: what a move does in each state of the press,
// the release, and a release that never arrives (focus lost, or a move with
// no button held while a drag runs).
#include "kiv/panel/zoom/KivPanning.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/PolygonShape.h"

namespace kiv {

TTreeNodeShape* TCustomTree::ConnectingShape1() const { return IMouse->Shape1; }

TTreeNodeShape* TCustomTree::ConnectingShape2() const { return IMouse->Shape2; }

bool TCustomTree::Connecting() const { return IMouse->Connecting; }

TTreeNodeShape* TCustomTree::Dragged() const { return IMouse->Dragged; }

TTreeShapeHandle TCustomTree::Resizing() const { return IMouse->Resizing; }

int TCustomTree::ConnHandle() const { return IMouse->ConnHandle; }

TPolygonShape* TCustomTree::PolygonShape() const { return IMouse->PolygonShape; }

void TCustomTree::MouseMove(TShiftState Shift, float X, float Y) {
  if (IsDesigning() || ChartWidth() == 0) return;
  TCustomKivPanel::MouseMove(Shift, X, Y);
  const bool ButtonHeld = Shift.Contains(ssLeft) || Shift.Contains(ssRight) || Shift.Contains(ssMiddle);
  if (!ButtonHeld) EndLostPress(Shift, X, Y);
  if (IMouse->Connecting) {
    MoveConnecting(Shift, X, Y);
  } else if (IPolygonMode && IMouse->PolygonShape) {
    MovePolygonPoint(X, Y);
  } else if (Panning().Active()) {
    PanTo(X, Y);
  } else if (TKivZoom& Z = Zoom(); Z.Active()) {
    Z.X1 = Round(X);
    Z.Y1 = Round(Y);
    UpdateZoomRectangle();
  } else if (FDesigning && IMouse->Dragged) {
    MoveDragged(Shift, X, Y);
  } else if (FDesigning && IMouse->ConnHandle != -1) {
    MoveConnectionPoint(Shift, X, Y);
  } else {
    HoverMove(Shift, X, Y);
  }
}

void TCustomTree::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanel::MouseUp(Button, Shift, X, Y);
  // Cleared only now, so that the platform's mouse-up event could read it.
  IScrolled = false;
  IMouse->Dragged = nullptr;
  if (FConnections->MagneticHandle() != rcNone) AttachMagneticEnd();
  IMouse->ConnHandle = -1;
  IMouse->Resizing = rcNone;
  Panning().SetActive(false);
  if (Zoom().Active()) FinishZoomRectangle();
}

void TCustomTree::EndLostPress(TShiftState Shift, float X, float Y) {
  if (!IMouse->PressDragging() && !Panning().Active() && !Zoom().Active()) return;
  MouseUp(IMouse->PressButton, Shift, X, Y);
}

void TCustomTree::DoExit() {
  TCustomKivPanelExtended::DoExit();
  EndLostPress({}, 0, 0);
}

}  // namespace kiv
