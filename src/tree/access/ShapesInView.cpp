// The shapes in a tree's view for screen readers: found through the paint
// index (never a walk over every shape), put in reading order and hung below
// their nearest ancestor in view.
#include "tree/access/ShapesInView.h"

#include <algorithm>
#include <tuple>

#include "kiv/platform/KivGeometry.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/paint/TreePaintIndex.h"

namespace kiv {

namespace {

bool ReadsBefore(const TTreeNodeShape* A, const TTreeNodeShape* B) {
  // The ListOrder tie-break gives a strict order even for equal corners. For example, (top 10,
  // left 20) reads before (top 10, left 50).
  const TRectF RA = A->Bounds(), RB = B->Bounds();
  return std::tuple(RA.Top, RA.Left, A->PaintState().ListOrder) <
         std::tuple(RB.Top, RB.Left, B->PaintState().ListOrder);
}

}  // namespace

void TShapesInView::Clear() {
  FShapes.clear();
  FIndexes.clear();
  FParents.clear();
  FPlaces.clear();
  FChildren.clear();
  FTops.clear();
}

void TShapesInView::Collect(TTreePaintIndex& Index, const TRectF& Area, std::size_t Limit) {
  Clear();
  std::vector<TTreeDrawItem> Items;
  Index.ItemsIn(Area, Items);
  // The index may return items that lie outside Area, so shape kind, visibility and overlap are
  // checked again.
  for (const TTreeDrawItem& Item : Items)
    if (Item.Kind == TTreeDrawKind::Shape && Item.Shape()->Visible() &&
        RectsOverlap(Item.Shape()->Bounds(), Area))
      FShapes.push_back(Item.Shape());
  if (FShapes.size() > Limit) {
    // nth_element only moves the first Limit shapes in reading order to the front, unsorted. For
    // example, it keeps 10000 of 12000; the sort that follows orders them.
    std::nth_element(FShapes.begin(), FShapes.begin() + std::ptrdiff_t(Limit), FShapes.end(), ReadsBefore);
    FShapes.resize(Limit);
  }
  std::sort(FShapes.begin(), FShapes.end(), ReadsBefore);
  for (std::size_t I = 0; I < FShapes.size(); ++I) FIndexes.emplace(FShapes[I], int(I));
  FParents.assign(FShapes.size(), Top);
  FPlaces.assign(FShapes.size(), 0);
  FChildren.assign(FShapes.size(), {});
  for (std::size_t I = 0; I < FShapes.size(); ++I) {
    int Parent = Top;
    // The climb goes on while IndexOf gives -1 (equal to Top), so it stops at the nearest ancestor
    // in view. All lists are sized beforehand, so a parent later in reading order is fine.
    for (const TTreeNodeShape* Up = FShapes[I]->Parent(); Up && Parent == Top; Up = Up->Parent())
      Parent = IndexOf(Up);
    std::vector<int>& Siblings = Parent == Top ? FTops : FChildren[std::size_t(Parent)];
    FParents[I] = Parent;
    // A place is a position in the sibling list, and siblings are appended with rising I, so they
    // stay in reading order.
    FPlaces[I] = int(Siblings.size());
    Siblings.push_back(int(I));
  }
}

int TShapesInView::IndexOf(const TTreeNodeShape* Shape) const {
  const auto Found = FIndexes.find(Shape);
  return Found == FIndexes.end() ? -1 : Found->second;
}

const std::vector<int>& TShapesInView::ChildrenOf(int Index) const {
  return Index == Top ? FTops : FChildren[std::size_t(Index)];
}

}  // namespace kiv
