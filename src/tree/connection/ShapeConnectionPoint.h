#pragma once
// Where a connection meets a node outline: the point on a node of a given
// style, facing another rectangle.
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

// Own is the node's rectangle (already widened for its border), Other the
// rectangle of the other end. A node beside the other connects at the middle
// of a side, above or below at the middle of the top or bottom edge, and
// diagonally at a corner; lines, circles, diamonds and triangles at their tips.
TPointF ShapeConnectionPoint(TTreeShapeStyle Style, const TRectF& Own, const TRectF& Other);

}  // namespace kiv
