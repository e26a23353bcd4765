// A mouse press on the tree: which element takes it, in which order the
// candidates are tried, selection with modifier keys, click events, and the
// double click.
#include <algorithm>
#include <vector>

#include "kiv/canvas/attributes/KivPen.h"
#include "kiv/canvas/contract/Canvas3D.h"
#include "kiv/canvas/contract/View3DOptions.h"
#include "kiv/panel/zoom/KivPanning.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

// A null B counts as below everything, so the first candidate always wins. A shape must have a
// strictly higher ListOrder to win, so on a tie the one already chosen stays.
bool IsAbove(const TTreeNodeShape* A, const TTreeNodeShape* B) {
  return !B || A->PaintState().ListOrder > B->PaintState().ListOrder;
}

}  // namespace

// The projection is set up first, so the conversion uses the current chart bounds. The screen
// point is rounded before conversion, e.g. 10.6 becomes 11, and is then mapped onto the tree's Z
// plane.
TPoint TCustomTree::DiagramPoint(float X, float Y) {
  Canvas().Projection(100, ChartBounds(), ChartBounds());
  int PX = Round(X), PY = Round(Y);
  Canvas().Calculate2DPosition(PX, PY, TreeZ);
  return {PX, PY};
}

// Unless negative coordinates are allowed, a point left of or above the origin is moved onto it
// first, e.g. (-5, 3) becomes (0, 3).
TPoint TCustomTree::ClampedDiagramPoint(float X, float Y) {
  if (!NegativeCoordinates()) {
    X = std::max(X, 0.0f);
    Y = std::max(Y, 0.0f);
  }
  return DiagramPoint(X, Y);
}

void TCustomTree::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  SetCancelMouse(false);
  IScrolled = false;
  // EndLostPress sends its synthetic release with this button.
  IMouse->PressButton = Button;
  FSelected->SetFocused(IsFocused());
  if (!IsFocused() && !IsDesigning() && CanFocus()) SetFocus();
  // The panel's own handling, without the generic drags of the extended
  // panel: the tree starts them by its own rules.
  TCustomKivPanel::MouseDown(Button, Shift, X, Y);  // NOLINT(bugprone-parent-virtual-call)
  // The panel's handler may have taken the press already.
  if (CancelMouse()) return;
  const TPoint At = DiagramPoint(X, Y);
  if (Shift.Contains(ssDouble))
    DoubleClick(Button, Shift, X, Y);
  else
    SinglePress(Button, Shift, X, Y, At);
}

// A press with any button except the left one only fires the click events of the shape under the
// mouse. A left press is offered, in order, to the zoom rectangle (when it has priority), to
// polygon drawing, to a connection point and then to the shapes. PressTail runs after every case
// except the two early returns.
void TCustomTree::SinglePress(TMouseButton Button, TShiftState Shift, float X, float Y, TPoint At) {
  if (Button != mbLeft) {
    if (TTreeNodeShape* Shape = ClickedShape(Round(X), Round(Y))) ClickEvents(Shape, Button, Shift, X, Y);
  } else {
    if (IZoomPriority && StartZoomRectangle(Button, Shift, X, Y)) return;
    // Returns before PressTail, so a polygon press neither edits text nor clears the selection.
    if (IPolygonMode) return PolygonPress(X, Y);
    if (GrabConnectionPoint(X, Y, At)) {
      // Grabbing a connection point is not a shape drag. The origin is saved for the moves that
      // follow.
      IMouse->Dragged = nullptr;
      IMouse->OriginalX = At.X;
      IMouse->OriginalY = At.Y;
      SetCancelMouse(true);
    } else {
      PressShapes(Button, Shift, X, Y, At);
    }
  }
  PressTail(Button, Shift, X, Y);
}

