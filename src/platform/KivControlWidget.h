#pragma once
// The QWidget that hosts a TKivControl: it turns Qt's events into calls of
// the control's virtual operations with platform-neutral arguments.
#include <QPointF>
#include <QWidget>

#include "kiv/platform/KivDrag.h"
#include "kiv/platform/KivGesture.h"
#include "kiv/platform/KivInput.h"

class QGestureEvent;
class QNativeGestureEvent;
class QTouchEvent;

namespace kiv {

class TKivControl;

class TKivControlWidget : public QWidget {
 public:
  explicit TKivControlWidget(TKivControl& Control);

  // The control of a widget, when the widget hosts one.
  static TKivControl* ControlOf(const QObject* Object);

  // Called by the control before it goes away; events reach nobody afterwards.
  void Detach() { FControl = nullptr; }
  TKivControl* Control() const { return FControl; }
  // The left press in progress ends in no Click.
  void CancelClick() { FClickPending = false; }

 protected:
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  // Forwards a press; Double marks the second press of a double click.
  void Press(QMouseEvent* Event, bool Double);
  // Whether a press is the second one of a double click. Qt delivers that
  // press and then a double-click event; the control gets it once, marked.
  bool IsSecondPress(const QMouseEvent& Event) const;
  void Key(QKeyEvent* Event, bool Down);
  void DragMove(QDropEvent* Event);
  bool Gesture(QGestureEvent* Event);
  bool NativeGesture(QNativeGestureEvent* Event);
  // One finger pans; a touch with more fingers is left to Qt's pan gesture.
  // A touch the control takes is never turned into mouse presses.
  bool Touch(QTouchEvent* Event);
  bool SendGesture(const TGestureEventInfo& Info);
  void StartAutomaticDrag(QMouseEvent* Event);

  TKivControl* FControl;
  // A left press that may end in a click (not the press of a double click).
  bool FClickPending = false;
  // Where the left button went down, for the automatic drag.
  QPointF FPressPoint;
  bool FLeftDown = false;
  // The last press, for recognising double clicks.
  struct {
    Qt::MouseButton Button = Qt::NoButton;
    quint64 Time = 0;
    QPointF Point;
    bool Double = false;
  } FLastPress;
  // What the control said about the drag at its last position.
  TDragOperation FDragOperation = TDragOperation::None;
  TPanGestureTracker FPan;
  TPanGestureTracker FNativePan;
  TPanGestureTracker FTouchPan;
};

}  // namespace kiv
