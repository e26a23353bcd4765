/*
 * Drives a recording control through Qt drag-and-drop, mouse, touch and native gesture events on
 * the offscreen platform, then compares the calls it recorded. A drop is offered and accepted only
 * when the control's DragAnswer is not None. An automatic drag starts only after the left button
 * moves beyond the start distance. A native pan or a one-finger touch becomes the pan gesture with
 * a begin and an end, and a touch the control does not pan falls back to mouse input.
 */
#include <QApplication>
#include <QMimeData>
#include <QNativeGestureEvent>

#include "ControlFixture.h"
#include "TouchScreen.h"
#include "kiv/platform/KivGesture.h"

using namespace kiv;
using namespace kiv::test;
using Strings = std::vector<std::string>;

namespace {

// Adds a helper that sends a full enter, move and drop sequence to the fixture's widget W.
class ControlDrag : public ControlFixture {
 protected:
  // Drags "payload" over the control to (X, Y) and drops it; returns
  // whether the last move was accepted and what the drop did.
  std::pair<bool, bool> DragAndDrop(int X, int Y) {
    QMimeData Data;
    Data.setText("payload");
    const Qt::DropActions Actions = Qt::MoveAction | Qt::CopyAction;
    // The enter event at (1, 1) is reported as a DragOver too, so every sequence records two
    // DragOver calls before any drop.
    QDragEnterEvent Enter(QPoint(1, 1), Actions, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(W, &Enter);
    QDragMoveEvent Move(QPoint(X, Y), Actions, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(W, &Move);
    QDropEvent Drop(QPointF(X, Y), Actions, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(W, &Drop);
    // Acceptance is read after sendEvent returns, once the control's handlers have accepted or
    // ignored each event.
    return {Move.isAccepted(), Drop.isAccepted()};
  }
};

TEST_F(ControlDrag, ADropIsOfferedOnlyWhereTheControlAcceptsIt) {
  // With None neither the move nor the drop is accepted, and DragDrop is never called.
  Control->DragAnswer = TDragOperation::None;
  EXPECT_EQ(DragAndDrop(30, 40), std::make_pair(false, false));
  EXPECT_EQ(Control->Calls, (Strings{"DragOver(payload, 1, 1)", "DragOver(payload, 30, 40)"}));

  Control->Calls.clear();
  Control->DragAnswer = TDragOperation::Move;
  EXPECT_EQ(DragAndDrop(30, 40), std::make_pair(true, true));
  EXPECT_EQ(Control->Calls,
            (Strings{"DragOver(payload, 1, 1)", "DragOver(payload, 30, 40)", "DragDrop(payload, 30, 40)"}));
}

// The offscreen platform ends every drag at once, which is enough to see
// when a drag starts and that its source hears of the end.
TEST_F(ControlDrag, AutomaticDragStartsAfterTheLeftButtonMovedFarEnough) {
  struct Case {
    TDragMode Mode;
    Qt::MouseButton Button;
    int MoveTo;
    Strings Expected;
  };
  // The press is at x = 10, so Far lies past the start distance, while moving to 11 is only one
  // pixel away and ends as a click.
  const int Far = 10 + QApplication::startDragDistance();
  // The right button neither drags nor clicks, and manual mode never starts a drag by itself.
  const Case Cases[] = {
      {dmAutomatic, Qt::LeftButton, Far, {"DragEnd"}},
      {dmAutomatic, Qt::LeftButton, 11, {"Click"}},
      {dmAutomatic, Qt::RightButton, Far, {}},
      {dmManual, Qt::LeftButton, Far, {"Click"}},
  };
  for (const Case& C : Cases) {
    Control->Calls.clear();
    Control->SetDragMode(C.Mode);
    QTest::mousePress(W, C.Button, {}, QPoint(10, 10));
    // The moved-with state carries the held button, while the event's own button is NoButton, as
    // for a real mouse move.
    QMouseEvent Move(QEvent::MouseMove, QPointF(C.MoveTo, 10), W->mapToGlobal(QPointF(C.MoveTo, 10)),
                     Qt::NoButton, C.Button, {});
    QApplication::sendEvent(W, &Move);
    QTest::mouseRelease(W, C.Button, {}, QPoint(C.MoveTo, 10));
    EXPECT_EQ(Control->CallsOf({"DragEnd", "Click"}), C.Expected) << C.MoveTo;
  }
}

TEST_F(ControlDrag, BeginDragEndsWithDragEnd) {
  int Ended = 0;
  // Counts only DragEnd calls whose sender is this control.
  Control->OnDragEnd = [&](TKivControl* Sender) { Ended += Sender == Control.get(); };
  Control->BeginDrag();
  EXPECT_EQ(Ended, 1);
}

class ControlGesture : public ControlFixture {
 protected:
  bool SendNative(Qt::NativeGestureType Type, QPointF Local, QPointF Delta) {
    // The local point is passed as both the local and the scene position; the global one is mapped
    // from the widget.
    QNativeGestureEvent E(Type, QPointingDevice::primaryPointingDevice(), 2, Local, Local,
                          W->mapToGlobal(Local), 0, Delta);
    QApplication::sendEvent(W, &E);
    return E.isAccepted();
  }
};

TEST_F(ControlGesture, ANativePanBecomesThePanGestureWithAMovingLocation) {
  // The first pan begins at the event point, and each later point adds its delta: 50 + 10 = 60 and
  // 40 - 5 = 35, then 60 + 3 = 63.
  EXPECT_TRUE(SendNative(Qt::PanNativeGesture, {50, 40}, {10, -5}));
  EXPECT_TRUE(SendNative(Qt::PanNativeGesture, {50, 40}, {3, 0}));
  // The end repeats the last location, 63, 35, rather than the event point.
  EXPECT_TRUE(SendNative(Qt::EndNativeGesture, {50, 40}, {}));
  const Strings Expected = {"Gesture(260, 50, 40, begins)", "Gesture(260, 60, 35)", "Gesture(260, 63, 35)",
                            "Gesture(260, 63, 35, ends)"};
  EXPECT_EQ(Control->Calls, Expected);
  EXPECT_EQ(igiPan, 260);
}

TEST_F(ControlGesture, AnUnhandledPanIsNotAccepted) {
  Control->HandleGesture = false;
  EXPECT_FALSE(SendNative(Qt::PanNativeGesture, {5, 5}, {1, 1}));
  // Neither event is accepted, and the two recorded Gesture calls come from the pan alone; the
  // zoom is not passed on as a pan.
  EXPECT_FALSE(SendNative(Qt::ZoomNativeGesture, {5, 5}, {}));
  EXPECT_EQ(Control->CallsOf({"Gesture"}).size(), 2u) << "zooming is not a pan";
}

TEST_F(ControlGesture, AOneFingerTouchIsAPanAndNoMouseInput) {
  const TTouchScreen Finger;
  QTest::touchEvent(W, Finger).press(0, QPoint(50, 40));
  QTest::touchEvent(W, Finger).move(0, QPoint(60, 35));
  QTest::touchEvent(W, Finger).release(0, QPoint(63, 35));
  const Strings Expected = {"Gesture(260, 50, 40, begins)", "Gesture(260, 60, 35)",
                            "Gesture(260, 63, 35, ends)"};
  // Filtering on Mouse as well shows that no mouse calls are recorded while the touch pans.
  EXPECT_EQ(Control->CallsOf({"Gesture", "Mouse"}), Expected);
}

TEST_F(ControlGesture, ASecondFingerEndsTheOneFingerPan) {
  const TTouchScreen Finger;
  QTest::touchEvent(W, Finger).press(0, QPoint(50, 40));
  QTest::touchEvent(W, Finger).move(0, QPoint(60, 40));
  // Pressing a second finger while the first is stationary ends the pan at its last point, 60, 40.
  QTest::touchEvent(W, Finger).stationary(0).press(1, QPoint(100, 50));
  // Qt's two-finger pan gesture may follow; the one-finger pan ends first.
  const Strings Expected = {"Gesture(260, 50, 40, begins)", "Gesture(260, 60, 40)",
                            "Gesture(260, 60, 40, ends)"};
  const Strings Calls = Control->CallsOf({"Gesture"});
  // The size is asserted first so that taking the first three calls cannot run past the end.
  ASSERT_GE(Calls.size(), Expected.size());
  EXPECT_EQ(Strings(Calls.begin(), Calls.begin() + 3), Expected);
  // Releases both fingers so the touch sequence ends before the fixture tears the control down.
  QTest::touchEvent(W, Finger).release(0, QPoint(60, 40)).release(1, QPoint(100, 50));
}

TEST_F(ControlGesture, ATouchTheControlDoesNotPanArrivesAsTheMouse) {
  Control->HandleGesture = false;
  const TTouchScreen Finger;
  QTest::touchEvent(W, Finger).press(0, QPoint(50, 40));
  QTest::touchEvent(W, Finger).release(0, QPoint(50, 40));
  EXPECT_EQ(Control->CallsOf({"MouseDown"}).size(), 1u);
  // With HandleGesture false the control is still offered the pan once, and the touch then arrives
  // as a MouseDown.
  EXPECT_EQ(Control->CallsOf({"Gesture"}).size(), 1u) << "only the offer of the pan";
}

}  // namespace
