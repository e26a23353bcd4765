/*
 * Checks how Qt mouse events reach the recording control: press, move and release with their
 * buttons and modifiers, when a click counts, double clicks, wheel notches, enter and leave, event
 * handlers, and a handler that throws. Each test compares the recorded Calls, usually filtered by
 * prefix through CallsOf, against the expected readable lines.
 */
#include <QApplication>
#include <QWheelEvent>

#include "ControlFixture.h"

using namespace kiv;
using namespace kiv::test;
using Strings = std::vector<std::string>;

namespace {

class ControlMouse : public ControlFixture {};

// The press and the move list the held button in the shift state, while the release leaves it out
// because the button is up by then. Only the left button's sequence ends in Click; the right and
// middle sequences record none.
TEST_F(ControlMouse, PressMoveReleaseCarryButtonsShiftAndLocalPoint) {
  struct Case {
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
    Strings Expected;
  };
  const Case Cases[] = {
      {Qt::LeftButton,
       Qt::ShiftModifier,
       {"MouseDown(Left, [Shift Left], 10, 20)", "MouseMove([Shift Left], 30, 40)",
        "MouseUp(Left, [Shift], 30, 40)", "Click"}},
      {Qt::RightButton,
       Qt::ControlModifier | Qt::AltModifier,
       {"MouseDown(Right, [Alt Ctrl Right], 10, 20)", "MouseMove([Alt Ctrl Right], 30, 40)",
        "MouseUp(Right, [Alt Ctrl], 30, 40)"}},
      {Qt::MiddleButton,
       Qt::NoModifier,
       {"MouseDown(Middle, [Middle], 10, 20)", "MouseMove([Middle], 30, 40)", "MouseUp(Middle, [], 30, 40)"}},
  };
  for (const Case& C : Cases) {
    Control->Calls.clear();
    QTest::mousePress(W, C.Button, C.Modifiers, QPoint(10, 20));
    // The move is built by hand so that C.Button is in the held-buttons mask and the modifiers
    // come with it; the changed button is NoButton.
    QMouseEvent Move(QEvent::MouseMove, QPointF(30, 40), W->mapToGlobal(QPointF(30, 40)), Qt::NoButton,
                     C.Button, C.Modifiers);
    QApplication::sendEvent(W, &Move);
    QTest::mouseRelease(W, C.Button, C.Modifiers, QPoint(30, 40));
    // The "Mouse" prefix matches MouseDown, MouseMove and MouseUp, and "Click" is listed so that
    // any click also shows up.
    EXPECT_EQ(Control->CallsOf({"Mouse", "Click"}), C.Expected);
  }
}

// The press is at 10,20, but the release at 250,20 is outside the control. MouseUp still arrives
// with that local point, yet no Click follows.
TEST_F(ControlMouse, ReleaseOutsideTheControlIsNoClick) {
  QTest::mousePress(W, Qt::LeftButton, {}, QPoint(10, 20));
  QTest::mouseRelease(W, Qt::LeftButton, {}, QPoint(250, 20));
  EXPECT_EQ(Control->CallsOf({"MouseUp"}), Strings{"MouseUp(Left, [], 250, 20)"});
  EXPECT_TRUE(Control->CallsOf({"Click"}).empty());
}

// CancelClick works whether it is called from the MouseDown handler or from the MouseUp handler.
// In both cases MouseUp still arrives exactly once.
TEST_F(ControlMouse, APressTheControlCancelsIsNoClick) {
  const auto Cancel = [](TKivControl* Sender, TMouseButton, TShiftState, float, float) {
    Sender->CancelClick();
  };
  // Cancelled while the press is handled, then while the release is.
  for (const bool AtPress : {true, false}) {
    Control->Calls.clear();
    // The lambda is wrapped in TControlMouseEvent so that both branches of the conditional have
    // the same type as nullptr's target.
    Control->OnMouseDown = AtPress ? TKivControl::TControlMouseEvent(Cancel) : nullptr;
    Control->OnMouseUp = AtPress ? nullptr : TKivControl::TControlMouseEvent(Cancel);
    QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(Control->CallsOf({"MouseUp"}).size(), 1u);
    EXPECT_TRUE(Control->CallsOf({"Click"}).empty()) << AtPress;
  }
  // The next press is a click again.
  Control->OnMouseUp = nullptr;
  // Only OnMouseDown was cleared by the last loop pass, so this checks that a cancel does not
  // carry over to the next press.
  Control->Calls.clear();
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(10, 20));
  EXPECT_EQ(Control->CallsOf({"Click"}).size(), 1u);
}