bool TCustomTree::PressShapes(TMouseButton Button, TShiftState Shift, float X, float Y, TPoint At) {
  // The candidates of each kind, then the top-most of them in Shapes order;
  // for one shape the kinds are tried in this order.
  TTreeNodeShape* Handle = nullptr;
  TTreeShapeHandle HandleHit = rcNone;
  // Only visible selected shapes show resize handles that can be grabbed.
  for (int I = 0; I < FSelected->Count(); ++I) {
    TTreeNodeShape* Shape = FSelected->GetShape(I);
    if (!Shape->Visible() || !IsAbove(Shape, Handle)) continue;
    if (const TTreeShapeHandle H = Shape->GetResizingHandle(At.X, At.Y); H != rcNone) {
      Handle = Shape;
      HandleHit = H;
    }
  }
  TTreeNodeShape* Check = nullptr;
  TTreeNodeShape* Hit = nullptr;
  std::vector<TTreeDrawItem> Items;
  // A box of zero size at the point returns only items whose extent covers it.
  IPaintIndex->ItemsIn({float(At.X), float(At.Y), float(At.X), float(At.Y)}, Items);
  for (const TTreeDrawItem& Item : Items) {
    if (Item.Kind != TTreeDrawKind::Shape) continue;
    TTreeNodeShape* Shape = Item.Shape();
    if (IsAbove(Shape, Check) && Shape->Visible() && Shape->HasCheckImage() && Shape->ClickedImage(X, Y))
      Check = Shape;
    if (IsAbove(Shape, Hit) && Shape->Clicked(X, Y)) Hit = Shape;
  }
  TTreeNodeShape* Cross = CrossBoxAt(X, Y);
  // Starting from Handle means a handle wins a tie in ListOrder. Check, Hit and Cross are tried in
  // that order, so on a tie the earlier one wins.
  TTreeNodeShape* Top = Handle;
  for (TTreeNodeShape* Candidate : {Check, Hit, Cross})
    if (Candidate && IsAbove(Candidate, Top)) Top = Candidate;
  // With nothing hit, the cancel flag stays unset and PressTail treats the press as a press on the
  // background.
  if (!Top) return false;
  // The resize records the handle and the press origin; the moves that follow resize from there.
  if (Top == Handle) {
    IMouse->Resizing = HandleHit;
    IMouse->Dragged = Top;
    IMouse->OriginalX = At.X;
    IMouse->OriginalY = At.Y;
  } else if (Top == Check) {
    Top->ToggleCheck();
    ClickEvents(Top, Button, Shift, X, Y);
  } else if (Top == Hit) {
    PressClickedShape(Top, Button, Shift, X, Y, At);
  } else {
    Top->Toggle();
  }
  SetCancelMouse(true);
  return true;
}

