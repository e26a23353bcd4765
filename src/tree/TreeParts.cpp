// The tree's face of the parts it owns: the platform's input events handed
// to them, and the tree's scrolling, zoom, mouse, key and editing operations
// forwarded to them; the selection by permission and forgetting shapes,
// which concern the tree and its parts alike. Every input event is an input
// scope of the undo part: what it changes is recorded.
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include "kiv/platform/KivExceptions.h"
#include "kiv/platform/KivKeys.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/access/TreeAccessibility.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/clipboard/TreeClipboard.h"
#include "tree/editor/TreeInPlaceEditor.h"
#include "tree/keyboard/EditKeys.h"
#include "tree/keyboard/TreeKeyboard.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/undo/TreeUndo.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

// ---- the platform's input ----

void TCustomTree::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  const TTreeUndo::TInput Input(*FUndo);
  FMouse->BeginPress(Button);
  // The panel's own handling, without the generic drags of the extended
  // panel: the tree starts them by its own rules.
  TCustomKivPanel::MouseDown(Button, Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  // Press is skipped when CancelMouse() is true once the panel's own handling has run, but
  // BeginPress has been called either way, so the mouse part has always seen the button.
  if (!CancelMouse()) FMouse->Press(Button, Shift, X, Y);
}

void TCustomTree::MouseMove(TShiftState Shift, float X, float Y) {
  // Moves are dropped while designing or while the chart has no width, and this happens before the
  // undo scope is made, so such moves open no input scope. Press and release make no such check.
  if (IsDesigning() || ChartWidth() == 0) return;
  const TTreeUndo::TInput Input(*FUndo);
  // As with the press: no generic drag of the extended panel.
  TCustomKivPanel::MouseMove(Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  // The mouse part moves only after the panel's own handling of the same move.
  FMouse->Move(Shift, X, Y);
}

void TCustomTree::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  const TTreeUndo::TInput Input(*FUndo);
  TCustomKivPanel::MouseUp(Button, Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  // Release takes neither button nor position; it acts on whatever press the mouse part still
  // holds.
  FMouse->Release();
}

void TCustomTree::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  TCustomKivPanelExtended::MouseWheel(Shift, WheelDelta, Handled);
  // Handled is forced true whatever the extended panel set, and the wheel is not an input scope of
  // the undo part.
  Handled = true;
  FViewport->Wheel(WheelDelta);
}

void TCustomTree::KeyDown(int& Key, char16_t& KeyChar, TShiftState Shift) {
  const TTreeUndo::TInput Input(*FUndo);
  TCustomKivPanelExtended::KeyDown(Key, KeyChar, Shift);
  // A key that maps to a standard edit key stops here only when EditKey acts on it. For example,
  // Copy with clipboard keys off returns false there and goes on to ProcessKey, as does any key
  // whose VirtualKeyOf is 0 skipping ProcessKey.
  if (const auto Edit = EditKeyOf(Key, Shift); Edit && EditKey(*Edit)) return;
  // Only the key counts: a typed "." (46) is not Delete, nor "q" (113) F2.
  if (const std::uint16_t Code = VirtualKeyOf(Key)) ProcessKey(Code, Shift);
}

void TCustomTree::DoGesture(const TGestureEventInfo& Info, bool& Handled) {
  // Only pans go to the viewport, and for them the extended panel's gesture handling is not
  // called. Every other gesture is left wholly to the base.
  if (Info.GestureID != igiPan) return TCustomKivPanelExtended::DoGesture(Info, Handled);
  FViewport->TouchPan(Info, Handled);
}

void TCustomTree::DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) {
  TCustomKivPanelExtended::DragOver(Data, Point, Operation);
  const auto* Source = dynamic_cast<const TCustomTree*>(Data.Source);
  // The source's mouse part is passed only when the drag came from a tree (this one included),
  // otherwise null.
  FMouse->DragOver(Source ? Source->FMouse.get() : nullptr, Operation);
}

void TCustomTree::DragDrop(const TDragObject& Data, TPointF Point) {
  const TTreeUndo::TInput Input(*FUndo);
  TCustomKivPanelExtended::DragDrop(Data, Point);
  // Drops from anything but a tree get only the extended panel's handling.
  if (auto* Source = dynamic_cast<TCustomTree*>(Data.Source)) {
    // A shape dragged from another tree leaves that one: an edit there too.
    const TTreeUndo::TInput SourceInput(*Source->FUndo);
    FMouse->DragDrop(*Source->FMouse, Point);
  }
}

