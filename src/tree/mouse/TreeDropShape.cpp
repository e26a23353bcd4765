// Drag and drop of shapes: whether a drag is accepted, and a dragged shape
// dropped onto the shape under the drop point (or the background) of this
// tree or of another one, which then takes the whole sub-tree.
#include <unordered_set>
#include <utility>
#include <vector>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeDragDrop.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/base/TreeSignalsOf.h"
#include "tree/mouse/TreeMouseEditor.h"
#include "tree/node/SubTreeWalk.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/undo/TreeUndo.h"
#include "tree/undo/UndoTexts.h"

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

void TTreeMouseEditor::DragOver(const TTreeMouseEditor* Source, TDragOperation& Operation) const {
  if (FHost.Panel().OnDragOver && Operation == TDragOperation::Move) return;
  if (Source && Source != this && (!Source->FDragDrop.ToOtherTree() || !FDragDrop.FromOtherTree())) return;
  Operation = TDragOperation::Move;
}

void TTreeMouseEditor::DragDrop(TTreeMouseEditor& Source, TPointF Point) {
  // std::exchange takes the shape out of the source editor at once, so the source no longer holds
  // a dragged shape even when a check below returns early.
  TTreeNodeShape* D = std::exchange(Source.FState.Dragged, nullptr);
  if (!D) return;
  // The result is not used; the call sets the canvas projection the same way DiagramPoint does
  // before the shape under the point is looked up.
  DiagramPoint(Point.X, Point.Y);
  TTreeNodeShape* Target = FPaintIndex.ShapeAt(Round(Point.X), Round(Point.Y));
  // Undo is recorded before anything changes. For a drop from another tree, the source records its
  // own step as well.
  FUndo.WillChangeDiagram(UndoText::Drop);
  if (&Source != this) {
    Source.FUndo.WillChangeDiagram(UndoText::Drop);
    // These are the same two permissions that DragOver asks for: the source must allow giving
    // shapes away and this tree must allow taking them.
    if (!Source.FDragDrop.ToOtherTree() || !FDragDrop.FromOtherTree()) return;
    // A drop on the background of another tree is taken only when shapes may become roots here.
    if (!Target && !FDragDrop.DragToRoot()) return;
    // The link from the old parent comes along to start at the target.
    TTreeConnection* Link = LinkFromParent(D);
    if (Link) Link->SetFromShape(nullptr);
    D->SetParent(nullptr);
    AdoptSubTree(Source, D);
    // With no target, D becomes a root here, so the link has no shape to start from and is
    // deleted.
    if (Link && Target) {
      Link->SetTree(&FHost);
      Link->SetFromShape(Target);
    } else {
      delete Link;
    }
  }
  // From here on, a drop from another tree goes the same way as a drop within this tree.
  DropShape(D, Target);
}

void TTreeMouseEditor::DropShape(TTreeNodeShape* D, TTreeNodeShape* T) {
  FState.Dragged = nullptr;
  if (T) {
    // The drop is refused onto D itself, onto its current parent (nothing would change), or onto
    // one of its descendants (the tree would loop). A refused drop gets no repaint and no events.
    if (T == D || T == D->Parent() || IsDescendant(T, D)) return;
    // A root gets a new connection from T. A child keeps its existing link, now starting at T and
    // owned by this tree. A child without a link gets none.
    if (!D->Parent()) {
      T->AddConnection(D);
    } else if (TTreeConnection* Link = LinkFromParent(D)) {
      Link->SetTree(&FHost);
      Link->SetFromShape(T);
    }
    D->SetParent(T);
    // D takes T's visibility, and a visible T is expanded so that D shows.
    D->SetVisible(T->Visible());
    if (T->Visible()) T->SetExpanded(true);
  } else {
    // Dropping on the background makes D a root, but only when DragToRoot allows it.
    if (!FDragDrop.DragToRoot()) return;
    D->SetParent(nullptr);
    D->SetVisible(true);
  }
  D->Repaint();
  // The event is raised first and then the signal. T is null for a drop that made D a root.
  if (const TDragDropShapeEvent& OnDragDropShape = FHost.Events().OnDragDropShape)
    OnDragDropShape(FHost.TreeControl(), D, T);
  if (TTreeSignals* Signals = SignalsOf(FHost)) emit Signals->shapeDropped(D, T);
}

void TTreeMouseEditor::AdoptSubTree(TTreeMouseEditor& Source, TTreeNodeShape* D) {
  ITreeHost& SourceTree = Source.FHost;
  // Moving holds D first and then every descendant. Inside is the same set, used for quick
  // membership tests.
  std::vector<TTreeNodeShape*> Moving{D};
  ForEachDescendant(D, [&Moving](TTreeNodeShape* Child, int) { Moving.push_back(Child); });
  const std::unordered_set<const TTreeNodeShape*> Inside(Moving.begin(), Moving.end());
  // Connections that cross the sub-tree's edge could not point into another
  // tree: they go. The ones inside come along.
  std::vector<TTreeConnection*> Along;
  // For each moving shape, links that come from outside shapes are deleted at their source. Its
  // own connections that end outside are deleted, and those that end inside go to Along. For
  // example, D→C with C inside is kept, while C→X with X staying behind is deleted.
  for (TTreeNodeShape* Shape : Moving) {
    for (TTreeNodeShape* From : ShapesLinkedTo(Shape))
      if (!Inside.contains(From)) From->Connections().DeleteAllTo(Shape);
    if (const TNodeConnectionList* Own = Shape->ConnectionsIfAny()) {
      std::vector<TTreeConnection*> Crossing;
      for (int I = 0; I < Own->Count(); ++I) {
        TTreeConnection* Connection = Own->GetConnection(I);
        (Inside.contains(Connection->ToShape()) ? Along : Crossing).push_back(Connection);
      }
      // Deletion waits until the indexed walk over Own has finished.
      for (TTreeConnection* Connection : Crossing) delete Connection;
    }
  }
  for (TTreeNodeShape* Shape : Moving) {
    // Each shape is forgotten by the source tree before it is given to this one.
    SourceTree.ForgetShape(Shape);
    Shape->SetTree(&FHost);
  }
  for (TTreeConnection* Connection : Along) Connection->SetTree(&FHost);
  // Both trees lay out and index everything again.
  SourceTree.PaintIndex().MarkAllChanged();
  FPaintIndex.MarkAllChanged();
  SourceTree.Panel().Invalidate();
}

}  // namespace kiv
