// The tree's state of mouse and keyboard editing as far as the elements'
// lifetime concerns it: ending an edit, and forgetting a shape that goes.
#include "kiv/tree/Tree.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

void TCustomTree::StopEditing() {
  if (!IEditing) return;
  TTreeNodeShape* Shape = std::exchange(IEditShape, nullptr);
  IEditing = false;
  if (Shape && OnStopEditing) OnStopEditing(Shape);
}

void TCustomTree::ForgetAllShapes() {
  StopEditing();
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
  }
  if (IPolygonShape == AShape) IPolygonShape = nullptr;
}

}  // namespace kiv
