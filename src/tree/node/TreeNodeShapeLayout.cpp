// The layout side of a node shape: placing itself and its expanded subtree
// through the tree's child layout manager, in one depth-first pass, with its
// picture beside it; where its cross box goes; how far its expanded
// descendants reach.
#include <vector>

#include "kiv/tree/base/ChildManager.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/shape/ShapeImagePlacement.h"

namespace kiv {

void TTreeNodeShape::ReCalcPositions(int ABrotherIndex) {
  ITreeHost* ATree = Host();
  if (!ATree || !ATree->ChildManager()) return;
  PlaceByLayout(ABrotherIndex);
  // Depth first with an explicit stack: a child's place follows its parent's
  // and the whole sub-tree of the sibling before it.
  struct TFrame {
    TTreeNodeShape* Node;
    int Next;
  };
  std::vector<TFrame> Stack;
  if (FExpanded && Count() > 0) Stack.push_back({this, 0});
  while (!Stack.empty()) {
    TFrame& Top = Stack.back();
    if (Top.Next >= Top.Node->Count()) {
      Stack.pop_back();
      continue;
    }
    const int Index = Top.Next++;
    TTreeNodeShape* Child = Top.Node->Children()[Index];
    Child->PlaceByLayout(Index);
    if (Child->FExpanded && Child->Count() > 0) Stack.push_back({Child, 0});
  }
}

void TTreeNodeShape::PlaceByLayout(int ABrotherIndex) {
  ITreeHost* ATree = Host();
  TChildManager* Manager = ATree->ChildManager();
  EnsureSize();
  // Fields are written directly: the layout must not switch the automatic
  // placement off, as a user's move does.
  if (AutoPositionLeft()) {
    const int X = Manager->XPosition(this, ABrotherIndex);
    FX1 += X - FX0;
    FX0 = X;
  }
  if (AutoPositionTop()) {
    const int Y = Manager->YPosition(this, ABrotherIndex);
    FY1 += Y - FY0;
    FY0 = Y;
  }
  FAdjustedRect = {float(FX0), float(FY0), float(FX1), float(FY1)};
  if (ATree->ShowImages() && IImageWidth > 0) PlaceImage();
  TTreeNodeCrossBox& Cross = ATree->CrossBox();
  if (Cross.Visible() && Cross.Size() > 0 && HasCrossBox() && 2 * Cross.Size() > FAdjustedRect.Height()) {
    const int HalfBox = Cross.Size() / 2;  // whole pixels
    FAdjustedRect.Top -= float(HalfBox);
    FAdjustedRect.Bottom += float(HalfBox);
  }
  ATree->IncludeInTotalBounds(FAdjustedRect);
}

void TTreeNodeShape::PlaceImage() {
  const TShapeImagePlacement Placement =
      PlaceShapeImage(FImageAlignment, TRect{FX0, FY0, X1(), Y1()}, FAdjustedRect, IImageWidth, IImageHeight);
  FImageRect = Placement.Image;
  FAdjustedRect = Placement.Adjusted;
}

TPointF TTreeNodeShape::CalcXYCross(TTreeNodeShape* AParent) {
  ITreeHost* ATree = Host();
  TChildManager* Manager = ATree ? ATree->ChildManager() : nullptr;
  return Manager ? Manager->CalcXYCross(this, AParent) : TPointF{};
}

float TTreeNodeShape::MinHeightExpandedChilds() const {
  const TTreeNodeShape* Node = this;
  while (Node->FExpanded && Node->Count() > 0) Node = Node->Children().Last();
  return Node->FAdjustedRect.Top;
}

float TTreeNodeShape::MaxHeightExpandedChilds() const {
  const TTreeNodeShape* Node = this;
  while (Node->FExpanded && Node->Count() > 0) Node = Node->Children().Last();
  return Node->FAdjustedRect.Bottom;
}

}  // namespace kiv
