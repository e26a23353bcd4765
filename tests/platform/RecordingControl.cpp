/*
 * Implements the recording control, which turns each overridden operation into a readable line
 * appended to Calls. Paint, Resize, MouseDown, MouseUp, KeyDown and DragEnd then forward to the
 * TKivControl base, so its handlers still run, while the other overrides only record. Some also
 * answer through their out parameter: MouseWheel, DoGesture and DragOver take their answer from
 * HandleWheel, HandleGesture and DragAnswer. Describe gives the readable forms of shift states and
 * buttons used in those lines.
 */
#include "RecordingControl.h"

#include <QMimeData>
#include <sstream>

namespace kiv::test {

namespace {

// Default stream formatting prints 10.0 as "10", which gives lines such as "MouseDown(Left, [Shift
// Left], 10, 20)".
std::string Point(float X, float Y) {
  std::ostringstream S;
  S << X << ", " << Y;
  return S.str();
}

}  // namespace

// Names is indexed by the enum value from ssShift to ssHorizontal, so its order must match the
// TShiftStateItem values. The separator goes only after the first name, so Shift with Left gives
// "[Shift Left]" and an empty state gives "[]".
std::string Describe(TShiftState Shift) {
  static const char* const Names[] = {"Shift",  "Alt",   "Ctrl", "Left",    "Right",     "Middle",
                                      "Double", "Touch", "Pen",  "Command", "Horizontal"};
  std::string Result = "[";
  for (int I = ssShift; I <= ssHorizontal; ++I)
    if (Shift.Contains(TShiftStateItem(I))) Result += (Result.size() > 1 ? " " : "") + std::string(Names[I]);
  return Result + "]";
}

std::string Describe(TMouseButton Button) {
  switch (Button) {
    case mbLeft:
      return "Left";
    case mbRight:
      return "Right";
    case mbMiddle:
      return "Middle";
  }
  // Any button other than the three named ones gives "?".
  return "?";
}

// Each call is taken at most once, at its first matching prefix, and the calls keep their order in
// Calls. A prefix such as "Mouse" matches every mouse operation.
std::vector<std::string> TRecordingControl::CallsOf(std::initializer_list<std::string_view> Prefixes) const {
  std::vector<std::string> Result;
  for (const std::string& C : Calls)
    for (std::string_view Prefix : Prefixes)
      if (C.starts_with(Prefix)) {
        Result.push_back(C);
        break;
      }
  return Result;
}

// The call is recorded and the base Paint (with OnPaint) runs before the PaintFailure check. A
// failing paint is therefore still counted, and the throw skips the fill.
void TRecordingControl::Paint(QPainter& Device, const QRectF& DirtyRect) {
  Calls.push_back("Paint");
  TKivControl::Paint(Device, DirtyRect);
  if (!PaintFailure.empty()) throw EKivError(PaintFailure);
  Device.fillRect(DirtyRect, Fill);
}

void TRecordingControl::Resize() {
  Calls.push_back("Resize(" + Point(Width(), Height()) + ")");
  TKivControl::Resize();
}

void TRecordingControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  Calls.push_back("MouseDown(" + Describe(Button) + ", " + Describe(Shift) + ", " + Point(X, Y) + ")");
  TKivControl::MouseDown(Button, Shift, X, Y);
}

// Unlike MouseDown and MouseUp, this does not forward to the base.
void TRecordingControl::MouseMove(TShiftState Shift, float X, float Y) {
  Calls.push_back("MouseMove(" + Describe(Shift) + ", " + Point(X, Y) + ")");
}

void TRecordingControl::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  Calls.push_back("MouseUp(" + Describe(Button) + ", " + Describe(Shift) + ", " + Point(X, Y) + ")");
  TKivControl::MouseUp(Button, Shift, X, Y);
}

void TRecordingControl::Click() { Calls.push_back("Click"); }
void TRecordingControl::DblClick() { Calls.push_back("DblClick"); }
void TRecordingControl::DoMouseEnter() { Calls.push_back("MouseEnter"); }
void TRecordingControl::DoMouseLeave() { Calls.push_back("MouseLeave"); }

void TRecordingControl::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  Calls.push_back("MouseWheel(" + Describe(Shift) + ", " + std::to_string(WheelDelta) + ")");
  // The control's tests use this value to decide whether the wheel event is accepted.
  Handled = HandleWheel;
}

// Key and KeyChar are recorded before the base KeyDown runs, so the line shows the values as they
// arrived, even when a handler then zeroes them.
void TRecordingControl::KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) {
  Calls.push_back("KeyDown(" + std::to_string(Key) + ", " + std::to_string(int(KeyChar)) + ", " +
                  Describe(Shift) + ")");
  TKivControl::KeyDown(Key, KeyChar, Shift);
}

void TRecordingControl::KeyUp(int& Key, char16_t& KeyChar, TShiftState Shift) {
  Calls.push_back("KeyUp(" + std::to_string(Key) + ", " + std::to_string(int(KeyChar)) + ", " +
                  Describe(Shift) + ")");
}

void TRecordingControl::DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) {
  // Point is qualified as test::Point because the parameter named Point hides the helper.
  Calls.push_back("DragOver(" + Data.Data->text().toStdString() + ", " + test::Point(Point.X, Point.Y) + ")");
  Operation = DragAnswer;
}

void TRecordingControl::DragDrop(const TDragObject& Data, TPointF Point) {
  Calls.push_back("DragDrop(" + Data.Data->text().toStdString() + ", " + test::Point(Point.X, Point.Y) + ")");
}

void TRecordingControl::DragEnd() {
  Calls.push_back("DragEnd");
  TKivControl::DragEnd();
}

void TRecordingControl::DoGesture(const TGestureEventInfo& Info, bool& Handled) {
  // ", begins" and ", ends" are appended only when those flags are set.
  Calls.push_back("Gesture(" + std::to_string(Info.GestureID) + ", " +
                  Point(Info.Location.X, Info.Location.Y) + (Info.Begins ? ", begins" : "") +
                  (Info.Ends ? ", ends" : "") + ")");
  Handled = HandleGesture;
}

void TRecordingControl::DoEnter() { Calls.push_back("Enter"); }
void TRecordingControl::DoExit() { Calls.push_back("Exit"); }

}  // namespace kiv::test