void TCustomTree::PressClickedShape(TTreeNodeShape* Shape, TMouseButton Button, TShiftState Shift, float X,
                                    float Y, TPoint At) {
  // In connecting mode the first clicked shape becomes Shape1 and the second becomes Shape2, and
  // later clicks are ignored. StartConnecting is waiting for these two fields.
  if (IMouse->Connecting) {
    if (!IMouse->Shape1)
      IMouse->Shape1 = Shape;
    else if (!IMouse->Shape2)
      IMouse->Shape2 = Shape;
    return;
  }
  if (FDesigning) {
    IMouse->Dragged = Shape;
    // Clicking an unselected shape without Shift replaces the selection. Ctrl toggles the shape
    // instead of selecting it.
    if (!Shape->Selected() && !Shift.Contains(ssShift)) FSelected->Clear();
    Shape->SetSelected(Shift.Contains(ssCtrl) ? !Shape->Selected() : true);
    if (Shift.Contains(ssAlt)) Shape->SelectChilds();
    IMouse->OriginalX = At.X;
    IMouse->OriginalY = At.Y;
    ClickEvents(Shape, Button, Shift, X, Y);
  } else {
    ClickEvents(Shape, Button, Shift, X, Y);
    if (!CancelMouse() && OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
    // In single selection only an unselected shape changes the selection, and OnChanging may
    // refuse the change.
    if (FSingleSelection) {
      if (!Shape->Selected()) SelectWithPermission(Shape);
    } else if (const TShiftState Adding = FSelected->ShiftState();
               Adding.Empty() || Shift.ContainsAll(Adding)) {
      Shape->SetSelected(!Shape->Selected());
    } else if (FSelected->Count() != 1 || FSelected->First() != Shape) {
      FSelected->Clear();
      Shape->SetSelected(true);
    }
    // Automatic dragging takes root shapes only when DragRoots allows it.
    if (FDragDrop->Automatic() && (FDragDrop->DragRoots() || Shape->Parent())) IMouse->Dragged = Shape;
  }
  Shape->ShapeMouseDown(Button, Shift, Round(X), Round(Y));
}

// OnChanging can veto the change by clearing Allow. On success the selection holds only Node.
// Returns whether the change happened.
bool TCustomTree::SelectWithPermission(TTreeNodeShape* Node) {
  bool Allow = true;
  if (OnChanging) OnChanging(this, Node, Allow);
  if (!Allow) return false;
  FSelected->Clear();
  Node->SetSelected(true);
  return true;
}

void TCustomTree::PressTail(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // A press on a selected shape edits its text, even when an earlier step
  // took the press (a click both selects a shape and starts editing it).
  const TTreeTextEditor& Editor = *FTextEditor;
  if (!FReadOnly && Editor.Enabled() && Button == Editor.MouseButton() && Editor.Mode() != tteKey)
    for (int I = 0; I < FSelected->Count(); ++I)
      if (TTreeNodeShape* Shape = (*FSelected)[I]; Shape->Clicked(X, Y)) {
        StartEditing(Shape);
        SetCancelMouse(true);
        break;
      }
  // When no step took the press, any edit in progress ends, and then a connection under the mouse
  // may take the press.
  if (!CancelMouse()) {
    StopEditing();
    if (OnClickConnection)
      if (TTreeConnection* Connection = ConnectionAt(X, Y)) {
        SetCancelMouse(true);
        IMouse->Dragged = nullptr;
        OnClickConnection(Connection, Button, Shift, Round(X), Round(Y));
      }
  }
  if (CancelMouse()) return;
  // From here on the press is on the background.
  if (Button == ScrollMouseButton() && AllowPanning() != pmNone) Panning().Activate(Round(X), Round(Y));
  if (Button == mbLeft) {
    // A left press on the background ends connecting mode, which StartConnecting sees as a cancel.
    // Outside connecting mode it clears the selection.
    if (IMouse->Connecting)
      StopConnecting();
    else
      FSelected->Clear();
  }
  StartZoomRectangle(Button, Shift, X, Y);
  if (OnClickBackground) OnClickBackground(this, Button, Shift, Round(X), Round(Y));
}

// The tree's handler runs first. If it sets the cancel flag, the shape's own OnClick is skipped.
void TCustomTree::ClickEvents(TTreeNodeShape* Shape, TMouseButton Button, TShiftState Shift, float X,
                              float Y) {
  if (OnClickShape) OnClickShape(Shape, Button, Shift, Round(X), Round(Y));
  if (!CancelMouse() && Shape->OnClick) Shape->OnClick(Shape, Button, Shift, Round(X), Round(Y));
}

// A left double click expands or collapses the shape unless a handler cancelled it. A cross box is
// tried only when no shape was hit. A connection is tried only when nothing has cancelled the
// press yet.
void TCustomTree::DoubleClick(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (TTreeNodeShape* Shape = ClickedShape(Round(X), Round(Y))) {
    if (OnDblClickShape) OnDblClickShape(Shape, Button, Shift, Round(X), Round(Y));
    if (Shape->OnDblClick) Shape->OnDblClick(Shape, Button, Shift, Round(X), Round(Y));
    if (!CancelMouse() && Button == mbLeft) Shape->Toggle();
    SetCancelMouse(true);
  } else if (Button == mbLeft) {
    if (TTreeNodeShape* Cross = CrossBoxAt(X, Y)) {
      Cross->Toggle();
      SetCancelMouse(true);
    }
  }
  if (!CancelMouse() && OnDblClickConnection)
    if (TTreeConnection* Connection = ConnectionAt(X, Y)) {
      SetCancelMouse(true);
      OnDblClickConnection(Connection, Button, Shift, Round(X), Round(Y));
    }
}

TTreeNodeShape* TCustomTree::CrossBoxAt(float X, float Y) {
  // Returns null whenever cross boxes are hidden. Otherwise it returns the top-most hit box by
  // ListOrder.
  if (!FCrossBox->Visible()) return nullptr;
  std::vector<TTreeDrawItem> Items;
  IPaintIndex->ItemsIn(CrossBoxReach(DiagramPoint(X, Y)), Items);
  TTreeNodeShape* Top = nullptr;
  for (const TTreeDrawItem& Item : Items)
    if (Item.Kind == TTreeDrawKind::CrossBox && IsAbove(Item.Shape(), Top) &&
        Item.Shape()->CrossBoxClicked(X, Y))
      Top = Item.Shape();
  return Top;
}

TRectF TCustomTree::CrossBoxReach(TPoint At) const {
  // Tolerance and border count in screen pixels, the box itself zooms.
  const double Zoom = std::max(View3DOptions().ZoomFloat() * 0.01, 1e-6);
  // For example, with Size 4, ClickTolerance 2, a border width of 1 and a zoom of 200 (Zoom 2),
  // the reach is 4 + (2 + 1 + 1) / 2 = 6.
  const float Reach =
      float(FCrossBox->Size() + (FCrossBox->ClickTolerance() + FCrossBox->Border().Width() + 1) / Zoom);
  return {At.X - Reach, At.Y - Reach, At.X + Reach, At.Y + Reach};
}

TTreeConnection* TCustomTree::ConnectionAt(float X, float Y) {
  if (!FConnections->Visible()) return nullptr;
  const TPoint At = DiagramPoint(X, Y);
  std::vector<TTreeDrawItem> Items;
  IPaintIndex->ItemsIn({float(At.X), float(At.Y), float(At.X), float(At.Y)}, Items);
  // The one drawn last is the one on top.
  const TTreeDrawItem* Top = nullptr;
  for (const TTreeDrawItem& Item : Items) {
    if (Item.Kind != TTreeDrawKind::Connection || !Item.Connection()->Clicked(Round(X), Round(Y))) continue;
    // The item with the higher root rank wins. Within one root, the item with the higher Seq wins.
    if (!Top || std::pair(std::uint32_t(Item.Root->PaintState().RootRank), Item.Seq) >
                    std::pair(std::uint32_t(Top->Root->PaintState().RootRank), Top->Seq))
      Top = &Item;
  }
  return Top ? Top->Connection() : nullptr;
}

}  // namespace kiv
