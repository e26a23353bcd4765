#pragma once
// A tree's shapes as a test compares them: "Text(parent text)" for every
// shape in Shapes order, "-" for a root's parent.
#include <QStringList>

#include "kiv/tree/Tree.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv::test {

inline QStringList ShapeOutline(const TCustomTree& Tree) {
  QStringList Lines;
  for (int I = 0; I < Tree.Shapes().Count(); ++I) {
    const TTreeNodeShape* Shape = Tree.GetShape(I);
    Lines << Shape->SimpleText() + "(" + (Shape->Parent() ? Shape->Parent()->SimpleText() : "-") + ")";
  }
  return Lines;
}

}  // namespace kiv::test