void TCustomTree::DragEnd() {
  TCustomKivPanelExtended::DragEnd();
  FMouse->DragEnd();
}

void TCustomTree::DoExit() {
  TCustomKivPanelExtended::DoExit();
  // Losing focus ends any press still open in the mouse part. No release position is known then,
  // so no shift keys and the point (0,0) are passed.
  FMouse->EndLostPress({}, 0, 0);
}

// ---- scrolling and zoom ----

void TCustomTree::SyncScrollBarsLater() { FViewport->SyncScrollBarsLater(); }

// The scrolling and zoom operations from here on only forward to the viewport part, which keeps
// their state and rules.
void TCustomTree::UpdateScrollBars() { FViewport->UpdateScrollBars(); }

void TCustomTree::ZoomRectangle(const TRectF& R) { FViewport->ZoomRectangle(R); }

void TCustomTree::ZoomFromCenter(int NewZoom, int X, int Y) { FViewport->ZoomFromCenter(NewZoom, X, Y); }

const TTreeZoomDefault& TCustomTree::ZoomDefault() const { return FViewport->ZoomDefault(); }

void TCustomTree::ZoomSetHome() { FViewport->ZoomSetHome(); }

void TCustomTree::ZoomSetHome(const TTreeZoomDefault& ZoomParams) { FViewport->ZoomSetHome(ZoomParams); }

void TCustomTree::ZoomReset() { FViewport->ZoomReset(); }

void TCustomTree::CenterInView(TTreeNodeShape* Shape, bool Animated) {
  FViewport->CenterInView(Shape, Animated);
}

void TCustomTree::SelectInRectangle(const TRectF& R) { FViewport->SelectInRectangle(R); }

void TCustomTree::ScrollSelectedIntoView() { FViewport->ScrollSelectedIntoView(); }

bool TCustomTree::EdgeScroll(float X, float Y) { return FViewport->EdgeScroll(X, Y); }

double TCustomTree::PendingZoom() const { return FViewport->PendingZoom(); }

bool TCustomTree::Scrolled() const { return FViewport->Scrolled(); }

// ---- the mouse ----

TTreeMouseState& TCustomTree::MouseState() { return FMouse->State(); }

// These read the mouse part's shared state as it stands at the call; nothing is computed here.
TTreeNodeShape* TCustomTree::ConnectingShape1() const { return FMouse->State().Shape1; }

TTreeNodeShape* TCustomTree::ConnectingShape2() const { return FMouse->State().Shape2; }

bool TCustomTree::Connecting() const { return FMouse->State().Connecting; }

TTreeNodeShape* TCustomTree::Dragged() const { return FMouse->State().Dragged; }

TTreeShapeHandle TCustomTree::Resizing() const { return FMouse->State().Resizing; }

int TCustomTree::ConnHandle() const { return FMouse->State().ConnHandle; }

TPolygonShape* TCustomTree::PolygonShape() const { return FMouse->State().PolygonShape; }

TTreeConnection* TCustomTree::StartConnecting() { return FMouse->StartConnecting(); }

void TCustomTree::StopConnecting() { FMouse->StopConnecting(); }

// ---- undo and redo ----

QUndoStack* TCustomTree::UndoStack() const { return FUndo->Stack(); }

void TCustomTree::SetUndoStack(QUndoStack* Value) { FUndo->SetStack(Value); }

QUndoStack& TCustomTree::CreateUndoStack() { return FUndo->OwnStack(); }

void TCustomTree::RecordEdit(const QString& Text, const std::function<void()>& Edit) {
  FUndo->Record(Text, Edit);
}

// ---- the clipboard ----

void TCustomTree::CopyToClipboard() {
  // A null result means nothing was copied and the clipboard is left alone. Otherwise release()
  // hands the data to the Qt clipboard, which takes ownership of it.
  if (std::unique_ptr<QMimeData> Data = FClipboard->Copy())
    QGuiApplication::clipboard()->setMimeData(Data.release());
}

void TCustomTree::CutToClipboard() {
  // As with copying: a null result leaves the clipboard unchanged.
  if (std::unique_ptr<QMimeData> Data = FClipboard->Cut())
    QGuiApplication::clipboard()->setMimeData(Data.release());
}

