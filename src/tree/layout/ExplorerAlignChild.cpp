// Positions and cross boxes of the explorer layout.
#include "kiv/tree/layout/ExplorerAlignChild.h"

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/platform/KivMath.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/format/TreePage.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

namespace {

// A node counts as pictured only when images are shown and its cached image width is positive.
bool HasPicture(const ITreeHost& Tree, const TTreeNodeShape& Node) {
  return Tree.ShowImages() && Node.CachedImageWidth() > 0;
}

// The inner and outer bevels each add BevelWidth unless their kind is bvNone.
int BevelRoom(TPanelBevel Bevel, int Width) { return Bevel == bvNone ? 0 : Width; }

// The nearest root before Index whose coordinate the layout sets.
TTreeNodeShape* EarlierAutoRoot(TNodeShapeList& Roots, int Index, bool Horizontal) {
  // Scanning backwards skips roots placed by hand, so an automatic root lines up with the last
  // automatic root before it; null when there is none.
  for (int I = Index - 1; I >= 0; --I) {
    TTreeNodeShape* Root = Roots[I];
    if (Horizontal ? Root->AutoPositionLeft() : Root->AutoPositionTop()) return Root;
  }
  return nullptr;
}

}  // namespace

// Example with no borders, no bevels and no picture, a cross box size of 9 and the default
// CrossMargin of 5: 2 + 9 + 5 = 16. Only one cross box is added, however many roots have one.
int TTreeExplorerAlignChild::FirstRootLeft(ITreeHost& Tree, TTreeNodeShape& ANode) {
  int Left = 2;
  if (Tree.Panel().Border().Visible()) Left += Tree.Panel().BorderWidth();
  if (Tree.Page().Border().Visible()) Left += Round(Tree.Page().Border().Width());
  Left += BevelRoom(Tree.Panel().BevelInner(), Tree.Panel().BevelWidth()) +
          BevelRoom(Tree.Panel().BevelOuter(), Tree.Panel().BevelWidth());
  if (HasPicture(Tree, ANode)) Left += ANode.CachedImageWidth() + ShapeImageMarginX;
  TNodeShapeList& Roots = Tree.Roots();
  for (int I = 0; I < Roots.Count(); ++I)
    if (Roots[I]->AutoPositionLeft() && Roots[I]->HasCrossBox()) {
      Left += Tree.CrossBox().Size() + FCrossMargin;
      break;
    }
  // This also changes the tree: a positive TotalBounds.Left is reset to 0, so the bounds reach the
  // origin.
  TRectF Total = Tree.TotalBounds();
  if (Total.Left > 0) {
    Total.Left = 0;
    Tree.SetTotalBounds(Total);
  }
  return Left;
}

int TTreeExplorerAlignChild::XPosition(TTreeNodeShape* ANode, int ABrotherIndex) {
  ITreeHost& Tree = *ANode->Host();
  // A child sits HorizMargin plus CrossMargin right of its parent's X0; with the defaults that is
  // 19 + 5 = 24.
  if (TTreeNodeShape* Parent = ANode->Parent()) {
    int X = Parent->X0() + FHorizMargin + FCrossMargin;
    // A pictured child of an unpictured parent keeps its picture clear of the lines.
    if (Tree.ShowImages() && Parent->CachedImageWidth() == 0 && ANode->CachedImageWidth() > 0)
      X += ANode->CachedImageWidth() + ShapeImageMarginX;
    return X;
  }
  if (TTreeNodeShape* Earlier = EarlierAutoRoot(Tree.Roots(), ABrotherIndex, true)) return Earlier->X0();
  return FirstRootLeft(Tree, *ANode);
}

