// Detaching and destroying sub-trees with one pass over each list that stays.
#include "tree/connection/ShapeRemoval.h"

#include <algorithm>

#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/node/SubTreeWalk.h"

namespace kiv {

TShapeRemoval::TShapeRemoval(ITreeHost& Tree, std::span<TTreeNodeShape* const> Tops) : FTree(Tree) {
  Collect(Tops);
  for (TTreeNodeShape* Shape : FOrder) FTree.ForgetShape(Shape);
  DetachConnections();
  DetachShapes();
}

namespace {

// Up to this many elements leave a list one by one, each searched from the
// end (where a teardown in reverse creation order finds it at once), so that
// deleting one shape costs what it holds, not the size of the tree; more are
// compacted in one pass. As many going shapes are looked up by a search.
constexpr std::size_t FewElements = 16;

template <class TItems, class TPred>
void RemoveAll(TTreeList& List, const TItems& Items, TPred Going) {
  if (Items.size() <= FewElements)
    for (auto* Item : Items) List.RemoveFromEnd(Item);
  else
    List.RemoveIf(Going);
}

}  // namespace

bool TShapeRemoval::Going(const TTreeNodeShape* Shape) const {
  if (FGoing.empty()) return std::find(FOrder.begin(), FOrder.end(), Shape) != FOrder.end();
  return FGoing.contains(Shape);
}

bool TShapeRemoval::Take(TTreeNodeShape* Shape) {
  if (Going(Shape)) return false;
  FOrder.push_back(Shape);
  if (FOrder.size() > FewElements) {
    if (FGoing.empty())
      FGoing.insert(FOrder.begin(), FOrder.end());
    else
      FGoing.insert(Shape);
  }
  return true;
}

void TShapeRemoval::Collect(std::span<TTreeNodeShape* const> Tops) {
  for (TTreeNodeShape* Top : Tops) {
    if (!Take(Top)) continue;
    // A sub-tree already taken (a top below this one) is not walked again.
    WalkDescendants(
        Top, [this](TTreeNodeShape* Child, int) { return Take(Child); }, [](TTreeNodeShape*) {});
  }
  for (TTreeNodeShape* Top : Tops)
    if (!Top->Parent() || !Going(Top->Parent())) FTops.push_back(Top);
}

void TShapeRemoval::DetachConnections() {
  TTreeConnectionList& All = FTree.Connections();
  std::unordered_set<const TTreeConnection*> Leaving;
  const auto Take = [&](TTreeConnection* Link) {
    if (Leaving.insert(Link).second) FConnections.push_back(Link);
  };
  // A connection lives in its start shape's list; the ones that end at a
  // going shape start at that shape's parent links.
  for (TTreeNodeShape* Shape : FOrder) {
    if (const TNodeConnectionList* Links = Shape->ConnectionsIfAny())
      for (int I = 0; I < Links->Count(); ++I) Take((*Links)[I]);
    std::vector<TTreeNodeShape*> Sources;
    if (const TNodeShapeList* Parents = Shape->ParentsIfAny())
      for (int I = 0; I < Parents->Count(); ++I) Sources.push_back(Parents->GetShape(I));
    else if (TTreeNodeShape* Single = Shape->SingleParentLink())
      Sources.push_back(Single);
    for (TTreeNodeShape* Source : Sources)
      if (const TNodeConnectionList* Links = Source->ConnectionsIfAny())
        for (int I = 0; I < Links->Count(); ++I)
          if (TTreeConnection* Link = (*Links)[I]; Link->ToShape() == Shape) Take(Link);
  }
  if (FConnections.empty()) return;
  // A refusal cannot keep a connection whose end goes away.
  for (TTreeConnection* Link : FConnections) {
    bool Allow = true;
    if (All.OnDeleting) All.OnDeleting(Link, Allow);
  }
  if (Leaving.contains(All.Selected())) All.SetSelected(nullptr);
  RemoveAll(All, FConnections,
            [&](const void* Item) { return Leaving.contains(static_cast<const TTreeConnection*>(Item)); });
  // The survivors that lose connections or parent links, each compacted once.
  std::unordered_set<TTreeNodeShape*> Sources, Targets;
  for (TTreeConnection* Link : FConnections) {
    Link->MarkDetached();
    if (TTreeNodeShape* From = Link->FromShape(); From && !Going(From)) Sources.insert(From);
    if (TTreeNodeShape* To = Link->ToShape(); To && !Going(To)) Targets.insert(To);
  }
  for (TTreeNodeShape* Source : Sources) {
    Source->Connections().RemoveIf(
        [&](const void* Item) { return Leaving.contains(static_cast<const TTreeConnection*>(Item)); });
    FTree.ShapeChanged(Source);
  }
  for (TTreeNodeShape* Target : Targets) {
    if (Target->ParentsIfAny())
      Target->Parents().RemoveIf(
          [this](const void* Item) { return Going(static_cast<const TTreeNodeShape*>(Item)); });
    else if (Going(Target->SingleParentLink()))
      Target->RemoveParentLink(Target->SingleParentLink());
  }
}

void TShapeRemoval::DetachShapes() {
  const auto IsGoing = [this](const void* Item) { return Going(static_cast<const TTreeNodeShape*>(Item)); };
  std::unordered_set<TTreeNodeShape*> Parents;
  TShapes Roots;
  for (TTreeNodeShape* Top : FTops) {
    if (Top->Parent()) {
      Parents.insert(Top->Parent());
    } else {
      FTree.RootLeaving(Top);
      Roots.push_back(Top);
    }
  }
  for (TTreeNodeShape* Parent : Parents) {
    Parent->RemoveChildrenIf(IsGoing);
    FTree.ShapeChanged(Parent);
  }
  RemoveAll(FTree.Shapes(), FOrder, IsGoing);
  RemoveAll(FTree.Roots(), Roots, IsGoing);
  FTree.Selected().DropIf(IsGoing);
  for (TTreeNodeShape* Shape : FOrder) Shape->MarkDetached();
}

void TShapeRemoval::Destroy(const TTreeNodeShape* Self) {
  for (TTreeConnection* Link : FConnections) delete Link;
  FConnections.clear();
  for (auto Shape = FOrder.rbegin(); Shape != FOrder.rend(); ++Shape)
    if (*Shape != Self) delete *Shape;
  FOrder.clear();
}

}  // namespace kiv
