/*
 * Implements the widget side of a control: each event handler turns Qt's event into the library's
 * points, shift state, buttons, drag data or gestures and hands it to the control inside Forward,
 * and once Detach has cleared FControl the handlers do nothing or fall back to QWidget. Click and
 * DblClick are made here: a left press arms a pending click, a release inside the widget fires it,
 * and a press close in time and place to the last one is marked as double. A drop obeys the
 * operation the control chose on the last drag move, and each source of pan gestures has its own
 * tracker.
 */
#include "platform/KivControlWidget.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QTouchEvent>
#include <utility>

#include "kiv/platform/KivControl.h"
#include "kiv/platform/KivQtGeometry.h"
#include "kiv/platform/KivQtInput.h"
#include "platform/ControlDragData.h"

namespace kiv {

namespace {

Qt::DropAction ToQtDropAction(TDragOperation Operation) {
  switch (Operation) {
    case TDragOperation::Move:
      return Qt::MoveAction;
    case TDragOperation::Copy:
      return Qt::CopyAction;
    case TDragOperation::Link:
      return Qt::LinkAction;
    case TDragOperation::None:
      break;
  }
  // TDragOperation::None maps to IgnoreAction.
  return Qt::IgnoreAction;
}

// Printable characters only: control keys arrive as their key code alone.
char16_t CharacterOf(const QKeyEvent& Event) {
  const QString Text = Event.text();
  // Text "a" gives u'a'; the Return key's text is not printable and gives zero.
  return !Text.isEmpty() && Text.front().isPrint() ? Text.front().unicode() : u'\0';
}

}  // namespace

TKivControlWidget::TKivControlWidget(TKivControl& Control) : FControl(&Control) {
  // Mouse tracking delivers moves with no button held; the focus policy stays NoFocus until the
  // control's SetCanFocus changes it.
  setMouseTracking(true);
  setAcceptDrops(true);
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  grabGesture(Qt::PanGesture);
  // Without this attribute Qt sends no touch events to the widget.
  setAttribute(Qt::WA_AcceptTouchEvents);
}

TKivControl* TKivControlWidget::ControlOf(const QObject* Object) {
  const auto* W = dynamic_cast<const TKivControlWidget*>(Object);
  // Null objects and widgets of any other class give null.
  return W ? W->Control() : nullptr;
}

bool TKivControlWidget::event(QEvent* Event) {
  if (FControl) {
    switch (Event->type()) {
      case QEvent::Gesture:
        return Gesture(static_cast<QGestureEvent*>(Event));
      case QEvent::NativeGesture:
        // Native gestures the control does not take fall through to QWidget's handling; pan
        // gestures and touches are consumed here.
        if (NativeGesture(static_cast<QNativeGestureEvent*>(Event))) return true;
        break;
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
        return Touch(static_cast<QTouchEvent*>(Event));
      default:
        break;
    }
  }
  return QWidget::event(Event);
}

void TKivControlWidget::paintEvent(QPaintEvent* Event) {
  if (!FControl) return;
  QPainter Painter(this);
  // FPaintRegion points at this event's region while Paint runs, and the outer value is restored
  // afterwards for a paint nested inside another.
  const QRegion* Outer = std::exchange(FControl->FPaintRegion, &Event->region());
  try {
    FControl->Paint(Painter, QRectF(Event->rect()));
  } catch (...) {
    FControl->ReportAfterPaint(std::current_exception());
  }
  FControl->FPaintRegion = Outer;
}

void TKivControlWidget::resizeEvent(QResizeEvent*) {
  if (FControl) FControl->Forward([&] { FControl->Resize(); });
}

void TKivControlWidget::Press(QMouseEvent* Event, bool Double) {
  TMouseButton Button;
  // Unknown buttons are ignored so the press goes on to the parent.
  if (!FControl || !MouseButtonOf(Event->button(), Button)) return Event->ignore();
  if (!Double) Double = IsSecondPress(*Event);
  // The record keeps Double, so a third quick press is not a second double: presses at 1000 and
  // 1200 ms with a 400 ms interval make a double click, and one at 1300 ms does not.
  FLastPress = {Event->button(), Event->timestamp(), Event->position(), Double};
  TShiftState Shift = ShiftStateOf(Event->modifiers(), Event->buttons());
  if (Double) Shift.Include(ssDouble);
  if (Button == mbLeft) {
    // The press of a double click never ends in a click.
    FClickPending = !Double;
    FLeftDown = true;
    FPressPoint = Event->position();
  }
  const TPointF P = ToPointF(Event->position());
  FControl->Forward([&] {
    FControl->MouseDown(Button, Shift, P.X, P.Y);
    if (Double) FControl->DblClick();
  });
}

bool TKivControlWidget::IsSecondPress(const QMouseEvent& Event) const {
  const QStyleHints* Hints = QGuiApplication::styleHints();
  // Same button, within the double-click interval and within the double-click distance, measured
  // as Manhattan length.
  return !FLastPress.Double && Event.button() == FLastPress.Button &&
         Event.timestamp() - FLastPress.Time < quint64(Hints->mouseDoubleClickInterval()) &&
         (Event.position() - FLastPress.Point).manhattanLength() <= Hints->mouseDoubleClickDistance();
}

void TKivControlWidget::mousePressEvent(QMouseEvent* Event) { Press(Event, false); }

void TKivControlWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
  // Usually the press before has been recognised as the second one already.
  if (FLastPress.Double && FLastPress.Time == Event->timestamp()) return Event->accept();
  Press(Event, true);
}

