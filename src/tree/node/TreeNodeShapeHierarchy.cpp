// A node's place in the diagram's hierarchy: its parent, children and
// brothers, adding and clearing children, sorting them, bringing a node to
// the front or sending it to the back, its level and root, and the links
// from the nodes that connect to it.
#include <algorithm>
#include <utility>
#include <vector>

#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/node/NodeShapeExtras.h"
#include "tree/node/SubTreeWalk.h"

namespace kiv {

void TTreeNodeShape::SetParent(TTreeNodeShape* Value) {
  // Setting itself, the current parent or its own direct child as parent does nothing.
  if (Value == this || Value == FParent || (Value && Value->FParent == this)) return;
  const bool WasRoot = !FParent;
  // The host hears of the change before detaching: the old parent changed, or a root is leaving.
  if (Host()) {
    if (FParent)
      Host()->ShapeChanged(FParent);
    else if (Value)
      Host()->RootLeaving(this);
  }
  if (FParent) FParent->RemoveChild(this);
  FParent = Value;
  if (Value) {
    // The brother index is the position Add returned, so it matches the slot in the new parent's
    // list.
    FBrotherIndex = Value->Children().Add(this);
    // A node without a tree joins its new parent's tree.
    if (!Host()) BindTree(Value->Host());
    if (Host() && WasRoot) Host()->Roots().Remove(this);
    // A stored form gives the shape's own visibility (a hidden child of an
    // expanded parent stays hidden); otherwise it follows the parent.
    if (!IsLoading()) FVisible = Value->FExpanded;
  } else {
    // Without a parent the node becomes a root again, with brother index -1.
    if (Host()) Host()->Roots().Add(this);
    FBrotherIndex = -1;
    if (!IsLoading()) FVisible = true;
  }
  ElementChanged(this);
}

// Only writes the links and visibility: no host is told and no previous parent is detached.
void TTreeNodeShape::LinkAsNewShape(TTreeNodeShape* AParent) {
  FParent = AParent;
  if (AParent) {
    FBrotherIndex = AParent->Children().Add(this);
    FVisible = AParent->FExpanded;
  } else {
    FBrotherIndex = -1;
  }
}

void TTreeNodeShape::RemoveChild(TTreeNodeShape* Child) {
  if (!FChildren) return;
  TNodeShapeList& List = *FChildren;
  int Index = Child->FBrotherIndex;
  // A stale stored index falls back to a search; a child not in the list is ignored.
  if (Index < 0 || Index >= List.Count() || List[Index] != Child) Index = List.IndexOf(Child);
  if (Index < 0) return;
  // Later siblings shift down: removing index 1 of four makes the former 2 and 3 into 1 and 2.
  for (int I = Index + 1; I < List.Count(); ++I) --List[I]->FBrotherIndex;
  Child->FBrotherIndex = -1;
  List.Delete(Index);
  // Connections from this node to the removed child are deleted with it.
  if (FConnections) FConnections->DeleteAllTo(Child);
}

void TTreeNodeShape::SetBrotherIndex(int Value) {
  // Out-of-range indexes, a root node or an unchanged index do nothing; otherwise the two siblings
  // swap places and indexes.
  if (Value == FBrotherIndex || !FParent || Value < 0 || Value >= FParent->Count()) return;
  TNodeShapeList& Siblings = FParent->Children();
  TTreeNodeShape* Other = Siblings[Value];
  Siblings.Exchange(FBrotherIndex, Value);
  Other->FBrotherIndex = FBrotherIndex;
  FBrotherIndex = Value;
  if (Host()) Host()->ShapeChanged(FParent);
  Repaint();
}

void TTreeNodeShape::SwapBrotherIndexes(TTreeNodeShape& Other) {
  // Only the stored indexes swap; no list is touched.
  std::swap(FBrotherIndex, Other.FBrotherIndex);
}

TNodeShapeList& TTreeNodeShape::Children() {
  // The list is made on first use, bound to the node's host.
  if (!FChildren) FChildren = std::make_unique<TNodeShapeList>(Host());
  return *FChildren;
}

const TNodeShapeList& TTreeNodeShape::Children() const {
  // Const access to a childless node returns one shared empty list, without creating one.
  static const TNodeShapeList NoChildren;
  return FChildren ? *FChildren : NoChildren;
}

TTreeNodeShape* TTreeNodeShape::PreviousBrother() const {
  return FParent && FBrotherIndex > 0 ? FParent->Children()[FBrotherIndex - 1] : nullptr;
}

TTreeNodeShape* TTreeNodeShape::Root() {
  TTreeNodeShape* Node = this;
  while (Node->FParent) Node = Node->FParent;
  return Node;
}

int TTreeNodeShape::Level() const {
  int Result = 0;
  for (const TTreeNodeShape* Node = FParent; Node; Node = Node->FParent) ++Result;
  return Result;
}

// A single parent link lives in IParents0; the list is made on first need and takes that link
// over.
TNodeShapeList& TTreeNodeShape::Parents() {
  std::unique_ptr<TNodeShapeList>& List = Extras().Parents;
  if (!List) {
    List = std::make_unique<TNodeShapeList>(Host());
    if (IParents0) List->Add(std::exchange(IParents0, nullptr));
  }
  return *List;
}

const TNodeShapeList* TTreeNodeShape::ParentsIfAny() const {
  return FExtras ? FExtras->Parents.get() : nullptr;
}

// The first link is kept in IParents0; a second makes the list, which then holds both.
void TTreeNodeShape::AddParentLink(TTreeNodeShape* AParent) {
  if (ParentsIfAny() || IParents0)
    Parents().Add(AParent);
  else
    IParents0 = AParent;
}

void TTreeNodeShape::RemoveParentLink(TTreeNodeShape* AParent) {
  if (ParentsIfAny())
    Parents().Remove(AParent);
  else if (IParents0 == AParent)
    IParents0 = nullptr;
}

TTreeNodeShape* TTreeNodeShape::AddChild(const QString& AText) {
  // Host() must be set; the host creates the shape with this node as parent.
  TTreeNodeShape* Child = Host()->AddShape(FX0 + 19, 1, AText, this);
  Repaint();
  return Child;
}

TTreeNodeShape* TTreeNodeShape::AddChildObject(const QString& AText, void* AData) {
  TTreeNodeShape* Child = AddChild(AText);
  Child->SetData(AData);
  return Child;
}

// Only indexes between the old and new positions change: moving from 4 to 0 renumbers slots 0 to
// 4.
void TTreeNodeShape::MoveChildTo(TTreeNodeShape* Child, int Index) {
  const int From = Child->FBrotherIndex;
  TNodeShapeList& List = Children();
  List.Move(From, Index);
  for (int I = std::min(From, Index); I <= std::max(From, Index); ++I) List[I]->FBrotherIndex = I;
}

TTreeNodeShape* TTreeNodeShape::AddChildFirst(const QString& AText) { return Insert(0, AText); }

// The child is added at the end and then moved to Index.
TTreeNodeShape* TTreeNodeShape::Insert(int Index, const QString& AText) {
  TTreeNodeShape* Child = AddChild(AText);
  MoveChildTo(Child, Index);
  return Child;
}

// A root has no parent to add to and returns null.
TTreeNodeShape* TTreeNodeShape::AddBrother(const QString& AText) {
  return FParent ? FParent->AddChild(AText) : nullptr;
}

void TTreeNodeShape::Clear() {
  // Outside a host-wide clear, the host destroys each direct child's sub-tree; the children are
  // collected first.
  if (Host() && !Host()->Clearing()) {
    std::vector<TTreeNodeShape*> Children;
    for (int I = 0; I < Count(); ++I) Children.push_back(FChildren->GetShape(I));
    Host()->DestroySubTrees(Children, nullptr);
  } else {
    // Deepest first, so that no node destroys a sub-tree of its own.
    std::vector<TTreeNodeShape*> Descendants;
    ForEachDescendant(this, [&Descendants](TTreeNodeShape* Child, int) { Descendants.push_back(Child); });
    for (auto Node = Descendants.rbegin(); Node != Descendants.rend(); ++Node) delete *Node;
  }
  // Connections go after the children, in either path.
  if (FConnections) FConnections->DestroyAll();
}

void TTreeNodeShape::SortChildsText(bool AscendingOrder, bool IgnoreCase) {
  Children().Sort(AscendingOrder, IgnoreCase);
  if (Host()) Host()->ShapeChanged(this);
}

// The node moves to the end of its siblings (or the roots) and of the host's shape list, both
// shown on top.
void TTreeNodeShape::BringToFront() {
  if (Host()) {
    TNodeShapeList& Siblings = FParent ? FParent->Children() : Host()->Roots();
    Siblings.Move(Siblings.IndexOf(this), Siblings.Count() - 1);
    TTreeShapeList& All = Host()->Shapes();
    All.Move(All.IndexOf(this), All.Count() - 1);
    Host()->ShapeListed(this, false);
  }
  ElementChanged(this);
}

// Moves to position 0 of both lists, drawn beneath the others.
void TTreeNodeShape::SendToBack() {
  if (Host()) {
    TNodeShapeList& Siblings = FParent ? FParent->Children() : Host()->Roots();
    Siblings.Move(Siblings.IndexOf(this), 0);
    TTreeShapeList& All = Host()->Shapes();
    All.Move(All.IndexOf(this), 0);
    Host()->ShapeListed(this, true);
  }
  ElementChanged(this);
}

}  // namespace kiv
