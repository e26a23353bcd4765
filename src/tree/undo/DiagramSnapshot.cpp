// Taking and putting back a whole diagram for undo.
#include "tree/undo/DiagramSnapshot.h"

#include <string>
#include <string_view>

#include "kiv/tree/Tree.h"
#include "kiv/tree/node/PolygonShape.h"
#include "tree/files/TreeElementsText.h"

namespace kiv {

// Of writes the tree's elements to their stored text form and compresses it; reading that form
// back leaves a polygon with a fixed size, so the polygons that size themselves are also noted, by
// their position in Shapes.
TDiagramSnapshot TDiagramSnapshot::Of(const TCustomTree& Tree) {
  const std::string Text = WriteTreeElementsToString(Tree);
  // fromRawData wraps Text without copying it, so Text must still be alive here, while qCompress
  // reads it.
  TDiagramSnapshot Snapshot{qCompress(QByteArray::fromRawData(Text.data(), qsizetype(Text.size()))), {}};
  for (int I = 0; I < Tree.Shapes().Count(); ++I)
    if (const auto* Polygon = dynamic_cast<const TPolygonShape*>(Tree.Shapes()[I]);
        Polygon && Polygon->AutoSize())
      Snapshot.AutoSizedPolygons.push_back(I);
  return Snapshot;
}

void TDiagramSnapshot::RestoreTo(TCustomTree& Tree) const {
  const QByteArray Text = qUncompress(Packed);
  ReplaceTreeElements(Tree, std::string_view(Text.constData(), std::size_t(Text.size())));
  // Positions at or past the restored shape count are skipped, so a shorter list of shapes cannot
  // be indexed out of range.
  for (const int I : AutoSizedPolygons)
    if (I < Tree.Shapes().Count()) Tree.Shapes()[I]->SetAutoSize(true);
}

}  // namespace kiv