int TTreeExplorerAlignChild::YPosition(TTreeNodeShape* ANode, int ABrotherIndex) {
  ITreeHost& Tree = *ANode->Host();
  if (TTreeNodeShape* Parent = ANode->Parent()) {
    // A first child goes just below its parent's adjusted bottom. Example: bottom 40.4 and
    // VertMargin 1 give 41.
    if (ABrotherIndex == 0) return Round(Parent->AdjustedRectangle().Bottom) + FVertMargin;
    const TTreeNodeShape* Previous = Parent->Children()[ABrotherIndex - 1];
    // An expanded previous sibling is cleared by its whole open subtree, not just by its own
    // rectangle.
    const float Bottom =
        Previous->Expanded() ? Previous->MaxHeightExpandedChilds() : Previous->AdjustedRectangle().Bottom;
    return Round(Bottom) + FVertMargin;
  }
  // A root goes below the earlier automatic root's expanded subtree; rounding happens after the
  // margin is added.
  if (TTreeNodeShape* Earlier = EarlierAutoRoot(Tree.Roots(), ABrotherIndex, false))
    return Round(Earlier->MaxHeightExpandedChilds() + FVertMargin);
  // Same as for Left: a positive TotalBounds.Top is reset to 0.
  TRectF Total = Tree.TotalBounds();
  if (Total.Top > 0) {
    Total.Top = 0;
    Tree.SetTotalBounds(Total);
  }
  return FTopPos;
}

// Each margin takes 16 bits: CrossMargin bits 0–15, HorizMargin 16–31, TopPos 32–47, VertMargin
// 48–63. ArrowToAngle is not part of it.
std::uint64_t TTreeExplorerAlignChild::LayoutDigest() const {
  return std::uint64_t(std::uint16_t(FCrossMargin)) | std::uint64_t(std::uint16_t(FHorizMargin)) << 16 |
         std::uint64_t(std::uint16_t(FTopPos)) << 32 | std::uint64_t(std::uint16_t(FVertMargin)) << 48;
}

TPointF TTreeExplorerAlignChild::CalcXYCross(TTreeNodeShape* ANode, TTreeNodeShape* AParent) {
  ITreeHost& Tree = *ANode->Host();
  const TRectF& Chart = Tree.Panel().ChartBounds();
  // Y is always the node's vertical middle, shifted by the chart's top.
  TPointF Result{0, (ANode->Y0() + ANode->Y1()) / 2.0f + Chart.Top};
  if (AParent) {
    // The line counts as automatic when the node is placed horizontally by the layout, or when the
    // parent's connection to it has style csAuto.
    const bool AutoLine = [&] {
      if (ANode->AutoPositionLeft()) return true;
      const TNodeConnectionList* Lines = AParent->ConnectionsIfAny();
      const TTreeConnection* Line = Lines ? Lines->ToShape(ANode) : nullptr;
      return Line && Line->Style() == csAuto;
    }();
    if (AutoLine) {
      // Example: a parent whose left edge is 10 and X0 is 30 gives X = 10 + (20 -
      // ShapeImageMarginX) / 2, plus the chart's left.
      const float L = AParent->AdjustedRectangle().Left;
      // The middle of the parent's picture (or cross) column, else just
      // right of its left edge.
      if (AParent->X0() > L)
        Result.X = L + Chart.Left + (AParent->X0() - L - ShapeImageMarginX) / 2;
      else
        Result.X = AParent->X0() + Chart.Left + 1 + 2 * ShapeImageMarginX;
      return Result;
    }
  } else if (ANode->AutoPositionLeft()) {
    // Automatically placed roots share the cross column of the first one.
    TNodeShapeList& Roots = Tree.Roots();
    // The loop stops at ANode itself, so the first automatic root falls through to the computation
    // below. The recursion with a null parent therefore ends at that first root.
    for (int I = 0; I < Roots.Count() && Roots[I] != ANode; ++I)
      if (Roots[I]->AutoPositionLeft()) {
        Result.X = CalcXYCross(Roots[I], nullptr).X;
        return Result;
      }
  }
  // Example: left edge 50, CrossMargin 5 and a visible box of size 9 give 50 - 5 - 4.5 = 40.5,
  // plus the chart's left. A hidden box counts as 0.
  const float HalfBox = Tree.CrossBox().Visible() ? Tree.CrossBox().Size() / 2.0f : 0;
  Result.X = ANode->AdjustedRectangle().Left - FCrossMargin - HalfBox + Chart.Left;
  return Result;
}

}  // namespace kiv
