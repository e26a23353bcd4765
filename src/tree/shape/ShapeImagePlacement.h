#pragma once
// Where a node's picture goes beside (or over) the node, and how far the
// node's adjusted rectangle grows to hold it.
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

/// Where a node's picture goes and how far the node grows to hold it.
struct TShapeImagePlacement {
  // The picture, in diagram coordinates.
  TRectF Image;
  // The node rectangle widened by the picture.
  TRectF Adjusted;
};

// Node is the node's rectangle (X0, Y0, X1, Y1), Adjusted the rectangle to
// widen, Width x Height the picture size.
TShapeImagePlacement PlaceShapeImage(TTreeImageAlignment Alignment, const TRect& Node, const TRectF& Adjusted,
                                     int Width, int Height);

}  // namespace kiv
