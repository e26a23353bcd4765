// The tree as a component: copying its options, stored forms (the elements it
// carries, legacy entries, loading) and its events as a whole.
#include <unordered_map>
#include <vector>

#include "kiv/platform/KivExceptions.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeGrid.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "platform/KivLimits.h"

namespace kiv {

void TCustomTree::Assign(const TPersistent& Source) {
  // Options are copied only from another tree, while the extended panel's Assign always runs
  // afterwards. Some options go through setters and others are plain field copies, so only the
  // former run whatever their setters do.
  if (const auto* Other = dynamic_cast<const TCustomTree*>(&Source)) {
    FGrid->Assign(*Other->FGrid);
    FAllowDelete = Other->FAllowDelete;
    FCrossBox->Assign(*Other->FCrossBox);
    SetDesigning(Other->FDesigning);
    FDragDrop->Assign(*Other->FDragDrop);
    FHorzScroll->Assign(*Other->FHorzScroll);
    FHotTrack->Assign(*Other->FHotTrack);
    SetImages(Other->FImages);
    FNavigation = Other->FNavigation;
    FPage->Assign(*Other->FPage);
    FReadOnly = Other->FReadOnly;
    FSelected->Assign(*Other->FSelected);
    SetSingleSelection(Other->FSingleSelection);
    SetShowRootCross(Other->FShowRootCross);
    FSnapToGrid = Other->FSnapToGrid;
    FTextEditor->Assign(*Other->FTextEditor);
    FVertScroll->Assign(*Other->FVertScroll);
    FWheelNavigation = Other->FWheelNavigation;
  }
  TCustomKivPanelExtended::Assign(Source);
}

TAlphaColor TCustomTree::GridColor() const { return FGrid->Color(); }

void TCustomTree::SetGridColor(TAlphaColor Value) { FGrid->SetColor(Value); }

// Only the horizontal step is read back.
int TCustomTree::GridStep() const { return FGrid->HorizStep(); }

void TCustomTree::SetGridStep(int Value) { FGrid->SetStep(Value); }

void TCustomTree::DefineProperties(TFiler& Filer) {
  TCustomKivPanelExtended::DefineProperties(Filer);
  // Entries of older forms, read and never written.
  Filer.DefineProperty(
      "GridStep", [this](const TStoredValue& Value) { SetGridStep(int(Value.AsIntegerIn(1, MaxPartSize))); },
      {});
  // Its value is not read: the grid takes its standard colour.
  Filer.DefineProperty("GridColor", [this](const TStoredValue&) { SetGridColor(0xFF808080); }, {});
}

void TCustomTree::Loaded() {
  // The ring check runs after the panel and the scroll bars are loaded. Because it throws on a
  // ring, ZoomSetHome is then not reached.
  TCustomKivPanelExtended::Loaded();
  FHorzScroll->Sync();
  FVertScroll->Sync();
  CheckNoParentRing();
  ZoomSetHome();
}

// Example: parents A→B→C→none give the chain [A,B,C], all marked true, and a later walk from B
// stops at once. With X→Y→X, X and Y are marked false, and meeting X again on the same walk is a
// ring.
void TCustomTree::CheckNoParentRing() const {
  // Shapes read with the tree are owned by it and join its lists only once
  // they are loaded themselves: their parents are already set.
  // Each chain of parents is walked once: true marks shapes whose chain ends
  // at a root, false those on the chain being walked.
  std::unordered_map<const TTreeNodeShape*, bool> Done;
  std::vector<const TTreeNodeShape*> Chain;
  for (int I = 0; I < ComponentCount(); ++I) {
    Chain.clear();
    // Components that are not shapes give null and an empty chain; a walk follows Parent until it
    // reaches null.
    for (auto* Node = dynamic_cast<const TTreeNodeShape*>(Components(I)); Node; Node = Node->Parent()) {
      if (const auto Found = Done.find(Node); Found != Done.end()) {
        if (Found->second) break;
        // The ring is opened again, so that its shapes can be destroyed.
        const_cast<TTreeNodeShape*>(Chain.back())->SetParent(nullptr);
        throw EReadError("shape " + Node->Name() + " is its own ancestor");
      }
      Done.emplace(Node, false);
      Chain.push_back(Node);
    }
    // Marks are set to true only after a walk ends at a root or at a shape already known to end at
    // one, so a later false hit can only be the walk in progress.
    for (const TTreeNodeShape* Node : Chain) Done[Node] = true;
  }
}

void TCustomTree::GetChildren(const std::function<void(TComponent&)>& Proc) const {
  TCustomKivPanelExtended::GetChildren(Proc);
  for (int I = 0; I < FShapes->Count(); ++I) {
    TTreeNodeShape* Shape = FShapes->GetShape(I);
    // With FNoOwnerShapes set, shapes without an owner are skipped. Otherwise every shape is
    // handed on, and always before any connection.
    if (!FNoOwnerShapes || Shape->Owner()) Proc(*Shape);
  }
  for (int I = 0; I < FConnections->Count(); ++I) {
    TTreeConnection* Connection = FConnections->GetConnection(I);
    const TTreeNodeShape* From = Connection->FromShape();
    const TTreeNodeShape* To = Connection->ToShape();
    // Under the flag, a connection is handed on only when both its ends exist and have owners.
    if (!FNoOwnerShapes || (From && From->Owner() && To && To->Owner())) Proc(*Connection);
  }
}

TTreeNodeShape* TCustomTree::GetShape(int Index) const {
  if (Index < 0 || Index >= FShapes->Count())
    throw ERangeError("List index out of bounds (" + std::to_string(Index) + ")");
  return FShapes->GetShape(Index);
}

void TCustomTree::SetShape(int, TTreeNodeShape*) {
  // Always throws: shapes cannot be set by index.
  throw EKivError("Use the Tree property. Shapes property is read-only");
}

void TCustomTree::SaveEvents(TTreeEvents& SavedEvents) const {
  // The braces fill TTreeEvents by position, so this order must follow its field order. SetEvents
  // reads the same 26 handlers back by name.
  SavedEvents = {OnAfterDraw,
                 OnBeforeDraw,
                 OnMouseDown,
                 OnMouseUp,
                 OnMouseMove,
                 OnChanging,
                 OnCheckedShape,
                 OnClickBackground,
                 OnClickConnection,
                 OnClickShape,
                 OnDblClickConnection,
                 OnDblClickShape,
                 OnDeletingShapes,
                 OnDeletedShapes,
                 OnExpandedCollapsed,
                 OnExpandingCollapsing,
                 OnMovingShape,
                 OnMouseEnterShape,
                 OnMouseLeaveShape,
                 OnResizingShape,
                 OnSelectShape,
                 OnSelectConnection,
                 OnUnSelectConnection,
                 OnUnSelectShape,
                 OnScroll,
                 OnZoom};
}

void TCustomTree::SetEvents(const TTreeEvents& SavedEvents) {
  OnAfterDraw = SavedEvents.FAfterDraw;
  OnBeforeDraw = SavedEvents.FBeforeDraw;
  OnMouseDown = SavedEvents.FMouseDown;
  OnMouseUp = SavedEvents.FMouseUp;
  OnMouseMove = SavedEvents.FMouseMove;
  OnChanging = SavedEvents.FChanging;
  OnCheckedShape = SavedEvents.FCheckedShape;
  OnClickBackground = SavedEvents.FClickBackGround;
  OnClickConnection = SavedEvents.FClickConnection;
  OnClickShape = SavedEvents.FClickShape;
  OnDblClickConnection = SavedEvents.FDblClickConnection;
  OnDblClickShape = SavedEvents.FDblClickShape;
  OnDeletingShapes = SavedEvents.FDeletingShapes;
  OnDeletedShapes = SavedEvents.FDeletedShapes;
  OnExpandedCollapsed = SavedEvents.FExpandedCollapsed;
  OnExpandingCollapsing = SavedEvents.FExpandingCollapsing;
  OnMovingShape = SavedEvents.FMovingShape;
  OnMouseEnterShape = SavedEvents.FMouseEnterShape;
  OnMouseLeaveShape = SavedEvents.FMouseLeaveShape;
  OnResizingShape = SavedEvents.FResizingShape;
  OnSelectShape = SavedEvents.FSelectShape;
  OnSelectConnection = SavedEvents.FSelectConnection;
  OnUnSelectConnection = SavedEvents.FUnSelectConnection;
  OnUnSelectShape = SavedEvents.FUnSelectShape;
  OnScroll = SavedEvents.FScroll;
  OnZoom = SavedEvents.FZoom;
}

}  // namespace kiv
