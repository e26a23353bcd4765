#pragma once
// TKivControl: the control base that hosts a panel in a QWidget and forwards
// Qt's events to the panel's virtual operations.
//
// The control owns its widget; the widget can go into any Qt layout or under
// another control. Every forwarded event runs inside an exception boundary:
// what a virtual operation throws goes to the application's exception
// handler and never unwinds through Qt's event loop.
#include <QPointer>
#include <QRectF>
#include <QString>
#include <exception>
#include <functional>

#include "kiv/platform/KivAlign.h"
#include "kiv/platform/KivCursor.h"
#include "kiv/platform/KivDrag.h"
#include "kiv/platform/KivExceptionHandler.h"
#include "kiv/platform/KivGesture.h"
#include "kiv/platform/KivInput.h"
#include "kiv/platform/KivTypes.h"

class QPainter;
class QRect;
class QRegion;
class QWidget;

namespace kiv {

class TKivControlWidget;

class TKivControl {
 public:
  using TControlNotifyEvent = std::function<void(TKivControl* Sender)>;
  using TControlPaintEvent =
      std::function<void(TKivControl* Sender, QPainter& Device, const QRectF& DirtyRect)>;
  using TControlMouseEvent =
      std::function<void(TKivControl* Sender, TMouseButton Button, TShiftState Shift, float X, float Y)>;
  using TControlMouseMoveEvent =
      std::function<void(TKivControl* Sender, TShiftState Shift, float X, float Y)>;
  using TControlMouseWheelEvent =
      std::function<void(TKivControl* Sender, TShiftState Shift, int WheelDelta, bool& Handled)>;
  using TControlKeyEvent =
      std::function<void(TKivControl* Sender, int& Key, char16_t& KeyChar, TShiftState Shift)>;
  using TControlDragOverEvent = std::function<void(TKivControl* Sender, const TDragObject& Data,
                                                   TPointF Point, TDragOperation& Operation)>;
  using TControlDragDropEvent =
      std::function<void(TKivControl* Sender, const TDragObject& Data, TPointF Point)>;
  using TControlGestureEvent =
      std::function<void(TKivControl* Sender, const TGestureEventInfo& Info, bool& Handled)>;

  TKivControl();
  TKivControl(const TKivControl&) = delete;
  TKivControl& operator=(const TKivControl&) = delete;
  virtual ~TKivControl();

  // The hosting widget; null only after Qt destroyed it with a parent widget.
  QWidget* Widget() const;

  // Geometry, in pixels of the parent.
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  void SetBounds(float X, float Y, float AWidth, float AHeight);
  void SetWidth(float Value);
  void SetHeight(float Value);

  // The control whose widget holds this one, or null.
  TKivControl* ParentControl() const;
  void SetParentControl(TKivControl* AParent);

  // Docks this control to an edge of its parent control (see TAlignLayout).
  TAlignLayout Align() const { return FAlign; }
  void SetAlign(TAlignLayout Value);
  // Docks a plain child widget (a scroll bar, an editor) inside this control.
  void AlignChildWidget(QWidget* Child, TAlignLayout Value);

  // A control without a parent is shown only when its host shows the widget;
  // under a parent control the widget follows Visible. A hidden control
  // stays hidden when a Qt layout takes it.
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  bool Enabled() const;
  void SetEnabled(bool Value);

  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  const QString& Hint() const { return FHint; }
  void SetHint(const QString& Value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);

  // Keyboard focus. A control that can focus takes it by tabbing or through
  // SetFocus, not by a click: the control decides itself whether a press
  // focuses it, and can tell whether it had the focus before.
  bool CanFocus() const { return FCanFocus; }
  void SetCanFocus(bool Value);
  void SetFocus();
  bool IsFocused() const;

  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }
  // Starts dragging this control; returns when the drop is over, after DragEnd.
  void BeginDrag();

  TPointF ScreenToLocal(TPointF Point) const;
  TPointF LocalToScreen(TPointF Point) const;
  // The mouse position in screen coordinates.
  static TPointF MousePosition();

  // Repaint requests are held back while the counter is above zero; the
  // last EndUpdate repaints once.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return FUpdateCount > 0; }

