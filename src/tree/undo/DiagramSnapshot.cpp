// Taking and putting back a whole diagram for undo.
#include "tree/undo/DiagramSnapshot.h"

#include "kiv/tree/Tree.h"
#include "kiv/tree/node/PolygonShape.h"
#include "tree/files/TreeElementsText.h"

namespace kiv {

TDiagramSnapshot TDiagramSnapshot::Of(const TCustomTree& Tree) {
  TDiagramSnapshot Snapshot{WriteTreeElementsToString(Tree), {}};
  for (int I = 0; I < Tree.Shapes().Count(); ++I)
    if (const auto* Polygon = dynamic_cast<const TPolygonShape*>(Tree.Shapes()[I]);
        Polygon && Polygon->AutoSize())
      Snapshot.AutoSizedPolygons.push_back(I);
  return Snapshot;
}

void TDiagramSnapshot::RestoreTo(TCustomTree& Tree) const {
  ReplaceTreeElements(Tree, Text);
  for (const int I : AutoSizedPolygons)
    if (I < Tree.Shapes().Count()) Tree.Shapes()[I]->SetAutoSize(true);
}

}  // namespace kiv
