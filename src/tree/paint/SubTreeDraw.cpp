// A node's own paint of its sub-tree (TTreeNodeShape::DoDraw): the node, its
// connections, its cross box and its expanded children in painting order,
// without the tree's index. The tree itself paints through its index.
#include "kiv/panel/control/KivPanelExtended.h"
#include "kiv/tree/base/TreeHost.h"
#include "kiv/tree/connection/TreeConnection.h"
#include "kiv/tree/format/TreeCrossBox.h"
#include "kiv/tree/node/TreeNodeShape.h"
#include "tree/paint/DrawContextBuilder.h"
#include "tree/paint/TreePaintIndex.h"
#include "tree/paint/TreeWalk.h"

namespace kiv {

namespace {

// Draws a sub-tree as the walk meets its parts.
class TSubTreeDrawer {
 public:
  explicit TSubTreeDrawer(ITreeHost& Tree)
      : ITree(Tree), IContext(BuildDrawContext(Tree, Tree.PaintIndex().Detail())) {}
  void OnShape(TTreeNodeShape* Shape) {
    if (Shape->InsideTreeBounds()) Shape->Draw(IContext);
  }
  bool OnConnection(TTreeNodeShape* From, TTreeConnection* Connection) {
    const TTreeNodeShape* Target = Connection->ToShape();
    if (Target && (Target->Parent() != From || From->Expanded()) && !Connection->Draw()) return false;
    if (Connection->Host() != &ITree) Connection->SetTree(&ITree);
    ITree.IncludeInTotalBounds(Connection->GetBounds());
    return true;
  }
  void OnCrossBox(TTreeNodeShape* Shape) {
    ITree.CrossBox().Draw(Shape->CalcXYCross(Shape->Parent()), Shape->Expanded());
  }

 private:
  ITreeHost& ITree;
  const TTreeDrawContext IContext;
};

}  // namespace

bool TTreeNodeShape::DoDraw() {
  TSubTreeDrawer Drawer(*Host());
  TTreePaintWalk Walk;
  return Walk.Walk(*Host(), this, Drawer);
}

}  // namespace kiv