// The second press carries Double in its shift state. DblClick fires right after that MouseDown
// and before its MouseUp, and the second release brings no further Click.
TEST_F(ControlMouse, DoubleClickIsASecondPressMarkedDoubleThenDblClick) {
  // Through the window, so that Qt itself recognises the double click.
  QTest::mouseDClick(W->windowHandle(), Qt::LeftButton, {}, QPoint(15, 25));
  const Strings Expected = {"MouseDown(Left, [Left], 15, 25)",
                            "MouseUp(Left, [], 15, 25)",
                            "Click",
                            "MouseDown(Left, [Left Double], 15, 25)",
                            "DblClick",
                            "MouseUp(Left, [], 15, 25)"};
  EXPECT_EQ(Control->CallsOf({"MouseDown", "MouseUp", "Click", "DblClick"}), Expected);
}

// The angle delta goes through unchanged: two notches stay 240, not 2. A horizontal angle adds
// Horizontal to the shift state. Whether the event is accepted mirrors the Handled value that
// MouseWheel returns.
TEST_F(ControlMouse, WheelGivesNotchesOf120AndStopsAtAHandlingControl) {
  struct Case {
    QPoint Angle;
    Qt::KeyboardModifiers Modifiers;
    bool Handle;
    std::string Expected;
  };
  const Case Cases[] = {
      {{0, -120}, Qt::ControlModifier, true, "MouseWheel([Ctrl], -120)"},
      {{0, 240}, Qt::NoModifier, false, "MouseWheel([], 240)"},
      {{120, 0}, Qt::NoModifier, true, "MouseWheel([Horizontal], 120)"},
  };
  for (const Case& C : Cases) {
    Control->Calls.clear();
    // HandleWheel is copied into Handled by the recording control's MouseWheel.
    Control->HandleWheel = C.Handle;
    QWheelEvent Wheel(QPointF(50, 50), W->mapToGlobal(QPointF(50, 50)), {}, C.Angle, Qt::NoButton,
                      C.Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(W, &Wheel);
    EXPECT_EQ(Control->Calls, Strings{C.Expected});
    EXPECT_EQ(Wheel.isAccepted(), C.Handle) << C.Expected;
  }
}

// Qt's Enter and Leave events reach the control's DoMouseEnter and DoMouseLeave in that order.
TEST_F(ControlMouse, EnterAndLeaveReachTheControl) {
  QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(W, &Enter);
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(W, &Leave);
  EXPECT_EQ(Control->Calls, (Strings{"MouseEnter", "MouseLeave"}));
}

// The recording MouseDown forwards to the base MouseDown, which fires OnMouseDown with the control
// as Sender and the press point in local coordinates.
TEST_F(ControlMouse, EventsOfTheControlFireFromTheBaseOperations) {
  std::vector<std::string> Fired;
  Control->OnMouseDown = [&](TKivControl* Sender, TMouseButton B, TShiftState, float X, float Y) {
    EXPECT_EQ(Sender, Control.get());
    Fired.push_back(Describe(B) + " " + std::to_string(int(X)) + "," + std::to_string(int(Y)));
  };
  QTest::mouseClick(W, Qt::RightButton, {}, QPoint(7, 8));
  EXPECT_EQ(Fired, Strings{"Right 7,8"});
}

// The throw from OnMouseDown is caught and passed to the fixture's Reports, and the same click's
// release and Click still arrive.
TEST_F(ControlMouse, AnExceptionFromAPressIsReportedAndInputGoesOn) {
  Control->OnMouseDown = [](TKivControl*, TMouseButton, TShiftState, float, float) {
    throw EKivError("press failed");
  };
  QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(7, 8));
  EXPECT_EQ(Reports, Strings{"press failed"});
  // The release and the click after the failed press still arrive.
  EXPECT_EQ(Control->CallsOf({"MouseUp"}).size(), 1u);
  EXPECT_EQ(Control->CallsOf({"Click"}).size(), 1u);
}

}  // namespace
