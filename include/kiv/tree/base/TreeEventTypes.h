#pragma once
// The callbacks of a tree, and TTreeEventSlots, the tree's events in one
// record: the tree publishes them, and its elements and parts fire them
// through the tree's host interface without knowing the tree itself.
#include <QString>
#include <functional>

#include "kiv/platform/KivInput.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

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
using TTreeErrorEvent = std::function<void(TCustomTree* Sender, const QString& Message)>;

/// The events of a tree, one slot each; called only when set, sender first.
struct TTreeEventSlots {
  TAddingConnectionEvent OnAddingConnection;
  TTreeNotifyEvent OnBeforeDraw;
  TTreeNotifyEvent OnAfterDraw;
  TTreeChangingEvent OnChanging;
  TTreeShapeNotifyEvent OnCheckedShape;
  TTreeClickEvent OnClickBackground;
  TClickConnectionEvent OnClickConnection;
  TClickShapeEvent OnClickShape;
  TClickConnectionEvent OnDblClickConnection;
  TClickShapeEvent OnDblClickShape;
  TDeletingShapesEvent OnDeletingShapes;
  TTreeNotifyEvent OnDeletedShapes;
  TDragDropShapeEvent OnDragDropShape;
  TExpandingCollapsingEvent OnExpandingCollapsing;
  TTreeShapeNotifyEvent OnExpandedCollapsed;
  TMovingShapeEvent OnMovingShape;
  TMouseShapeEvent OnMouseEnterShape;
  TMouseShapeEvent OnMouseLeaveShape;
  TNewConnectionEvent OnNewConnection;
  TNewShapeEvent OnNewShape;
  TResizingShapeEvent OnResizingShape;
  TTreeConnectionNotifyEvent OnSelectConnection;
  TTreeShapeNotifyEvent OnSelectShape;
  TShowHintShapeEvent OnShowHint;
  TSortCompareEvent OnSortCompare;
  TStartEditingEvent OnStartEditing;
  TTreeShapeNotifyEvent OnStopEditing;
  TTreeConnectionNotifyEvent OnUnSelectConnection;
  TTreeShapeNotifyEvent OnUnSelectShape;
  TTreeZoomedAreaEvent OnZoomedArea;
  TNewPolygonEvent OnNewPolygon;
  // An edit the user asked for could not be made (clipboard contents that
  // are not shapes, for one) and changed nothing; Message says why.
  TTreeErrorEvent OnError;
};

}  // namespace kiv
