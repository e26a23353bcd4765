#pragma once
// What the tree remembers between mouse events: the press under way (a shape
// moved or resized, a connection point dragged), connecting and polygon
// drawing, and the shapes the mouse is over.
#include <vector>

#include "kiv/platform/KivInput.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

/// What the tree remembers between mouse events.
struct TTreeMouseState {
  // Shape being moved or resized in designing mode, or marked for dragging.
  TTreeNodeShape* Dragged = nullptr;
  // Handle of Dragged being pulled, rcNone when it is moved.
  TTreeShapeHandle Resizing = rcNone;
  // Point of the selected connection being dragged, -1 when none.
  int ConnHandle = -1;
  // Diagram point of the press, or of the last applied move step.
  int OriginalX = 0;
  int OriginalY = 0;
  // The button of the press under way; a release that never comes is
  // made up with it.
  TMouseButton PressButton = mbLeft;
  // Where the press was, in control pixels.
  TPointF PressPoint;

  // ---- connecting mode ----
  bool Connecting = false;
  bool EscapedConnecting = false;
  TTreeNodeShape* Shape1 = nullptr;
  TTreeNodeShape* Shape2 = nullptr;
  // Ends of the rubber band, in diagram coordinates.
  TPointF FromConnect;
  TPointF ToConnect;

  // The polygon being drawn point by point.
  TPolygonShape* PolygonShape = nullptr;

  // Shapes marked as having the mouse inside, so that a move elsewhere can
  // tell them it left without asking every shape.
  std::vector<TTreeNodeShape*> Inside;

  // A drag of a shape or a connection point, a resize, runs.
  bool PressDragging() const { return Dragged || ConnHandle != -1; }
  // Every field that points at AShape lets go of it.
  void Forget(const TTreeNodeShape* AShape);
  void ForgetAll();
};

}  // namespace kiv
