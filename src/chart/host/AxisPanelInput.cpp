// TCustomAxisPanel: mouse, wheel, key and drag input, passed to the tools
// before the chart handles it itself.
#include <cstdlib>

#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/chart/host/ChartTool.h"
#include "kiv/chart/host/CustomAxisPanel.h"
#include "kiv/panel/zoom/KivZoom.h"
#include "kiv/platform/KivMath.h"
#include "panel/zoom/KivPanning.h"

namespace kiv {

bool TCustomAxisPanel::ToolsClaimMouse(TToolMouseKind Kind, TMouseButton Button, TShiftState Shift, int X,
                                       int Y) {
  SetCancelMouse(false);
  return SendToTools([&](TKivCustomTool& Tool) { Tool.HandleMouse(Kind, Button, Shift, X, Y); }, true);
}

void TCustomAxisPanel::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // The panel's own handling; the zoom and panning drags start below, after
  // the tools had their say.
  TCustomKivPanel::MouseDown(Button, Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  if (CancelMouse() || Zoom().Active() || Panning().Active()) return;
  if (ToolsClaimMouse(tmkDown, Button, Shift, Round(X), Round(Y)))
    // The press belongs to a tool (a drag of its box): its release is not a
    // click on the chart.
    CancelClick();
  else
    StartZoomOrPanning(Button, Shift, X, Y);
  SetCancelMouse(false);
}

void TCustomAxisPanel::MouseMove(TShiftState Shift, float X, float Y) {
  TCustomKivPanel::MouseMove(Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  if (IsDesigning()) return;
  const int MX = Round(X), MY = Round(Y);
  if (ToolsClaimMouse(tmkMove, mbLeft, Shift, MX, MY)) return;
  if (Zoom().Active()) {
    MoveZoomCorner(MX, MY);
  } else if (!Panning().Active()) {
    // (A panning drag would scroll the axes; without series they have no
    // range to scroll.) Over nothing of the chart's, the cursor is its own.
    SetCursor(OriginalCursor());
  }
}

void TCustomAxisPanel::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  SetCancelMouse(false);
  TCustomKivPanel::MouseUp(Button, Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  if (Zoom().Active() && Button == Zoom().MouseButton()) FinishZoomDrag();
  Panning().SetActive(false);
  ToolsClaimMouse(tmkUp, Button, Shift, Round(X), Round(Y));
}

void TCustomAxisPanel::DoMouseLeave() {
  TCustomKivPanelExtended::DoMouseLeave();
  NotifyTools(tceMouseLeave);
}

void TCustomAxisPanel::MoveZoomCorner(int X, int Y) {
  TKivZoom& Z = Zoom();
  if (Z.Direction() == tzdVertical) X = Round(ChartRect().Right);
  if (Z.Direction() == tzdHorizontal) Y = Round(ChartRect().Bottom);
  if (Z.KeepAspectRatio() && ChartWidth() > 0) {
    const int Height = Round(std::abs(X - Z.X0) * double(ChartHeight()) / ChartWidth());
    Y = Z.Y0 + (Y < Z.Y0 ? -Height : Height);
  }
  if (Z.X1 == X && Z.Y1 == Y) return;
  Z.X1 = X;
  Z.Y1 = Y;
  UpdateZoomRectangle();
}

void TCustomAxisPanel::FinishZoomDrag() {
  TKivZoom& Z = Zoom();
  Z.SetActive(false);
  Invalidate();
  const int DX = Z.X1 - Z.X0, DY = Z.Y1 - Z.Y0;
  const bool LongEnough = (Z.Direction() == tzdVertical || std::abs(DX) > Z.MinimumPixels()) &&
                          (Z.Direction() == tzdHorizontal || std::abs(DY) > Z.MinimumPixels());
  if (!LongEnough) return;
  const bool Forward = Z.Direction() == tzdVertical ? DY > 0 : DX > 0;
  if (!Z.UpLeftZooms() && !Forward) return UndoZoom();
  Z.Check();
  ZoomToRectangle(TRectF{float(Z.X0), float(Z.Y0), float(Z.X1), float(Z.Y1)});
  SetZoomed(true);
  NotifyZoom();
}

void TCustomAxisPanel::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  TCustomKivPanelExtended::MouseWheel(Shift, WheelDelta, Handled);
  bool Up = WheelDelta > 0;
  const auto Apply = [&Up](TMouseWheelStyle Style) {
    if (Style == pmwInverted) Up = !Up;
  };
  // The wheel pans or zooms the axes when they allow it (without series
  // they have no range to change), else zooms a 3D view.
  if (Panning().MouseWheel() != pmwNone && (AllowPanning() == pmBoth || AllowPanning() == pmVertical)) {
    Apply(Panning().MouseWheel());
  } else if (Zoom().Allow() && Zoom().MouseWheel() != pmwNone) {
    Apply(Zoom().MouseWheel());
  } else if (ZoomWheel() != pmwNone && View3D()) {
    Apply(ZoomWheel());
    View3DOptions().SetZoomFloat(View3DOptions().ZoomFloat() * (Up ? 1.1 : 0.9));
    Handled = true;
  }
  const TPointF P = GetCursorPos();
  SetCancelMouse(false);
  SendToTools(
      [&](TKivCustomTool& Tool) {
        Tool.HandleWheel(Up ? tmkUp : tmkDown, WheelDelta, Round(P.X), Round(P.Y));
      },
      true);
}

void TCustomAxisPanel::KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) {
  TCustomKivPanelExtended::KeyDown(Key, KeyChar, Shift);
  SendToTools([&](TKivCustomTool& Tool) { Tool.HandleKey(tkkDown, Key, Shift, KeyChar); }, false);
}

void TCustomAxisPanel::KeyUp(int& Key, char16_t& KeyChar, TShiftState Shift) {
  TCustomKivPanelExtended::KeyUp(Key, KeyChar, Shift);
  SendToTools([&](TKivCustomTool& Tool) { Tool.HandleKey(tkkUp, Key, Shift, KeyChar); }, false);
}

void TCustomAxisPanel::DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) {
  TCustomKivPanelExtended::DragOver(Data, Point, Operation);
  SendToTools([&](TKivCustomTool& Tool) { Tool.HandleDragDrop(false, Data, Point, Operation); }, false);
}

void TCustomAxisPanel::DragDrop(const TDragObject& Data, TPointF Point) {
  TCustomKivPanelExtended::DragDrop(Data, Point);
  TDragOperation Dropped = TDragOperation::None;
  SendToTools([&](TKivCustomTool& Tool) { Tool.HandleDragDrop(true, Data, Point, Dropped); }, false);
}

}  // namespace kiv
