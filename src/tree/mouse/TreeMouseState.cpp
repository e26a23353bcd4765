// Letting go of shapes that leave the tree.
#include "tree/mouse/TreeMouseState.h"

#include <algorithm>

#include "kiv/tree/node/PolygonShape.h"

namespace kiv {

// Only fields that hold AShape are cleared, but a connection under way loses both of its ends.
void TTreeMouseState::Forget(const TTreeNodeShape* AShape) {
  if (Dragged == AShape) {
    Dragged = nullptr;
    Resizing = rcNone;
    ConnHandle = -1;
  }
  if (Shape1 == AShape || Shape2 == AShape) {
    Shape1 = nullptr;
    Shape2 = nullptr;
    Connecting = false;
  }
  if (PolygonShape == AShape) PolygonShape = nullptr;
  std::erase(Inside, AShape);
}

// Clears the same fields as Forget, for all shapes at once; the press point, the origin and the
// rubber-band ends are kept.
void TTreeMouseState::ForgetAll() {
  Dragged = nullptr;
  Resizing = rcNone;
  ConnHandle = -1;
  Shape1 = nullptr;
  Shape2 = nullptr;
  Connecting = false;
  PolygonShape = nullptr;
  Inside.clear();
}

}  // namespace kiv
