// TCustomKivPanelExtended: the zoom rectangle and the generic mouse handling
// of zoom and panning drags.
#include <algorithm>

#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/panel/control/KivPanelSignals.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "panel/zoom/KivPanning.h"

namespace kiv {

// Uses XOR drawing only when the zoom does not need a full repaint and the canvas supports XOR;
// the pen then gets ~Back ^ pen colour so it shows against the background. Otherwise it draws in
// copy mode, and UpdateZoomRectangle repaints the panel on every move.
void TCustomKivPanelExtended::DrawZoomRectangle() {
  TCanvas3D& C = Canvas();
  TKivZoom& Z = Zoom();
  const bool CopyMode = Z.FullRepaint() || !C.SupportsXORMode();
  const TAlphaColor Back = GetBackColor();
  if (const TKivZoomBrush* Brush = Z.BrushIfAny())
    SetBrushCanvas(Brush->Color(), *Brush, Z.FullRepaint() ? Back : Brush->Color() ^ ~Back);
  else
    C.Brush().SetStyle(TBrushKind::None);
  if (CopyMode) {
    Z.Pen().SetMode(pmCopy);
    C.AssignVisiblePen(Z.Pen());
  } else {
    C.AssignVisiblePenColor(Z.Pen(), ~Back ^ Z.Pen().Color());
    C.Pen().SetMode(pmNotXor);
  }
  C.Rectangle(float(Z.X0), float(Z.Y0), float(Z.X1), float(Z.Y1));
  // Puts the pen back to copy mode after an XOR rectangle, so later drawing on the shared canvas
  // is not XORed.
  if (!Z.FullRepaint()) C.Pen().SetMode(pmCopy);
}

void TCustomKivPanelExtended::UpdateZoomRectangle() {
  if (!Zoom().FullRepaint() && Canvas().SupportsXORMode())
    DrawZoomRectangle();
  else
    Invalidate();
}

// The handler and the signal run before FZoomed is cleared, so they still see the panel as zoomed.
void TCustomKivPanelExtended::UndoZoom() {
  if (OnUndoZoom) OnUndoZoom(this);
  if (FSignals) emit FSignals->zoomUndone();
  Invalidate();
  FZoomed = false;
}

// The base version ignores the rectangle.
void TCustomKivPanelExtended::ZoomToRectangle(const TRectF&) {}

void TCustomKivPanelExtended::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanel::MouseDown(Button, Shift, X, Y);
  // No zoom or panning starts when handling of this press was cancelled.
  if (!CancelMouse()) StartZoomOrPanning(Button, Shift, X, Y);
}

void TCustomKivPanelExtended::StartZoomOrPanning(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TKivZoom& Z = Zoom();
  // A press that matches both the zoom button and its keys and the scroll button starts zooming,
  // never panning.
  if (Z.Allow() && Button == Z.MouseButton() && Shift.ContainsAll(Z.KeyShift()))
    Z.Activate(Round(X), Round(Y));
  else if (FAllowPanning != pmNone && Button == FScrollMouseButton)
    Panning().Activate(Round(X), Round(Y));
}

void TCustomKivPanelExtended::MouseMove(TShiftState Shift, float X, float Y) {
  TCustomKivPanel::MouseMove(Shift, X, Y);
  const int MX = Round(X), MY = Round(Y);
  if (TKivZoom& Z = Zoom(); Z.Active()) {
    // A move that stays on the same pixel returns without redrawing.
    if (Z.X1 == MX && Z.Y1 == MY) return;
    Z.X1 = MX;
    Z.Y1 = MY;
    UpdateZoomRectangle();
    return;
  }
  TKivPanning& P = Panning();
  if (!P.Active()) return;
  // The drawing follows the mouse: offsets move by the distance since the
  // last move, in the directions panning allows.
  TView3DOptions& View = View3DOptions();
  // Offsets move by the distance since the last move. With pmHorizontal, P.X1 at 100 and the mouse
  // at 110, HorizOffset grows by 10 and the vertical offset stays put.
  if (FAllowPanning == pmHorizontal || FAllowPanning == pmBoth)
    View.SetHorizOffsetFloat(View.HorizOffsetFloat() + (MX - P.X1));
  if (FAllowPanning == pmVertical || FAllowPanning == pmBoth)
    View.SetVertOffsetFloat(View.VertOffsetFloat() + (MY - P.Y1));
  P.X1 = MX;
  P.Y1 = MY;
  NotifyScroll();
}

void TCustomKivPanelExtended::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanel::MouseUp(Button, Shift, X, Y);
  // Any button release stops panning; zooming ends only on the zoom button.
  Panning().SetActive(false);
  TKivZoom& Z = Zoom();
  if (!Z.Active() || Button != Z.MouseButton()) return;
  Z.SetActive(false);
  Invalidate();
  // The corners are ordered, so a drag up and to the left still gives Left <= Right: X0 200 and X1
  // 50 become 50..200.
  ZoomToRectangle(TRectF{float(std::min(Z.X0, Z.X1)), float(std::min(Z.Y0, Z.Y1)),
                         float(std::max(Z.X0, Z.X1)), float(std::max(Z.Y0, Z.Y1))});
  FZoomed = true;
  NotifyZoom();
}

void TCustomKivPanelExtended::NotifyScroll() {
  TKivScrollEvent Scrolled;
  BroadcastEvent(Scrolled);
  if (OnScroll) OnScroll(this);
  if (FSignals) emit FSignals->scrolled();
}

void TCustomKivPanelExtended::NotifyZoom() {
  TKivZoomEvent Zoomed;
  BroadcastEvent(Zoomed);
  if (OnZoom) OnZoom(this);
  if (FSignals) emit FSignals->zoomed();
}

}  // namespace kiv
