// A mouse press on the tree: which element takes it, in which order the
// candidates are tried, selection with modifier keys, click events, and the
// double click.
#include <algorithm>
#include <vector>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/platform/KivQtInput.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/format/TreeFormats.h"
#include "kiv/tree/format/TreeTextEditor.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "panel/zoom/KivPanning.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/editor/TreeInPlaceEditor.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"
#include "tree/viewport/TreeViewport.h"

namespace kiv {

namespace {

// A null B counts as below everything, so the first candidate always wins. A higher ListOrder
// means painted later, which puts it above.
bool IsAbove(const TTreeNodeShape* A, const TTreeNodeShape* B) {
  return !B || A->PaintState().ListOrder > B->PaintState().ListOrder;
}

}  // namespace

// The projection is set on the chart bounds first, then the rounded screen point is converted at
// depth TreeZ. For example, X=10.6 is rounded to 11 before conversion.
TPoint TTreeMouseEditor::DiagramPoint(float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  Panel.Canvas().Projection(100, Panel.ChartBounds(), Panel.ChartBounds());
  int PX = Round(X), PY = Round(Y);
  Panel.Canvas().Calculate2DPosition(PX, PY, TreeZ);
  return {PX, PY};
}

// When negative coordinates are off, the point is clamped before conversion, so X=-3 becomes 0.
TPoint TTreeMouseEditor::ClampedDiagramPoint(float X, float Y) {
  if (!FHost.NegativeCoordinates()) {
    X = std::max(X, 0.0f);
    Y = std::max(Y, 0.0f);
  }
  return DiagramPoint(X, Y);
}

void TTreeMouseEditor::Press(TMouseButton Button, TShiftState Shift, float X, float Y) {
  FState.PressPoint = {X, Y};
  const TPoint At = DiagramPoint(X, Y);
  if (Shift.Contains(ssDouble))
    DoubleClick(Button, Shift, X, Y);
  else
    SinglePress(Button, Shift, X, Y, At);
}

void TTreeMouseEditor::SinglePress(TMouseButton Button, TShiftState Shift, float X, float Y, TPoint At) {
  // Other buttons only raise the click events of the shape under the point and then go on to
  // PressTail.
  if (Button != mbLeft) {
    if (TTreeNodeShape* Shape = FPaintIndex.ShapeAt(Round(X), Round(Y)))
      ClickEvents(Shape, Button, Shift, X, Y);
  } else {
    // A zoom rectangle started here, or a press in polygon mode, ends the press before PressTail
    // runs.
    if (FZoomPriority && FViewport.StartZoomRectangle(Button, Shift, X, Y)) return;
    if (FPolygonMode) return PolygonPress(X, Y);
    // Grabbing a point of a connection blocks shape dragging, and CancelMouse keeps PressTail from
    // treating the press as a background click.
    if (GrabConnectionPoint(X, Y, At)) {
      FState.Dragged = nullptr;
      FState.OriginalX = At.X;
      FState.OriginalY = At.Y;
      FHost.Panel().SetCancelMouse(true);
    } else {
      PressShapes(Button, Shift, X, Y, At);
    }
  }
  PressTail(Button, Shift, X, Y);
}

bool TTreeMouseEditor::PressShapes(TMouseButton Button, TShiftState Shift, float X, float Y, TPoint At) {
  // The candidates of each kind, then the top-most of them in Shapes order;
  // for one shape the kinds are tried in this order.
  TSelectedShapeList& Selected = FHost.Selected();
  // Among the visible selected shapes, the top-most one whose resize handle is under the point is
  // found.
  TTreeNodeShape* Handle = nullptr;
  TTreeShapeHandle HandleHit = rcNone;
  for (int I = 0; I < Selected.Count(); ++I) {
    TTreeNodeShape* Shape = Selected.GetShape(I);
    if (!Shape->Visible() || !IsAbove(Shape, Handle)) continue;
    if (const TTreeShapeHandle H = Shape->GetResizingHandle(At.X, At.Y); H != rcNone) {
      Handle = Shape;
      HandleHit = H;
    }
  }
  TTreeNodeShape* Check = nullptr;
  TTreeNodeShape* Hit = nullptr;
  std::vector<TTreeDrawItem> Items;
  // A zero-size rectangle at the diagram point asks the index only for items covering that point.
  FPaintIndex.ItemsIn({float(At.X), float(At.Y), float(At.X), float(At.Y)}, Items);
  for (const TTreeDrawItem& Item : Items) {
    if (Item.Kind != TTreeDrawKind::Shape) continue;
    TTreeNodeShape* Shape = Item.Shape();
    if (IsAbove(Shape, Check) && Shape->Visible() && Shape->HasCheckImage() && Shape->ClickedImage(X, Y))
      Check = Shape;
    if (IsAbove(Shape, Hit) && Shape->Clicked(X, Y)) Hit = Shape;
  }
  TTreeNodeShape* Cross = CrossBoxAt(X, Y);
  // A candidate replaces Top only when it is strictly above it. For one shape that is several
  // kinds at once, the order is therefore handle, then check, then body, then cross box. For
  // example, a selected shape hit on both its handle and its body is resized, not pressed.
  TTreeNodeShape* Top = Handle;
  for (TTreeNodeShape* Candidate : {Check, Hit, Cross})
    if (Candidate && IsAbove(Candidate, Top)) Top = Candidate;
  if (!Top) return false;
  if (Top == Handle) {
    // The resizing handle is recorded along with the press origin, so later moves can resize the
    // shape from there.
    FState.Resizing = HandleHit;
    FState.Dragged = Top;
    FState.OriginalX = At.X;
    FState.OriginalY = At.Y;
  } else if (Top == Check) {
    // The undo step is recorded before the check toggles.
    FUndo.WillChangeShape(Top, false, UndoText::Check);
    Top->ToggleCheck();
    ClickEvents(Top, Button, Shift, X, Y);
  } else if (Top == Hit) {
    PressClickedShape(Top, Button, Shift, X, Y, At);
  } else {
    Top->Toggle();
  }
  // The press is marked as taken, so PressTail skips the connection and background handling.
  FHost.Panel().SetCancelMouse(true);
  return true;
}

void TTreeMouseEditor::PressClickedShape(TTreeNodeShape* Shape, TMouseButton Button, TShiftState Shift,
                                         float X, float Y, TPoint At) {
  // While connecting, the first pressed shape becomes Shape1 and the second Shape2. Further
  // presses are ignored, and nothing is selected.
  if (FState.Connecting) {
    if (!FState.Shape1) {
      // The band starts at the shape's top-left corner, from the very next
      // move on (which may come before connecting sees the pick).
      FState.Shape1 = Shape;
      FState.FromConnect = {float(Shape->X0()), float(Shape->Y0())};
      FState.ToConnect = FState.FromConnect;
    } else if (!FState.Shape2)
      FState.Shape2 = Shape;
    return;
  }
  TSelectedShapeList& Selected = FHost.Selected();
  if (FHost.Designing()) {
    // While designing, the shape is always marked for moving. Without Shift, an unselected shape
    // replaces the selection; Ctrl toggles it; Alt also selects its children.
    FState.Dragged = Shape;
    if (!Shape->Selected() && !Shift.Contains(ssShift)) Selected.Clear();
    Shape->SetSelected(Shift.Contains(ssCtrl) ? !Shape->Selected() : true);
    if (Shift.Contains(ssAlt)) Shape->SelectChilds();
    FState.OriginalX = At.X;
    FState.OriginalY = At.Y;
    ClickEvents(Shape, Button, Shift, X, Y);
  } else {
    ClickEvents(Shape, Button, Shift, X, Y);
    TCustomKivPanelExtended& Panel = FHost.Panel();
    // The panel's OnMouseDown is raised only outside designing, and only when the click handlers
    // left the press uncancelled.
    if (!Panel.CancelMouse() && Panel.OnMouseDown) Panel.OnMouseDown(&Panel, Button, Shift, X, Y);
    // With single selection, the tree's permission check is used. When the selection's modifier
    // keys are all held (or none are required), the shape toggles. Otherwise the shape becomes the
    // only selected one, unless it already is.
    if (FHost.SingleSelection()) {
      if (!Shape->Selected()) FHost.SelectWithPermission(Shape);
    } else if (const TShiftState Adding = Selected.ShiftState();
               Adding.Empty() || Shift.ContainsAll(Adding)) {
      Shape->SetSelected(!Shape->Selected());
    } else if (Selected.Count() != 1 || Selected.First() != Shape) {
      Selected.Clear();
      Shape->SetSelected(true);
    }
    // With automatic drag, only child shapes are marked, plus roots when DragRoots allows it.
    if (FDragDrop.Automatic() && (FDragDrop.DragRoots() || Shape->Parent())) FState.Dragged = Shape;
  }
  Shape->ShapeMouseDown(Button, Shift, Round(X), Round(Y));
}

void TTreeMouseEditor::PressTail(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  TSelectedShapeList& Selected = FHost.Selected();
  const TTreeEventSlots& Events = FHost.Events();
  // A press on a selected shape edits its text, even when an earlier step
  // took the press (a click both selects a shape and starts editing it).
  const TTreeTextEditor& Editor = FEditor.Options();
  // A mouse press never starts editing in tteKey mode. The first selected shape under the press
  // starts editing.
  if (!FHost.ReadOnly() && Editor.Enabled() && Button == Editor.MouseButton() && Editor.Mode() != tteKey)
    for (int I = 0; I < Selected.Count(); ++I)
      if (TTreeNodeShape* Shape = Selected[I]; Shape->Clicked(X, Y)) {
        FEditor.StartEditing(Shape);
        Panel.SetCancelMouse(true);
        break;
      }
  if (!Panel.CancelMouse()) {
    FHost.StopEditing();
    // Connections are hit-tested only when an event or signal listens for their clicks. A hit
    // blocks shape dragging.
    if (Events.OnClickConnection || SignalConnected(FHost, &TTreeSignals::connectionClicked))
      if (TTreeConnection* Connection = ConnectionAt(X, Y)) {
        Panel.SetCancelMouse(true);
        FState.Dragged = nullptr;
        if (Events.OnClickConnection) Events.OnClickConnection(Connection, Button, Shift, Round(X), Round(Y));
        if (TTreeSignals* Signals = SignalsOf(FHost))
          emit Signals->connectionClicked(Connection, ToQtButton(Button), ToQtModifiers(Shift),
                                          {Round(X), Round(Y)});
      }
  }
  if (Panel.CancelMouse()) return;
  // The scroll button starts panning on an empty press, provided panning is allowed.
  if (Button == Panel.ScrollMouseButton() && Panel.AllowPanning() != pmNone)
    Panel.Panning().Activate(Round(X), Round(Y));
  if (Button == mbLeft) {
    // A left press on the background cancels connecting. When not connecting, it clears the
    // selection instead.
    if (FState.Connecting)
      StopConnecting();
    else
      Selected.Clear();
  }
  // The zoom rectangle gets another try here even when ZoomPriority is off.
  FViewport.StartZoomRectangle(Button, Shift, X, Y);
  if (Events.OnClickBackground)
    Events.OnClickBackground(FHost.TreeControl(), Button, Shift, Round(X), Round(Y));
  if (TTreeSignals* Signals = SignalsOf(FHost))
    emit Signals->backgroundClicked(ToQtButton(Button), ToQtModifiers(Shift), {Round(X), Round(Y)});
}

// The tree event and the signal always run. The shape's own OnClick is skipped once the press is
// marked cancelled.
void TTreeMouseEditor::ClickEvents(TTreeNodeShape* Shape, TMouseButton Button, TShiftState Shift, float X,
                                   float Y) {
  if (const TClickShapeEvent& OnClickShape = FHost.Events().OnClickShape)
    OnClickShape(Shape, Button, Shift, Round(X), Round(Y));
  if (TTreeSignals* Signals = SignalsOf(FHost))
    emit Signals->shapeClicked(Shape, ToQtButton(Button), ToQtModifiers(Shift), {Round(X), Round(Y)});
  if (!FHost.Panel().CancelMouse() && Shape->OnClick)
    Shape->OnClick(Shape, Button, Shift, Round(X), Round(Y));
}

// On a shape, the events run, then a left double click toggles the shape unless the press was
// cancelled, and the press is marked taken either way. Off a shape, a cross box is tried.
// Connections are tried last, and only when nothing took the press.
void TTreeMouseEditor::DoubleClick(TMouseButton Button, TShiftState Shift, float X, float Y) {
  TCustomKivPanelExtended& Panel = FHost.Panel();
  const TTreeEventSlots& Events = FHost.Events();
  if (TTreeNodeShape* Shape = FPaintIndex.ShapeAt(Round(X), Round(Y))) {
    if (Events.OnDblClickShape) Events.OnDblClickShape(Shape, Button, Shift, Round(X), Round(Y));
    if (TTreeSignals* Signals = SignalsOf(FHost))
      emit Signals->shapeDoubleClicked(Shape, ToQtButton(Button), ToQtModifiers(Shift), {Round(X), Round(Y)});
    if (Shape->OnDblClick) Shape->OnDblClick(Shape, Button, Shift, Round(X), Round(Y));
    if (!Panel.CancelMouse() && Button == mbLeft) Shape->Toggle();
    Panel.SetCancelMouse(true);
  } else if (Button == mbLeft) {
    if (TTreeNodeShape* Cross = CrossBoxAt(X, Y)) {
      Cross->Toggle();
      Panel.SetCancelMouse(true);
    }
  }
  if (!Panel.CancelMouse() &&
      (Events.OnDblClickConnection || SignalConnected(FHost, &TTreeSignals::connectionDoubleClicked)))
    if (TTreeConnection* Connection = ConnectionAt(X, Y)) {
      Panel.SetCancelMouse(true);
      if (Events.OnDblClickConnection)
        Events.OnDblClickConnection(Connection, Button, Shift, Round(X), Round(Y));
      if (TTreeSignals* Signals = SignalsOf(FHost))
        emit Signals->connectionDoubleClicked(Connection, ToQtButton(Button), ToQtModifiers(Shift),
                                              {Round(X), Round(Y)});
    }
}

TTreeNodeShape* TTreeMouseEditor::CrossBoxAt(float X, float Y) {
  // Returns null when cross boxes are hidden. Otherwise the top-most CrossBox item that reports
  // the click is chosen.
  if (!FHost.CrossBox().Visible()) return nullptr;
  std::vector<TTreeDrawItem> Items;
  FPaintIndex.ItemsIn(CrossBoxReach(DiagramPoint(X, Y)), Items);
  TTreeNodeShape* Top = nullptr;
  for (const TTreeDrawItem& Item : Items)
    if (Item.Kind == TTreeDrawKind::CrossBox && IsAbove(Item.Shape(), Top) &&
        Item.Shape()->CrossBoxClicked(X, Y))
      Top = Item.Shape();
  return Top;
}

TRectF TTreeMouseEditor::CrossBoxReach(TPoint At) const {
  // Tolerance and border count in screen pixels, the box itself zooms.
  const double Zoom = std::max(FHost.Panel().View3DOptions().ZoomFloat() * 0.01, 1e-6);
  const TTreeNodeCrossBox& CrossBox = FHost.CrossBox();
  const float Reach =
      float(CrossBox.Size() + (CrossBox.ClickTolerance() + CrossBox.Border().Width() + 1) / Zoom);
  return {At.X - Reach, At.Y - Reach, At.X + Reach, At.Y + Reach};
}

TTreeConnection* TTreeMouseEditor::ConnectionAt(float X, float Y) {
  if (!FHost.Connections().Visible()) return nullptr;
  const TPoint At = DiagramPoint(X, Y);
  std::vector<TTreeDrawItem> Items;
  FPaintIndex.ItemsIn({float(At.X), float(At.Y), float(At.X), float(At.Y)}, Items);
  // The one drawn last is the one on top.
  const TTreeDrawItem* Top = nullptr;
  for (const TTreeDrawItem& Item : Items) {
    if (Item.Kind != TTreeDrawKind::Connection || !Item.Connection()->Clicked(Round(X), Round(Y))) continue;
    // Items are ranked by their root's RootRank first and then by Seq. For example, (2, 5) beats
    // (1, 40), and between (2, 5) and (2, 7) the latter wins.
    if (!Top || std::pair(std::uint32_t(Item.Root->PaintState().RootRank), Item.Seq) >
                    std::pair(std::uint32_t(Top->Root->PaintState().RootRank), Top->Seq))
      Top = &Item;
  }
  return Top ? Top->Connection() : nullptr;
}

}  // namespace kiv
