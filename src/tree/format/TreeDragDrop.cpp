/*
 * Holds the tree's drag-and-drop options as persisted booleans. Automatic is written only when
 * true, RemoveNodes is always written, and every other flag is written only when false. Assign
 * copies these flags and also FAutoScroll, which is not among the properties listed here.
 */
#include "kiv/tree/format/TreeDragDrop.h"

#include "kiv/component/ClassBuilder.h"

namespace kiv {

const TClassInfo& TTreeDragDrop::StaticClassInfo() {
  using D = TTreeDragDrop;
  static const TClassInfo Info =
      TClassBuilder<D>("TTreeDragDrop", &TPersistent::StaticClassInfo())
          .Boolean("Automatic", &D::Automatic, &D::SetAutomatic, [](const D& X) { return X.Automatic(); })
          .Boolean("DragRoots", &D::DragRoots, &D::SetDragRoots, [](const D& X) { return !X.DragRoots(); })
          .Boolean("DragToRoot", &D::DragToRoot, &D::SetDragToRoot,
                   [](const D& X) { return !X.DragToRoot(); })
          .Boolean("FromOtherTree", &D::FromOtherTree, &D::SetFromOtherTree,
                   [](const D& X) { return !X.FromOtherTree(); })
          // Declared without a default: always written.
          .Boolean("RemoveNodes", &D::RemoveNodes, &D::SetRemoveNodes)
          .Boolean("ToOtherTree", &D::ToOtherTree, &D::SetToOtherTree,
                   [](const D& X) { return !X.ToOtherTree(); })
          .Build();
  return Info;
}

void TTreeDragDrop::Assign(const TPersistent& Source) {
  const auto* Other = dynamic_cast<const TTreeDragDrop*>(&Source);
  // A source of any other type is handed to TPersistent::Assign and nothing here is copied.
  if (!Other) return TPersistent::Assign(Source);
  FAutomatic = Other->FAutomatic;
  FDragToRoot = Other->FDragToRoot;
  FDragRoots = Other->FDragRoots;
  FFromOtherTree = Other->FFromOtherTree;
  FRemove = Other->FRemove;
  FToOtherTree = Other->FToOtherTree;
  FAutoScroll = Other->FAutoScroll;
}

}  // namespace kiv