void TKivControlWidget::mouseMoveEvent(QMouseEvent* Event) {
  if (!FControl) return;
  const TShiftState Shift = ShiftStateOf(Event->modifiers(), Event->buttons());
  const TPointF P = ToPointF(Event->position());
  QPointer<TKivControlWidget> Self(this);
  FControl->Forward([&] { FControl->MouseMove(Shift, P.X, P.Y); });
  // The callback may have destroyed the widget or detached the control, so the drag check only
  // runs when both are still there.
  if (Self && FControl) StartAutomaticDrag(Event);
}

void TKivControlWidget::StartAutomaticDrag(QMouseEvent* Event) {
  if (!FLeftDown || FControl->DragMode() != dmAutomatic) return;
  // With a drag distance of 10, a press at (0,0) and a move to (6,5) give 11, and the drag starts.
  if ((Event->position() - FPressPoint).manhattanLength() < QApplication::startDragDistance()) return;
  // Clearing these keeps the release after the drag from clicking and the drag from starting
  // again.
  FLeftDown = false;
  FClickPending = false;
  FControl->BeginDrag();
}

void TKivControlWidget::mouseReleaseEvent(QMouseEvent* Event) {
  TMouseButton Button;
  if (!FControl || !MouseButtonOf(Event->button(), Button)) return Event->ignore();
  const TShiftState Shift = ShiftStateOf(Event->modifiers(), Event->buttons());
  const TPointF P = ToPointF(Event->position());
  // Inside is taken before MouseUp runs, from the widget's rectangle at the release.
  const bool Inside = Button == mbLeft && rect().contains(Event->pos());
  if (Button == mbLeft) FLeftDown = false;
  QPointer<TKivControlWidget> Self(this);
  FControl->Forward([&] { FControl->MouseUp(Button, Shift, P.X, P.Y); });
  // The control may still decide, while it handles the release, that the
  // press was not a click.
  if (!Self || Button != mbLeft || !std::exchange(FClickPending, false)) return;
  // A release outside the widget drops the pending click without calling Click.
  if (Inside && FControl) FControl->Forward([&] { FControl->Click(); });
}

void TKivControlWidget::enterEvent(QEnterEvent*) {
  if (FControl) FControl->Forward([&] { FControl->DoMouseEnter(); });
}

void TKivControlWidget::leaveEvent(QEvent*) {
  if (FControl) FControl->Forward([&] { FControl->DoMouseLeave(); });
}

void TKivControlWidget::wheelEvent(QWheelEvent* Event) {
  TShiftState Shift = ShiftStateOf(Event->modifiers(), Event->buttons());
  int Delta = Event->angleDelta().y();
  // Vertical movement wins; horizontal movement is used only when there is none, and is marked
  // with ssHorizontal.
  if (Delta == 0) {
    Delta = Event->angleDelta().x();
    Shift.Include(ssHorizontal);
  }
  bool Handled = false;
  if (FControl && Delta != 0) FControl->Forward([&] { FControl->MouseWheel(Shift, Delta, Handled); });
  // An unhandled wheel event goes on to the parent.
  Event->setAccepted(Handled);
}

void TKivControlWidget::Key(QKeyEvent* Event, bool Down) {
  int KeyCode = Event->key();
  char16_t KeyChar = CharacterOf(*Event);
  // Key events carry no mouse buttons, so the current ones are asked of the application.
  const TShiftState Shift = ShiftStateOf(Event->modifiers(), QGuiApplication::mouseButtons());
  if (FControl)
    FControl->Forward([&] {
      if (Down)
        FControl->KeyDown(KeyCode, KeyChar, Shift);
      else
        FControl->KeyUp(KeyCode, KeyChar, Shift);
    });
  // The event goes on to the parent unless the control cleared both the key and the character.
  Event->setAccepted(KeyCode == 0 && KeyChar == 0);
}

void TKivControlWidget::keyPressEvent(QKeyEvent* Event) { Key(Event, true); }

void TKivControlWidget::keyReleaseEvent(QKeyEvent* Event) { Key(Event, false); }

void TKivControlWidget::DragMove(QDropEvent* Event) {
  // The control must choose an operation on every move; if it chooses none the position refuses
  // the drop.
  FDragOperation = TDragOperation::None;
  const TDragObject Data{TControlDragData::SourceOf(*Event), Event->mimeData()};
  const TPointF P = ToPointF(Event->position());
  if (FControl) FControl->Forward([&] { FControl->DragOver(Data, P, FDragOperation); });
  if (FDragOperation == TDragOperation::None) return Event->ignore();
  Event->setDropAction(ToQtDropAction(FDragOperation));
  Event->accept();
}

