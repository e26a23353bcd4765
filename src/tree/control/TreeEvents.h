/*
 * Declares the std::function signatures of the tree's callbacks. Parameters taken by non-const
 * reference (Allow, AllowDelete, Expand, AllowEditing, DeltaX and DeltaY, Compare, Text) are how a
 * handler vetoes an action or changes its amount. TTreeEvents holds one value of each, so the
 * whole set can be copied at once.
 */
#pragma once
// The callbacks of a tree, and TTreeEvents, a record that holds one of each so
// that a caller can save the events, switch them off and put them back.
#include <QString>
#include <functional>

#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivControl.h"
#include "kiv/tree/TreeTypes.h"

namespace kiv {

class TSelectedShapeList;

using TTreeNotifyEvent = std::function<void(TCustomTree* Sender)>;
using TTreeShapeNotifyEvent = std::function<void(TTreeNodeShape* Sender)>;
using TTreeConnectionNotifyEvent = std::function<void(TTreeConnection* Sender)>;
using TAddingConnectionEvent = std::function<void(TTreeNodeShape* Node1, TTreeNodeShape* Node2, bool& Add)>;
using TNewConnectionEvent = std::function<void(TCustomTree* Sender, TTreeConnection* NewConnection)>;
using TNewShapeEvent = std::function<void(TCustomTree* Sender, TTreeNodeShape* NewShape)>;
using TExpandingCollapsingEvent = std::function<void(TTreeNodeShape* Sender, bool& Expand)>;
using TMovingShapeEvent = std::function<void(TTreeNodeShape* Sender, int& DeltaX, int& DeltaY)>;
using TResizingShapeEvent =
    std::function<void(TTreeNodeShape* Sender, TTreeShapeHandle ACorner, int& DeltaX, int& DeltaY)>;
using TSortCompareEvent = std::function<void(TTreeNodeShape* Node1, TTreeNodeShape* Node2, int& Compare)>;
using TTreeChangingEvent = std::function<void(TCustomTree* Sender, TTreeNodeShape* Node, bool& Allow)>;
using TTreeClickEvent =
    std::function<void(TCustomTree* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TClickConnectionEvent =
    std::function<void(TTreeConnection* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TDeletingShapesEvent = std::function<void(TSelectedShapeList* Sender, bool& AllowDelete)>;
using TDragDropShapeEvent =
    std::function<void(TCustomTree* Sender, TTreeNodeShape* Dragged, TTreeNodeShape* Parent)>;
using TShowHintShapeEvent = std::function<void(TCustomTree* Sender, TTreeNodeShape* Shape, QString& Text)>;
using TStartEditingEvent = std::function<void(TTreeNodeShape* Shape, bool& AllowEditing)>;
using TTreeZoomedAreaEvent = std::function<void(const TRectF& R)>;
using TNewPolygonEvent = std::function<void(TCustomTree* Sender, TPolygonShape* APolygon)>;

/// One slot per event of a tree, in this order.
struct TTreeEvents {
  TTreeNotifyEvent FAfterDraw;
  TTreeNotifyEvent FBeforeDraw;
  // Mouse down, up and move use the control's own event types rather than tree-specific ones.
  TKivControl::TControlMouseEvent FMouseDown;
  TKivControl::TControlMouseEvent FMouseUp;
  TKivControl::TControlMouseMoveEvent FMouseMove;
  // The handler gets the node involved and can refuse the change by clearing Allow.
  TTreeChangingEvent FChanging;
  TTreeShapeNotifyEvent FCheckedShape;
  TTreeClickEvent FClickBackGround;
  TClickConnectionEvent FClickConnection;
  TClickShapeEvent FClickShape;
  TClickConnectionEvent FDblClickConnection;
  TClickShapeEvent FDblClickShape;
  // Receives the selection list before a delete. Clearing AllowDelete cancels the delete.
  TDeletingShapesEvent FDeletingShapes;
  TTreeNotifyEvent FDeletedShapes;
  TTreeShapeNotifyEvent FExpandedCollapsed;
  TExpandingCollapsingEvent FExpandingCollapsing;
  // The handler may change or zero the deltas of a move in progress.
  TMovingShapeEvent FMovingShape;
  TMouseShapeEvent FMouseEnterShape;
  TMouseShapeEvent FMouseLeaveShape;
  // Also receives the handle being dragged, so the deltas can depend on the corner.
  TResizingShapeEvent FResizingShape;
  TTreeShapeNotifyEvent FSelectShape;
  TTreeConnectionNotifyEvent FSelectConnection;
  TTreeConnectionNotifyEvent FUnSelectConnection;
  TTreeShapeNotifyEvent FUnSelectShape;
  // Scroll and zoom use the panel's notify type rather than the tree's.
  TKivPanelNotifyEvent FScroll;
  TKivPanelNotifyEvent FZoom;
};

}  // namespace kiv
