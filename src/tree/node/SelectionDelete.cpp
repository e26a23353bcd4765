// Deleting the selected shapes, and which shape is selected afterwards.
#include "kiv/tree/base/TreeEventTypes.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"
#include "tree/base/TreeSignalsOf.h"

namespace kiv {

namespace {

// The neighbour of S that takes the selection once S is deleted: a brother
// (the next one first), else the parent of an only child; for a root, the
// nearest root that is not selected, looking back first.
TTreeNodeShape* SuccessorOf(TTreeNodeShape* S, const TNodeShapeList& Roots) {
  if (TTreeNodeShape* Parent = S->Parent()) {
    const TNodeShapeList& Brothers = Parent->Children();
    const int Index = S->BrotherIndex();
    if (Index < Brothers.Count() - 1) return Brothers[Index + 1];
    return Brothers.Count() == 1 ? Parent : Brothers[Index - 1];
  }
  const int Index = Roots.IndexOf(S);
  for (int I = Index - 1; I >= 0; --I)
    if (!Roots[I]->Selected()) return Roots[I];
  for (int I = Index + 1; I < Roots.Count(); ++I)
    if (!Roots[I]->Selected()) return Roots[I];
  return nullptr;
}

}  // namespace

void TSelectedShapeList::Delete() {
  if (Count() == 0) return;
  if (ITree->Events().OnDeletingShapes) {
    bool AllowDelete = true;
    ITree->Events().OnDeletingShapes(this, AllowDelete);
    if (!AllowDelete || Count() == 0) return;
  }
  TTreeNodeShape* Next = SuccessorOf(First(), ITree->Roots());
  std::vector<TTreeNodeShape*> Shapes;
  Shapes.reserve(std::size_t(Count()));
  for (int I = 0; I < Count(); ++I) Shapes.push_back(GetShape(I));
  // The neighbour goes too when it lies in a selected sub-tree.
  for (const TTreeNodeShape* Up = Next; Up && Next; Up = Up->Parent())
    if (Up->Selected()) Next = nullptr;
  ITree->DestroySubTrees(Shapes, nullptr);
  if (Next) Next->SetSelected(true);
  if (ITree->Events().OnDeletedShapes) ITree->Events().OnDeletedShapes(ITree->TreeControl());
  if (TTreeSignals* Signals = SignalsOf(*ITree)) emit Signals->shapesDeleted();
}

}  // namespace kiv
