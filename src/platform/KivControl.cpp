/*
 * Implements the control base on a TKivControlWidget that it creates: geometry, visibility,
 * enabling, focus, cursor and hint all live on that widget, and the getters and setters return
 * zero or do nothing once it is gone. The widget calls the operations below (Paint, MouseDown,
 * KeyDown, DragOver and the rest) through Forward, and each of them only calls its On... callback
 * when one is set. Docking goes through a TKivAlignLayout on the parent control's widget.
 * BeginUpdate and EndUpdate nest a counter that holds back Repaint and pixel scrolling until the
 * outermost EndUpdate repaints once.
 */
#include "kiv/platform/KivControl.h"

#include <QCursor>
#include <QDrag>

#include "kiv/platform/KivMath.h"
#include "platform/ControlDragData.h"
#include "platform/KivControlWidget.h"

namespace kiv {

TKivControl::TKivControl() : FWidget(new TKivControlWidget(*this)) {}

TKivControl::~TKivControl() {
  if (!FWidget) return;
  // Destroying the widget sends events (focus, leave); they must not reach
  // a control that is half gone.
  FWidget->Detach();
  delete FWidget.data();
}

// The widget is not deleted here: it stops forwarding events and leaves its parent, but FWidget
// still names it, so the destructor deletes it later.
void TKivControl::ReleaseWidget() {
  if (!FWidget) return;
  FWidget->Detach();
  FWidget->setParent(nullptr);
}

QWidget* TKivControl::Widget() const { return FWidget.data(); }

float TKivControl::Left() const { return FWidget ? float(FWidget->x()) : 0.f; }
float TKivControl::Top() const { return FWidget ? float(FWidget->y()) : 0.f; }
float TKivControl::Width() const { return FWidget ? float(FWidget->width()) : 0.f; }
float TKivControl::Height() const { return FWidget ? float(FWidget->height()) : 0.f; }

void TKivControl::SetBounds(float X, float Y, float AWidth, float AHeight) {
  // QWidget geometry is whole pixels, so each value is rounded.
  if (FWidget) FWidget->setGeometry(Round(X), Round(Y), Round(AWidth), Round(AHeight));
}

// Position and the other extent are read back from the widget so that only one value changes.
void TKivControl::SetWidth(float Value) { SetBounds(Left(), Top(), Value, Height()); }

void TKivControl::SetHeight(float Value) { SetBounds(Left(), Top(), Width(), Value); }

TKivControl* TKivControl::ParentControl() const {
  return FWidget ? TKivControlWidget::ControlOf(FWidget->parentWidget()) : nullptr;
}

void TKivControl::SetParentControl(TKivControl* AParent) {
  QWidget* const NewParent = AParent ? AParent->Widget() : nullptr;
  // An unchanged parent returns early so the docking is not registered again; a null parent makes
  // the widget top-level.
  if (!FWidget || FWidget->parentWidget() == NewParent) return;
  FWidget->setParent(NewParent);
  // Qt hides a widget when its parent changes, so the stored visibility is applied again.
  ApplyVisible();
  if (AParent && FAlign != TAlignLayout::None) AParent->AlignChildWidget(FWidget, FAlign);
}

void TKivControl::SetAlign(TAlignLayout Value) {
  // The alignment is kept even without a parent, so that SetParentControl can register it later.
  FAlign = Value;
  if (TKivControl* Parent = ParentControl()) Parent->AlignChildWidget(FWidget, Value);
}

void TKivControl::AlignChildWidget(QWidget* Child, TAlignLayout Value) {
  // The layout belongs to this control's widget, which is the parent of Child.
  if (FWidget) ChildAlignLayout().SetWidgetAlign(Child, Value);
}

void TKivControl::ReportAfterPaint(std::exception_ptr Failure) {
  // Queued on the widget: dropped if the widget, and with it the control,
  // is gone by then.
  QMetaObject::invokeMethod(
      FWidget, [this, Failure] { Forward([&] { std::rethrow_exception(Failure); }); }, Qt::QueuedConnection);
}

TKivAlignLayout& TKivControl::ChildAlignLayout() {
  if (auto* Layout = dynamic_cast<TKivAlignLayout*>(FWidget->layout())) return *Layout;
  // Created on first use with the widget as its parent, which installs it as the widget's layout;
  // later calls find it by its type.
  return *new TKivAlignLayout(FWidget);
}

void TKivControl::SetVisible(bool Value) {
  FVisible = Value;
  ApplyVisible();
}

void TKivControl::ApplyVisible() {
  if (!FWidget) return;
  // A widget without a parent is only ever hidden here, never shown, so a control that has not
  // been placed does not appear as a window of its own; once it has a parent the stored flag
  // applies.
  if (FWidget->parentWidget() || !FVisible) FWidget->setVisible(FVisible);
}

bool TKivControl::Enabled() const { return FWidget && FWidget->isEnabled(); }

void TKivControl::SetEnabled(bool Value) {
  if (FWidget) FWidget->setEnabled(Value);
}

// FCursor is stored even when there is no widget.
void TKivControl::SetCursor(TCursor Value) {
  FCursor = Value;
  if (!FWidget) return;
  // crDefault clears the widget's own cursor so the parent's cursor shows through.
  if (Value == crDefault)
    FWidget->unsetCursor();
  else
    FWidget->setCursor(ToQtCursorShape(Value));
}

void TKivControl::SetHint(const QString& Value) {
  FHint = Value;
  // With ShowHint off the tooltip is empty but FHint is kept, so switching it on again restores
  // the text.
  if (FWidget) FWidget->setToolTip(FShowHint ? FHint : QString());
}

void TKivControl::SetShowHint(bool Value) {
  FShowHint = Value;
  SetHint(FHint);
}

void TKivControl::SetCanFocus(bool Value) {
  FCanFocus = Value;
  // TabFocus lets the keyboard focus the widget but not a click.
  if (FWidget) FWidget->setFocusPolicy(Value ? Qt::TabFocus : Qt::NoFocus);
}

void TKivControl::SetFocus() {
  if (FWidget && FCanFocus) FWidget->setFocus(Qt::OtherFocusReason);
}

bool TKivControl::IsFocused() const { return FWidget && FWidget->hasFocus(); }

void TKivControl::BeginDrag() {
  if (!FWidget) return;
  // This guarded copy tells, after exec returns, whether the widget survived the drop.
  QPointer<TKivControlWidget> Source = FWidget;
  auto* Drag = new QDrag(Source);
  Drag->setMimeData(new TControlDragData(Source));
  // exec runs until the drag ends, with Move as the default action.
  Drag->exec(Qt::MoveAction | Qt::CopyAction | Qt::LinkAction, Qt::MoveAction);
  // The drop may have destroyed this control; its widget tells.
  if (Source && Source->Control()) Forward([&] { DragEnd(); });
}

TPointF TKivControl::ScreenToLocal(TPointF Point) const {
  if (!FWidget) return Point;
  const QPointF P = FWidget->mapFromGlobal(QPointF(Point.X, Point.Y));
  return {float(P.x()), float(P.y())};
}

TPointF TKivControl::LocalToScreen(TPointF Point) const {
  if (!FWidget) return Point;
  const QPointF P = FWidget->mapToGlobal(QPointF(Point.X, Point.Y));
  return {float(P.x()), float(P.y())};
}

TPointF TKivControl::MousePosition() {
  const QPoint P = QCursor::pos();
  return {float(P.x()), float(P.y())};
}

void TKivControl::BeginUpdate() { ++FUpdateCount; }

void TKivControl::EndUpdate() {
  if (FUpdateCount == 0) return;
  // An unbalanced EndUpdate is ignored; after two BeginUpdate calls only the second EndUpdate
  // repaints.
  if (--FUpdateCount == 0) Repaint();
}

void TKivControl::CancelClick() {
  if (FWidget) FWidget->CancelClick();
}

void TKivControl::Repaint() {
  if (FWidget && !IsUpdating()) FWidget->update();
}

// The shift is not used: the whole control is repainted.
void TKivControl::RepaintShifted(int, int) { Repaint(); }

void TKivControl::ScrollPixels(int DX, int DY, const QRect& Area) {
  if (!FWidget) return;
  // While updates are held the pixels are not moved; Repaint, which a panel may override to mark
  // its canvas dirty, is called instead.
  if (IsUpdating())
    Repaint();
  else
    FWidget->scroll(DX, DY, Area);
}

void TKivControl::Paint(QPainter& Device, const QRectF& DirtyRect) {
  if (OnPaint) OnPaint(this, Device, DirtyRect);
}

void TKivControl::Resize() {
  if (OnResize) OnResize(this);
}

void TKivControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TKivControl::MouseMove(TShiftState Shift, float X, float Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TKivControl::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TKivControl::Click() {
  if (OnClick) OnClick(this);
}

void TKivControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TKivControl::DoMouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TKivControl::DoMouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

// The callback sets Handled to claim the wheel; the widget accepts the Qt event only then.
void TKivControl::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, Handled);
}

// The callback may change or clear Key and KeyChar; the widget accepts the event only when it has
// cleared both.
void TKivControl::KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, KeyChar, Shift);
}

void TKivControl::KeyUp(int& Key, char16_t& KeyChar, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, KeyChar, Shift);
}

void TKivControl::DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) {
  if (OnDragOver) OnDragOver(this, Data, Point, Operation);
}

void TKivControl::DragDrop(const TDragObject& Data, TPointF Point) {
  if (OnDragDrop) OnDragDrop(this, Data, Point);
}

void TKivControl::DragEnd() {
  if (OnDragEnd) OnDragEnd(this);
}

void TKivControl::DoGesture(const TGestureEventInfo& Info, bool& Handled) {
  if (OnGesture) OnGesture(this, Info, Handled);
}

void TKivControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TKivControl::DoExit() {
  if (OnExit) OnExit(this);
}

}  // namespace kiv
