#pragma once
// The order in which a tree paints: for each shape of a root's sub-tree, the
// shape itself, its connections and its cross box when it is visible, then
// the children of an expanded shape. An explicit stack keeps deep diagrams
// off the call stack.
#include <vector>

#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/node/TreeLists.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

/// Walks a sub-tree in painting order with an explicit stack.
class TTreePaintWalk {
 public:
  // Visits Root's sub-tree. The visitor provides OnShape(Shape),
  // OnConnection(From, Connection) returning false to stop the walk, and
  // OnCrossBox(Shape). False when a connection stopped it.
  template <class V>
  bool Walk(ITreeHost& Tree, TTreeNodeShape* Root, V& Visitor) {
    FStack.clear();
    if (!Visit(Tree, Root, Visitor)) return false;
    while (!FStack.empty()) {
      TFrame& Top = FStack.back();
      if (Top.Next >= Top.Node->Count()) {
        FStack.pop_back();
        continue;
      }
      TTreeNodeShape* Child = Top.Node->Children()[Top.Next++];
      if (!Visit(Tree, Child, Visitor)) return false;
    }
    return true;
  }

 private:
  struct TFrame {
    TTreeNodeShape* Node;
    int Next;
  };

  template <class V>
  bool Visit(ITreeHost& Tree, TTreeNodeShape* Shape, V& Visitor) {
    if (Shape->Visible()) {
      Visitor.OnShape(Shape);
      const TNodeConnectionList* Links = Shape->ConnectionsIfAny();
      if (Links && Links->Count() > 0 && Tree.Connections().Visible() && Links->Visible())
        for (int I = 0; I < Links->Count(); ++I)
          if (!Visitor.OnConnection(Shape, Links->GetConnection(I))) return false;
      const TTreeNodeCrossBox& Cross = Tree.CrossBox();
      if (Cross.Visible() && Cross.Size() > 0 && Shape->HasCrossBox()) Visitor.OnCrossBox(Shape);
    }
    if (Shape->Expanded() && Shape->Count() > 0) FStack.push_back({Shape, 0});
    return true;
  }

  std::vector<TFrame> FStack;
};

}  // namespace kiv