void TKivControlWidget::dragEnterEvent(QDragEnterEvent* Event) {
  DragMove(Event);
  // Entering is always accepted, so that the moves that follow can decide.
  Event->accept();
}

void TKivControlWidget::dragMoveEvent(QDragMoveEvent* Event) { DragMove(Event); }

void TKivControlWidget::dropEvent(QDropEvent* Event) {
  // Only a drop at a position the control accepted on the last move is taken.
  if (!FControl || FDragOperation == TDragOperation::None) return Event->ignore();
  const TDragObject Data{TControlDragData::SourceOf(*Event), Event->mimeData()};
  const TPointF P = ToPointF(Event->position());
  Event->setDropAction(ToQtDropAction(FDragOperation));
  Event->accept();
  // Reset before DragDrop runs, so a later drop needs a new move first.
  FDragOperation = TDragOperation::None;
  FControl->Forward([&] { FControl->DragDrop(Data, P); });
}

void TKivControlWidget::focusInEvent(QFocusEvent*) {
  if (FControl) FControl->Forward([&] { FControl->DoEnter(); });
}

void TKivControlWidget::focusOutEvent(QFocusEvent*) {
  if (FControl) FControl->Forward([&] { FControl->DoExit(); });
}

bool TKivControlWidget::SendGesture(const TGestureEventInfo& Info) {
  bool Handled = false;
  FControl->Forward([&] { FControl->DoGesture(Info, Handled); });
  return Handled;
}

bool TKivControlWidget::Gesture(QGestureEvent* Event) {
  auto* Pan = static_cast<QPanGesture*>(Event->gesture(Qt::PanGesture));
  // Without a pan gesture the event falls back to QWidget's handling.
  if (!Pan) return false;
  bool Handled = false;
  switch (Pan->state()) {
    case Qt::GestureStarted: {
      // A second finger turns a one-finger pan into this one: that ends first.
      if (FTouchPan.Active()) SendGesture(FTouchPan.End());
      // The start is the hot spot in widget coordinates, or the origin when there is none, plus
      // the pan's offset.
      const QPointF Start = Pan->hasHotSpot() ? mapFromGlobal(Pan->hotSpot()) : QPointF();
      Handled = SendGesture(FPan.Begin(ToPointF(Start + Pan->offset())));
      break;
    }
    case Qt::GestureUpdated:
      Handled = SendGesture(FPan.MoveBy(ToPointF(Pan->delta())));
      break;
    case Qt::GestureFinished:
    case Qt::GestureCanceled:
      // The last delta is applied before End, so the ending event carries the final location.
      FPan.MoveBy(ToPointF(Pan->delta()));
      Handled = SendGesture(FPan.End());
      break;
    case Qt::NoGesture:
      break;
  }
  // Qt is told per gesture whether the control took it; the event itself is always consumed.
  Event->setAccepted(Pan, Handled);
  return true;
}

bool TKivControlWidget::Touch(QTouchEvent* Event) {
  const bool OneFinger = Event->pointCount() == 1;
  const TPointF At = OneFinger ? ToPointF(Event->points().front().position()) : TPointF{};
  if (Event->type() == QEvent::TouchBegin) {
    // Unless the control takes a one-finger pan, Qt turns the touch into
    // mouse input for it.
    const bool Taken = !OneFinger || SendGesture(FTouchPan.Begin(At));
    // The control declined, so the tracker is reset without telling it.
    if (!Taken) FTouchPan.End();
    Event->setAccepted(Taken);
    return true;
  }
  Event->accept();
  // Touches the control did not take as a pan are accepted and otherwise ignored.
  if (!FTouchPan.Active()) return true;
  if (Event->type() == QEvent::TouchUpdate && OneFinger)
    SendGesture(FTouchPan.MoveTo(At));
  else {
    // An end, a cancel, or an update with a second finger ends the pan, at the last one-finger
    // position when there is one.
    if (OneFinger) FTouchPan.MoveTo(At);
    SendGesture(FTouchPan.End());
  }
  return true;
}

bool TKivControlWidget::NativeGesture(QNativeGestureEvent* Event) {
  bool Handled = false;
  if (Event->gestureType() == Qt::PanNativeGesture) {
    QPointer<TKivControlWidget> Self(this);
    // The first pan event begins a pan and moves it by its delta in the same step; the guard stops
    // the move if the begin's callback destroyed the widget or detached the control.
    if (!FNativePan.Active()) Handled = SendGesture(FNativePan.Begin(ToPointF(Event->position())));
    if (Self && FControl) Handled = SendGesture(FNativePan.MoveBy(ToPointF(Event->delta())));
  } else if (Event->gestureType() == Qt::EndNativeGesture && FNativePan.Active()) {
    Handled = SendGesture(FNativePan.End());
  } else {
    // Other native gestures, and an end with no pan active, are left to QWidget.
    return false;
  }
  Event->setAccepted(Handled);
  return true;
}

}  // namespace kiv
