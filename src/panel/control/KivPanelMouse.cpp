// TCustomKivPanel: mouse handling and the mouse events sent to listeners.
#include "kiv/panel/control/KivPanel.h"
#include "panel/zoom/KivPanning.h"

namespace kiv {

// Returns before building the event when nobody listens, so mouse handling costs nothing extra
// without listeners.
void TCustomKivPanel::BroadcastMouseEvent(TKivMouseEventKind Kind, TMouseButton Button, TShiftState Shift,
                                          float X, float Y) {
  if (IEventListeners.empty()) return;
  TKivMouseEvent Event;
  Event.Event = Kind;
  Event.Button = Button;
  Event.Shift = Shift;
  Event.X = X;
  Event.Y = Y;
  BroadcastEvent(Event);
}

void TCustomKivPanel::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // Cleared before the inherited handler, so a true value afterwards belongs to this press; in
  // that case no meDown is broadcast. Focus is taken either way.
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseDown(Button, Shift, X, Y);
  if (!FCancelMouse) BroadcastMouseEvent(meDown, Button, Shift, X, Y);
  if (CanFocus() && !IsFocused()) SetFocus();
}

void TCustomKivPanel::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseUp(Button, Shift, X, Y);
  BroadcastMouseEvent(meUp, Button, Shift, X, Y);
}

void TCustomKivPanel::MouseMove(TShiftState Shift, float X, float Y) {
  FCancelMouse = false;
  TCustomPanelNoCaption::MouseMove(Shift, X, Y);
  // The event is not broadcast at design time; meMove carries button value 0 because a move has no
  // button.
  if (!IsDesigning()) BroadcastMouseEvent(meMove, TMouseButton(0), Shift, X, Y);
}

void TCustomKivPanel::DblClick() {
  FCancelMouse = false;
  TCustomPanelNoCaption::DblClick();
}

void TCustomKivPanel::DoMouseLeave() {
  // FOriginalCursor is the cursor that Loaded recorded.
  SetCursor(FOriginalCursor);
  if (FPanning->InsideBounds()) FPanning->SetActive(false);
  if (!IEventListeners.empty()) {
    TMouseLeaveEvent Event;
    BroadcastEvent(Event);
  }
  TCustomPanelNoCaption::DoMouseLeave();
}

}  // namespace kiv
