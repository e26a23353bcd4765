// The tree's state of mouse and keyboard editing as far as the elements'
// lifetime concerns it: forgetting a shape that goes, or every shape.
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

void TCustomTree::ForgetAllShapes() {
  CancelEditing();
  FDragged = nullptr;
  FResizing = rcNone;
  FConnHandle = -1;
  IShape1 = nullptr;
  IShape2 = nullptr;
  Connecting = false;
  IPolygonShape = nullptr;
}

void TCustomTree::ForgetShape(const TTreeNodeShape* AShape) {
  if (FDragged == AShape) {
    FDragged = nullptr;
    FResizing = rcNone;
    FConnHandle = -1;
  }
  if (IShape1 == AShape || IShape2 == AShape) {
    IShape1 = nullptr;
    IShape2 = nullptr;
    Connecting = false;
  }
  if (IEditShape == AShape) {
    IEditShape = nullptr;
    IEditing = false;
    RemoveEditor();
  }
  if (IPolygonShape == AShape) IPolygonShape = nullptr;
}

}  // namespace kiv
