// Detaching and destroying sub-trees with one pass over each list that stays.
#include "kiv/tree/control/ShapeRemoval.h"

#include "kiv/tree/Tree.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/SubTreeWalk.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/paint/TreePaintIndex.h"

namespace kiv {

// Connections are detached before shapes, because deciding which connections leave relies on the
// going set that Collect builds. Each going shape is forgotten by the editing state first.
TShapeRemoval::TShapeRemoval(TCustomTree& Tree, const std::vector<TTreeNodeShape*>& Tops) : FTree(Tree) {
  Collect(Tops);
  for (TTreeNodeShape* Shape : FOrder) FTree.ForgetShape(Shape);
  DetachConnections();
  DetachShapes();
}

void TShapeRemoval::Collect(const std::vector<TTreeNodeShape*>& Tops) {
  for (TTreeNodeShape* Top : Tops) {
    // A repeated top, or one inside a sub-tree already walked, is skipped.
    if (!FGoing.insert(Top).second) continue;
    FOrder.push_back(Top);
    // A sub-tree already taken (a top below this one) is not walked again.
    WalkDescendants(
        Top,
        [this](TTreeNodeShape* Child, int) {
          if (!FGoing.insert(Child).second) return false;
          FOrder.push_back(Child);
          return true;
        },
        [](TTreeNodeShape*) {});
  }
  // FTops keeps only the roots and the tops whose parent stays.
  for (TTreeNodeShape* Top : Tops)
    if (!Top->FParent || !FGoing.contains(Top->FParent)) FTops.push_back(Top);
}

void TShapeRemoval::DetachConnections() {
  TTreeConnectionList& All = FTree.Connections();
  std::unordered_set<const TTreeConnection*> Leaving;
  // Takes every connection in the tree's list with either end going.
  for (int I = 0; I < All.Count(); ++I) {
    TTreeConnection* Link = All[I];
    if (!Going(Link->FFromShape) && !Going(Link->FToShape)) continue;
    FConnections.push_back(Link);
    Leaving.insert(Link);
  }
  // Also takes connections held in going shapes' lists that the first scan did not find.
  for (TTreeNodeShape* Shape : FOrder)
    if (Shape->FConnections)
      for (int I = 0; I < Shape->FConnections->Count(); ++I)
        if (TTreeConnection* Link = (*Shape->FConnections)[I]; Leaving.insert(Link).second)
          FConnections.push_back(Link);
  if (FConnections.empty()) return;
  // A refusal cannot keep a connection whose end goes away.
  for (TTreeConnection* Link : FConnections) {
    bool Allow = true;
    if (All.OnDeleting) All.OnDeleting(Link, Allow);
  }
  if (Leaving.contains(All.Selected())) All.SetSelected(nullptr);
  All.RemoveIf([&](const void* Item) { return Leaving.contains(static_cast<const TTreeConnection*>(Item)); });
  // The survivors that lose connections or parent links, each compacted once.
  std::unordered_set<TTreeNodeShape*> Sources, Targets;
  for (TTreeConnection* Link : FConnections) {
    // With IDetached set, Unlink in the connection's destructor leaves alone the lists compacted
    // here.
    Link->IDetached = true;
    if (Link->FFromShape && !Going(Link->FFromShape)) Sources.insert(Link->FFromShape);
    if (Link->FToShape && !Going(Link->FToShape)) Targets.insert(Link->FToShape);
  }
  for (TTreeNodeShape* Source : Sources) {
    Source->FConnections->RemoveIf(
        [&](const void* Item) { return Leaving.contains(static_cast<const TTreeConnection*>(Item)); });
    FTree.ShapeChanged(Source);
  }
  // Targets that stay lose their parent links to going shapes. A multi-parent list is compacted; a
  // single link slot is cleared.
  for (TTreeNodeShape* Target : Targets) {
    if (Target->FParents)
      Target->FParents->RemoveIf(
          [this](const void* Item) { return Going(static_cast<const TTreeNodeShape*>(Item)); });
    else if (Going(Target->IParents0))
      Target->IParents0 = nullptr;
  }
}

void TShapeRemoval::DetachShapes() {
  const auto IsGoing = [this](const void* Item) { return Going(static_cast<const TTreeNodeShape*>(Item)); };
  std::unordered_set<TTreeNodeShape*> Parents;
  for (TTreeNodeShape* Top : FTops) {
    if (Top->FParent)
      Parents.insert(Top->FParent);
    else
      FTree.PaintIndex().ForgetRoot(Top);
  }
  for (TTreeNodeShape* Parent : Parents) {
    Parent->FChildren.RemoveIf(IsGoing);
    // Children are renumbered after compaction, because SuccessorOf reads BrotherIndex.
    for (int I = 0; I < Parent->FChildren.Count(); ++I) Parent->FChildren[I]->FBrotherIndex = I;
    FTree.ShapeChanged(Parent);
  }
  FTree.Shapes().RemoveIf(IsGoing);
  FTree.Roots().RemoveIf(IsGoing);
  FTree.Selected().DropIf(IsGoing);
  // Each shape is flagged, as each connection was, before Destroy deletes it.
  for (TTreeNodeShape* Shape : FOrder) Shape->IDetached = true;
}

void TShapeRemoval::Destroy(const TTreeNodeShape* Self) {
  for (TTreeConnection* Link : FConnections) delete Link;
  FConnections.clear();
  // Runs in reverse of FOrder, so descendants are deleted before their parents. Self is skipped
  // because its destructor is already running.
  for (auto Shape = FOrder.rbegin(); Shape != FOrder.rend(); ++Shape)
    if (*Shape != Self) delete *Shape;
  FOrder.clear();
}

}  // namespace kiv
