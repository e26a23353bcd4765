// The tree's state of mouse and keyboard editing as far as the elements'
// lifetime concerns it: ending an edit, and forgetting a shape that goes.
#include "kiv/tree/Tree.h"
#include "kiv/tree/input/TreeMouseState.h"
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
  IMouse->ForgetAll();
}

void TCustomTree::ForgetShape(const TTreeNodeShape* AShape) {
  IMouse->Forget(AShape);
  if (IEditShape == AShape) {
    IEditShape = nullptr;
    IEditing = false;
  }
}

}  // namespace kiv
