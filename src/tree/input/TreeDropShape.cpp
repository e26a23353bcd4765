// Drag and drop of shapes: whether a drag is accepted, and a dragged shape
// dropped onto the shape under the drop point (or the background) of this
// tree or of another one, which then takes the whole sub-tree.
#include <unordered_set>
#include <vector>

#include "kiv/platform/KivMath.h"
#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/SubTreeWalk.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

bool IsDescendant(const TTreeNodeShape* Shape, const TTreeNodeShape* Ancestor) {
  for (const TTreeNodeShape* Node = Shape->Parent(); Node; Node = Node->Parent())
    if (Node == Ancestor) return true;
  return false;
}

TTreeConnection* LinkFromParent(const TTreeNodeShape* Shape) {
  const TNodeConnectionList* Links = Shape->Parent() ? Shape->Parent()->ConnectionsIfAny() : nullptr;
  return Links ? Links->ToShape(Shape) : nullptr;
}

std::vector<TTreeNodeShape*> ShapesLinkedTo(TTreeNodeShape* Shape) {
  if (const TNodeShapeList* Sources = Shape->ParentsIfAny()) {
    std::vector<TTreeNodeShape*> Result;
    for (int I = 0; I < Sources->Count(); ++I) Result.push_back(Sources->GetShape(I));
    return Result;
  }
  if (TTreeNodeShape* Source = Shape->SingleParentLink()) return {Source};
  return {};
}

}  // namespace

void TCustomTree::DragOver(const TDragObject& Data, TPointF Point, TDragOperation& Operation) {
  TCustomKivPanelExtended::DragOver(Data, Point, Operation);
  if (OnDragOver && Operation == TDragOperation::Move) return;
  const auto* Source = dynamic_cast<const TCustomTree*>(Data.Source);
  if (Source && Source != this && (!Source->FDragDrop->ToOtherTree() || !FDragDrop->FromOtherTree())) return;
  Operation = TDragOperation::Move;
}

void TCustomTree::DragDrop(const TDragObject& Data, TPointF Point) {
  TCustomKivPanelExtended::DragDrop(Data, Point);
  auto* Source = dynamic_cast<TCustomTree*>(Data.Source);
  if (!Source) return;
  TTreeNodeShape* D = std::exchange(Source->IMouse->Dragged, nullptr);
  if (!D) return;
  DiagramPoint(Point.X, Point.Y);
  TTreeNodeShape* Target = ClickedShape(Round(Point.X), Round(Point.Y));
  if (Source != this) {
    if (!Source->FDragDrop->ToOtherTree() || !FDragDrop->FromOtherTree()) return;
    if (!Target && !FDragDrop->DragToRoot()) return;
    // The link from the old parent comes along to start at the target.
    TTreeConnection* Link = LinkFromParent(D);
    if (Link) Link->SetFromShape(nullptr);
    D->SetParent(nullptr);
    AdoptSubTree(*Source, D);
    if (Link && Target) {
      Link->SetTree(this);
      Link->SetFromShape(Target);
    } else {
      delete Link;
    }
  }
  DropShape(D, Target);
}

void TCustomTree::DragEnd() {
  TCustomKivPanelExtended::DragEnd();
  // A drop on no tree moves nothing.
  IMouse->Dragged = nullptr;
}

void TCustomTree::DropShape(TTreeNodeShape* D, TTreeNodeShape* T) {
  IMouse->Dragged = nullptr;
  if (T) {
    if (T == D || T == D->Parent() || IsDescendant(T, D)) return;
    if (!D->Parent()) {
      T->AddConnection(D);
    } else if (TTreeConnection* Link = LinkFromParent(D)) {
      Link->SetTree(this);
      Link->SetFromShape(T);
    }
    D->SetParent(T);
    D->SetVisible(T->Visible());
    if (T->Visible()) T->SetExpanded(true);
  } else {
    if (!FDragDrop->DragToRoot()) return;
    D->SetParent(nullptr);
    D->SetVisible(true);
  }
  D->Repaint();
  if (OnDragDropShape) OnDragDropShape(this, D, T);
}

void TCustomTree::AdoptSubTree(TCustomTree& Source, TTreeNodeShape* D) {
  std::vector<TTreeNodeShape*> Moving{D};
  ForEachDescendant(D, [&Moving](TTreeNodeShape* Child, int) { Moving.push_back(Child); });
  const std::unordered_set<const TTreeNodeShape*> Inside(Moving.begin(), Moving.end());
  // Connections that cross the sub-tree's edge could not point into another
  // tree: they go. The ones inside come along.
  std::vector<TTreeConnection*> Along;
  for (TTreeNodeShape* Shape : Moving) {
    for (TTreeNodeShape* From : ShapesLinkedTo(Shape))
      if (!Inside.contains(From)) From->Connections().DeleteAllTo(Shape);
    if (const TNodeConnectionList* Own = Shape->ConnectionsIfAny()) {
      std::vector<TTreeConnection*> Crossing;
      for (int I = 0; I < Own->Count(); ++I) {
        TTreeConnection* Connection = Own->GetConnection(I);
        (Inside.contains(Connection->ToShape()) ? Along : Crossing).push_back(Connection);
      }
      for (TTreeConnection* Connection : Crossing) delete Connection;
    }
  }
  for (TTreeNodeShape* Shape : Moving) {
    Source.ForgetShape(Shape);
    Shape->SetTree(this);
  }
  for (TTreeConnection* Connection : Along) Connection->SetTree(this);
  // Both trees lay out and index everything again.
  Source.PaintIndex().MarkAllChanged();
  IPaintIndex->MarkAllChanged();
  Source.Invalidate();
}

}  // namespace kiv
