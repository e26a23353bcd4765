#pragma once
// TTreeEvents, a record that holds one callback of each event of a tree (and
// of the panel events it forwards) so that a caller can save the events,
// switch them off and put them back.
#include <QString>
#include <functional>

#include "kiv/panel/control/KivPanel.h"
#include "kiv/platform/KivControl.h"
#include "kiv/tree/base/TreeEventTypes.h"

namespace kiv {

/// One slot per event of a tree, in this order.
struct TTreeEvents {
  TTreeNotifyEvent FAfterDraw;
  TTreeNotifyEvent FBeforeDraw;
  TKivControl::TControlMouseEvent FMouseDown;
  TKivControl::TControlMouseEvent FMouseUp;
  TKivControl::TControlMouseMoveEvent FMouseMove;
  TTreeChangingEvent FChanging;
  TTreeShapeNotifyEvent FCheckedShape;
  TTreeClickEvent FClickBackGround;
  TClickConnectionEvent FClickConnection;
  TClickShapeEvent FClickShape;
  TClickConnectionEvent FDblClickConnection;
  TClickShapeEvent FDblClickShape;
  TDeletingShapesEvent FDeletingShapes;
  TTreeNotifyEvent FDeletedShapes;
  TTreeShapeNotifyEvent FExpandedCollapsed;
  TExpandingCollapsingEvent FExpandingCollapsing;
  TMovingShapeEvent FMovingShape;
  TMouseShapeEvent FMouseEnterShape;
  TMouseShapeEvent FMouseLeaveShape;
  TResizingShapeEvent FResizingShape;
  TTreeShapeNotifyEvent FSelectShape;
  TTreeConnectionNotifyEvent FSelectConnection;
  TTreeConnectionNotifyEvent FUnSelectConnection;
  TTreeShapeNotifyEvent FUnSelectShape;
  TKivPanelNotifyEvent FScroll;
  TKivPanelNotifyEvent FZoom;
};

}  // namespace kiv
