#pragma once
// A control that writes down every operation Qt's events reach, in a
// readable form such as "MouseDown(Left, [Shift Left], 10, 20)".
#include <QPainter>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kiv/platform/KivControl.h"

namespace kiv::test {

std::string Describe(TShiftState Shift);
std::string Describe(TMouseButton Button);

class TRecordingControl : public TKivControl {
 public:
  std::vector<std::string> Calls;
  // Filled into the whole widget by every paint.
  QColor Fill = Qt::green;
  // When set, Paint throws this message instead of painting.
  std::string PaintFailure;
  // What DragOver answers and whether wheel and gestures are used.
  TDragOperation DragAnswer = TDragOperation::None;
  bool HandleWheel = true;
  bool HandleGesture = true;

  // The calls whose name starts with one of the prefixes, in order.
  std::vector<std::string> CallsOf(std::initializer_list<std::string_view> Prefixes) const;

 protected:
  void Paint(QPainter& Device, const QRectF& DirtyRect) override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void Click() override;
  void DblClick() override;
  void DoMouseEnter() override;
  void DoMouseLeave() override;
  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
  void KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) override;
  void KeyUp(int& Key, char16_t& KeyChar, TShiftState Shift) override;
  void DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) override;
  void DragDrop(const TDragObject& Data, TPointF Point) override;
  void DragEnd() override;
  void DoGesture(const TGestureEventInfo& Info, bool& Handled) override;
  void DoEnter() override;
  void DoExit() override;
};

}  // namespace kiv::test
