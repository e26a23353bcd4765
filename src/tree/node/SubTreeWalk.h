#pragma once
// Depth-first walks over a node's descendants with an explicit stack, so that
// a diagram of any depth is walked without exhausting the call stack.
#include <utility>
#include <vector>

#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

// Visits the descendants of Node in children order, parents first.
// Enter(Child, Depth) says whether to go into the child's own children
// (Depth is 1 for Node's children); Leave(Child) runs once they are done.
// Children lists are read afresh at every step, as a loop over them would.
template <class TEnter, class TLeave>
void WalkDescendants(TTreeNodeShape* Node, TEnter Enter, TLeave Leave) {
  // A leaf (each shape of a closing window, deleted last made first) makes
  // no stack.
  if (Node->Count() == 0) return;
  std::vector<std::pair<TTreeNodeShape*, int>> Stack{{Node, 0}};
  while (!Stack.empty()) {
    auto& [Parent, Next] = Stack.back();
    if (Next >= Parent->Count()) {
      TTreeNodeShape* Done = Parent;
      Stack.pop_back();
      if (!Stack.empty()) Leave(Done);
      continue;
    }
    TTreeNodeShape* Child = Parent->Children()[Next++];
    if (Enter(Child, int(Stack.size())))
      Stack.emplace_back(Child, 0);
    else
      Leave(Child);
  }
}

// Visits the descendants of Node in children order, parents first.
template <class TVisit>
void ForEachDescendant(TTreeNodeShape* Node, TVisit Visit) {
  WalkDescendants(
      Node,
      [&Visit](TTreeNodeShape* Child, int Depth) {
        Visit(Child, Depth);
        return true;
      },
      [](TTreeNodeShape*) {});
}

// Sets Expanded on Node and on every node below it, parents first.
inline void ExpandSubTree(TTreeNodeShape* Node, bool Expand) {
  Node->SetExpanded(Expand);
  ForEachDescendant(Node, [Expand](TTreeNodeShape* Child, int) { Child->SetExpanded(Expand); });
}

}  // namespace kiv