  // The left press in progress is not a click: its release fires no Click
  // (a control calls it while handling the press or the release).
  void CancelClick();

  // Asks for a repaint at the next paint event. Panels override it to mark
  // their canvas dirty as well, so a buffered panel draws anew.
  virtual void Repaint();
  // The view moved by DX, DY whole pixels (positive: the drawing moves right
  // and down). Repaints all by default; panels whose drawing only moves
  // override it to reuse the pixels already on screen.
  virtual void RepaintShifted(int DX, int DY);

  // Runs an operation inside the exception boundary; failures go to the
  // application's handler, the same message at most once a second. Qt's
  // events arrive through it, and so must signals of the child widgets a
  // control owns.
  template <class F>
  void Forward(F&& Operation) noexcept {
    CallReporting(FReporter, std::forward<F>(Operation));
  }

  TControlPaintEvent OnPaint;
  TControlNotifyEvent OnResize;
  TControlMouseEvent OnMouseDown;
  TControlMouseMoveEvent OnMouseMove;
  TControlMouseEvent OnMouseUp;
  TControlNotifyEvent OnClick;
  TControlNotifyEvent OnDblClick;
  TControlNotifyEvent OnMouseEnter;
  TControlNotifyEvent OnMouseLeave;
  TControlMouseWheelEvent OnMouseWheel;
  TControlKeyEvent OnKeyDown;
  TControlKeyEvent OnKeyUp;
  TControlDragOverEvent OnDragOver;
  TControlDragDropEvent OnDragDrop;
  TControlNotifyEvent OnDragEnd;
  TControlGestureEvent OnGesture;
  TControlNotifyEvent OnEnter;
  TControlNotifyEvent OnExit;

 protected:
  // The operations Qt's events arrive at. Each fires its event; overrides
  // call the base first where the platform handling comes first.
  virtual void Paint(QPainter& Device, const QRectF& DirtyRect);
  virtual void Resize();
  // X and Y are local; the second press of a double click carries ssDouble.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void MouseMove(TShiftState Shift, float X, float Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
  // A left press and release inside the control.
  virtual void Click();
  virtual void DblClick();
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();
  // 120 per notch, negative towards the user. Set Handled to keep the
  // parent from scrolling too.
  virtual void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled);
  // Key is a Qt::Key and KeyChar the typed character (0 for none). Setting
  // both to 0 marks the key as used.
  virtual void KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift);
  virtual void KeyUp(int& Key, char16_t& KeyChar, TShiftState Shift);
  // Operation starts as None; the drop is offered only when it is changed.
  virtual void DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation);
  virtual void DragDrop(const TDragObject& Data, TPointF Point);
  // The drag that started on this control is over.
  virtual void DragEnd();
  virtual void DoGesture(const TGestureEventInfo& Info, bool& Handled);
  virtual void DoEnter();
  virtual void DoExit();

  // Moves the pixels of Area already on screen by DX, DY and asks for a paint
  // of what that uncovers (Qt may ask for more); a full repaint while
  // repaints are held back.
  void ScrollPixels(int DX, int DY, const QRect& Area);
  // The region the paint under way must cover; null outside a paint event.
  const QRegion* PaintRegion() const { return FPaintRegion; }

  // The widget's part in destroying a control, done before any of the
  // control's state is freed: no event reaches the control any more, and
  // the widget leaves its parent, so that the layouts around it (a
  // splitter resizing its other widgets at once, say) react while this
  // control is still whole. The destructor deletes the widget later.
  void ReleaseWidget();

 private:
  friend class TKivControlWidget;

  // Paint failures are reported once the paint event is over, so that a
  // handler that shows a dialog does not run inside a paint.
  void ReportAfterPaint(std::exception_ptr Failure);

  TKivAlignLayout& ChildAlignLayout();
  void ApplyVisible();

  QPointer<TKivControlWidget> FWidget;
  TExceptionReporter FReporter;
  TAlignLayout FAlign = TAlignLayout::None;
  TCursor FCursor = crDefault;
  QString FHint;
  bool FShowHint = false;
  bool FVisible = true;
  bool FCanFocus = false;
  TDragMode FDragMode = dmManual;
  int FUpdateCount = 0;
  const QRegion* FPaintRegion = nullptr;
};

}  // namespace kiv
