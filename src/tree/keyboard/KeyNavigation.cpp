// The selection's moves by key, in explorer order and to the nearest shape.
#include "tree/keyboard/KeyNavigation.h"

#include <cmath>

#include "kiv/platform/KivKeys.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "kiv/tree/node/TreeSelection.h"

namespace kiv {

namespace {

// Page Up and Page Down repeat the one-step move this many times.
constexpr int PageSteps = 20;

}  // namespace

// FCircular is read once, when the object is built; the keyboard builds a temporary for each key,
// so a changed navigation setting takes effect on the next key.
TTreeKeyNavigation::TTreeKeyNavigation(ITreeHost& Tree)
    : FTree(Tree), FCircular(Tree.Navigation() == tnCircularExplorer) {}

// A null shape is ignored, so callers can pass a missing neighbour, such as no first root or no
// candidate. The host's SelectWithPermission may still refuse the move, and then the selection
// stays where it was.
void TTreeKeyNavigation::Select(TTreeNodeShape* Shape) {
  if (Shape) FTree.SelectWithPermission(Shape);
}

// With no roots at all nothing gets selected, but false is still returned, so the caller stops
// either way.
bool TTreeKeyNavigation::EnsureSelection() {
  if (FTree.Selected().Count() > 0) return true;
  if (TTreeNodeShape* First = FTree.Roots().First()) First->SetSelected(true);
  return false;
}

// Shape must be non-null. Example: root R is expanded with children A and B, and B is expanded
// with children C and D; the result is D. A collapsed shape or a leaf is returned unchanged.
TTreeNodeShape* TTreeKeyNavigation::LastVisibleDescendant(TTreeNodeShape* Shape) {
  while (Shape->Expanded() && Shape->HasChilds()) Shape = Shape->Children().Last();
  return Shape;
}

// Home and End act even when nothing is selected. Up, Down, Prior and Next fall through to the
// stepping loop below, and other keys are ignored.
void TTreeKeyNavigation::Explorer(std::uint16_t Key) {
  const TNodeShapeList& Roots = FTree.Roots();
  switch (Key) {
    case vkHome:
      Select(Roots.First());
      return;
    case vkEnd:
      // End goes to the last shape the outline shows: the last root, followed down through its
      // expanded last children.
      if (Roots.Count() > 0) Select(LastVisibleDescendant(Roots.Last()));
      return;
    case vkUp:
    case vkDown:
    case vkPrior:
    case vkNext:
      break;
    case vkLeft:
    case vkRight: {
      if (!EnsureSelection()) return;
      TTreeNodeShape* First = FTree.Selected().First();
      // A shape without children can still be expanded when its cross is always shown (scAlways).
      const bool CanExpand = First->HasChilds() || First->ShowCross() == scAlways;
      // Left collapses an expanded shape and Right expands a collapsed one that can expand.
      // Otherwise Left steps back and Right steps forward, so on a leaf Right acts like Down.
      if (Key == vkLeft && First->Expanded()) {
        First->SetExpanded(false);
        First->SetSelected(true);
      } else if (Key == vkRight && CanExpand && !First->Expanded()) {
        First->SetExpanded(true);
        First->SetSelected(true);
      } else if (Key == vkLeft) {
        StepBack();
      } else {
        StepForward();
      }
      return;
    }
    default:
      return;
  }
  if (!EnsureSelection()) return;
  const bool Back = Key == vkUp || Key == vkPrior;
  // The page keys repeat the single step PageSteps (20) times. Each step starts from the current
  // selection, so a step that cannot move leaves every later step at the same shape.
  const int Steps = Key == vkPrior || Key == vkNext ? PageSteps : 1;
  for (int I = 0; I < Steps; ++I) Back ? StepBack() : StepForward();
}

// Every caller has already made sure something is selected. A child moves to its previous
// brother's last visible descendant, or else to its parent if that parent is visible. A root moves
// to the previous root's last visible descendant, and the first root wraps to the last only when
// circular.
void TTreeKeyNavigation::StepBack() {
  TTreeNodeShape* S = FTree.Selected().First();
  if (TTreeNodeShape* Parent = S->Parent()) {
    if (TTreeNodeShape* Brother = S->PreviousBrother())
      Select(LastVisibleDescendant(Brother));
    else if (Parent->Visible())
      Select(Parent);
    return;
  }
  const TNodeShapeList& Roots = FTree.Roots();
  const int Index = Roots.IndexOf(S);
  if (Index >= 1)
    Select(LastVisibleDescendant(Roots[Index - 1]));
  else if (FCircular && Roots.Count() > 0)
    Select(LastVisibleDescendant(Roots.Last()));
}

// An expanded shape with children goes to its first child. Otherwise the code climbs through the
// ancestors until one of them has a next brother, and selects that brother.
void TTreeKeyNavigation::StepForward() {
  TTreeNodeShape* S = FTree.Selected().First();
  if (S->Expanded() && S->HasChilds()) {
    Select(S->Children().First());
  } else {
    TTreeNodeShape* Node = S;
    // Example: S is the last child of B, and B is the second of root R's three children. S has no
    // next brother, but B's index 1 is less than 2, so B's next brother is selected.
    for (; Node->Parent(); Node = Node->Parent()) {
      const TNodeShapeList& Brothers = Node->Parent()->Children();
      if (Node->BrotherIndex() < Brothers.Count() - 1) {
        Select(Brothers[Node->BrotherIndex() + 1]);
        break;
      }
    }
    // Node ends at a root only when no ancestor had a next brother, because the break leaves Node
    // on a shape that has a parent.
    if (!Node->Parent()) SelectRootAfter(Node);
  }
  // A refused move tries the next root once more.
  if (FTree.Selected().First() == S) SelectRootAfter(S->Root());
}

// When Root is not among the roots (Index -1), or it is the last one, the first root is chosen
// only when wrapping and only when there are at least two roots.
void TTreeKeyNavigation::SelectRootAfter(TTreeNodeShape* Root) {
  const TNodeShapeList& Roots = FTree.Roots();
  const int Index = Roots.IndexOf(Root);
  if (Index >= 0 && Index < Roots.Count() - 1)
    Select(Roots[Index + 1]);
  else if (FCircular && Roots.Count() > 1)
    Select(Roots.First());
}

// Only the four arrow keys act here; the page, Home and End keys do nothing.
void TTreeKeyNavigation::Nearest(std::uint16_t Key) {
  if (Key != vkLeft && Key != vkRight && Key != vkUp && Key != vkDown) return;
  TTreeNodeShape* From = FTree.Selected().First();
  if (!From) return;
  const float CX = From->XCenter(), CY = From->YCenter();
  const bool Horizontal = Key == vkLeft || Key == vkRight;
  TTreeNodeShape* Candidate = nullptr;
  // BestAxis and BestDistance mean something only once Candidate is set.
  float BestAxis = 0, BestDistance = 0;
  const TTreeShapeList& Shapes = FTree.Shapes();
  for (int I = 0; I < Shapes.Count(); ++I) {
    TTreeNodeShape* Shape = Shapes[I];
    if (Shape == From || !Shape->Visible()) continue;
    const float X = Shape->XCenter(), Y = Shape->YCenter();
    // The comparison is strict, so a shape whose centre is level with the start on the key's axis
    // is never chosen.
    const bool InDirection = Key == vkLeft ? X < CX : Key == vkRight ? X > CX : Key == vkUp ? Y < CY : Y > CY;
    if (!InDirection) continue;
    const float Axis = Horizontal ? std::abs(CX - X) : std::abs(CY - Y);
    const float Distance = std::hypot(CX - X, CY - Y);
    // A later shape replaces the candidate only when it is strictly closer both along the axis and
    // in straight distance. Example: Right from (0,0), with A at (10,8) (axis 10, distance about
    // 12.8) and B at (5,20) (axis 5, distance about 20.6). Whichever comes first in the list
    // stays.
    if (Candidate && !(Axis < BestAxis && Distance < BestDistance)) continue;
    Candidate = Shape;
    BestAxis = Axis;
    BestDistance = Distance;
  }
  // When no shape lies in that direction, Candidate is null and Select does nothing.
  Select(Candidate);
}

}  // namespace kiv
