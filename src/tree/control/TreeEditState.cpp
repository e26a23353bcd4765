// The tree's state of mouse and keyboard editing as far as the elements'
// lifetime concerns it: forgetting a shape that goes, or every shape.
#include "kiv/tree/Tree.h"
#include "kiv/tree/input/TreeMouseState.h"
#include "kiv/tree/node/PolygonShape.h"
#include "kiv/tree/node/TreeNodeShape.h"

namespace kiv {

void TCustomTree::ForgetAllShapes() {
  CancelEditing();
  IMouse->ForgetAll();
}

void TCustomTree::ForgetShape(const TTreeNodeShape* AShape) {
  IMouse->Forget(AShape);
  if (IEditShape == AShape) {
    IEditShape = nullptr;
    IEditing = false;
    RemoveEditor();
  }
}

}  // namespace kiv
