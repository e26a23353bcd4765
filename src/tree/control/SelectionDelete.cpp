// Deleting the selected shapes, and which shape is selected afterwards.
#include "kiv/tree/Tree.h"
#include "kiv/tree/control/ShapeRemoval.h"
#include "kiv/tree/control/TreeSelection.h"
#include "kiv/tree/node/TreeNodeShape.h"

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
  if (ITree->OnDeletingShapes) {
    bool AllowDelete = true;
    ITree->OnDeletingShapes(this, AllowDelete);
    if (!AllowDelete || Count() == 0) return;
  }
  TTreeNodeShape* Next = SuccessorOf(First(), ITree->Roots());
  std::vector<TTreeNodeShape*> Shapes;
  Shapes.reserve(std::size_t(Count()));
  for (int I = 0; I < Count(); ++I) Shapes.push_back(GetShape(I));
  {
    TShapeRemoval Removal(*ITree, Shapes);
    if (Next && Removal.Going(Next)) Next = nullptr;
    Removal.Destroy();
  }
  if (Next) Next->SetSelected(true);
  if (ITree->OnDeletedShapes) ITree->OnDeletedShapes(ITree);
}

}  // namespace kiv