void TCustomTree::PasteFromClipboard() {
  // At stays empty unless the cursor is inside the widget.
  std::optional<TPoint> At;
  if (const QPoint Mouse = Widget()->mapFromGlobal(QCursor::pos()); Widget()->rect().contains(Mouse)) {
    const TPoint P = FMouse->DiagramPoint(float(Mouse.x()), float(Mouse.y()));
    // The cursor's diagram point is taken relative to the rounded chart origin. For example,
    // diagram point (150, 80) with chart bounds left 10.4 and top 20.6 gives (150 - 10, 80 - 21) =
    // (140, 59).
    At = TPoint{P.X - Round(ChartBounds().Left), P.Y - Round(ChartBounds().Top)};
  }
  // Only read errors are caught; any other exception from reading the clipboard or pasting passes
  // through.
  try {
    if (const QMimeData* Data = QGuiApplication::clipboard()->mimeData()) FClipboard->Paste(*Data, At);
  } catch (const EReadError& E) {
    // Unheard, the failure goes on to the application's exception handler.
    if (!OnError && !SignalConnected(*this, &TTreeSignals::errorOccurred)) throw;
    const QString Message = QString::fromStdString(E.what());
    // When both a handler and a connected signal exist, both get the same message.
    if (OnError) OnError(this, Message);
    if (TTreeSignals* Signals = SignalsOf(*this)) emit Signals->errorOccurred(Message);
  }
}

bool TCustomTree::EditKey(QKeySequence::StandardKey Key) {
  // Undo and Redo go to the undo part even when clipboard keys are off or the tree is read-only.
  if (Key == QKeySequence::Undo || Key == QKeySequence::Redo) return FUndo->EditKey(Key);
  if (!FClipboardKeys) return false;
  // Copy works on a read-only tree, while Cut and Paste return false there. Any standard key other
  // than Copy and Cut that reaches this point is handled as Paste.
  if (Key == QKeySequence::Copy)
    CopyToClipboard();
  else if (ReadOnly())
    return false;
  else if (Key == QKeySequence::Cut)
    CutToClipboard();
  else
    PasteFromClipboard();
  return true;
}

// ---- keys and selection ----

void TCustomTree::ProcessKey(std::uint16_t Key, TShiftState Shift) { FKeyboard->ProcessKey(Key, Shift); }

bool TCustomTree::SelectWithPermission(TTreeNodeShape* Node) {
  // Allow starts true, so with no OnChanging handler the selection always goes ahead.
  bool Allow = true;
  if (OnChanging) OnChanging(this, Node, Allow);
  if (!Allow) return false;
  // The whole selection is cleared before Node is selected. Node is dereferenced, so it must not
  // be null; a refusal returns false with the selection untouched.
  FSelected->Clear();
  Node->SetSelected(true);
  return true;
}

// ---- in-place text editing ----

bool TCustomTree::Editing() const { return FEditor->Editing(); }

TTreeNodeShape* TCustomTree::EditShape() const { return FEditor->EditShape(); }

void TCustomTree::StartEditing(TTreeNodeShape* AShape) { FEditor->StartEditing(AShape); }

void TCustomTree::StopEditing() { FEditor->StopEditing(); }

void TCustomTree::CancelEditing() { FEditor->CancelEditing(); }

void TCustomTree::PlaceEditor(double ZoomPercent) { FEditor->PlaceEditor(ZoomPercent); }

// ---- shapes leaving ----

void TCustomTree::ForgetAllShapes() {
  // The undo part is told first, as in ForgetShape. Here any in-place edit is cancelled outright,
  // where ForgetShape only asks the editor to forget the one shape.
  FUndo->ShapeLeaving(nullptr);
  CancelEditing();
  FMouse->State().ForgetAll();
  FAccessibility->ForgetAll();
}

void TCustomTree::ForgetShape(const TTreeNodeShape* AShape) {
  FUndo->ShapeLeaving(AShape);
  FMouse->State().Forget(AShape);
  FEditor->Forget(AShape);
  FAccessibility->Forget(AShape);
}

void TCustomTree::SelectionChanged(TTreeNodeShape* AShape, bool Selected) {
  // Of the parts, only accessibility hears of selection changes through this method.
  FAccessibility->SelectionChanged(AShape, Selected);
}

}  // namespace kiv
