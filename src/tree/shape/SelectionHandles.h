#pragma once
// Where the eight resize handles of a selected node sit, which one lies
// under a point, and the sizing cursor each one shows.
#include <array>

#include "kiv/platform/KivCursor.h"
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

/// One resize handle of a selected node and where it sits.
struct TShapeHandlePoint {
  TTreeShapeHandle Handle = rcNone;
  TPoint Position;
};

using TShapeHandlePoints = std::array<TShapeHandlePoint, 8>;

// The handles as drawn around Bounds (rounded to whole pixels): the right and
// bottom ones sit 2 pixels out when the node's border is visible, else 1.
// Order: left-top, left-bottom, right-top, right-bottom, left, right, top, bottom.
TShapeHandlePoints DrawnHandlePoints(const TRectF& Bounds, bool BorderVisible);

// The first handle, in hit order, whose square of half-side HandleSize around
// its point on Bounds holds (X, Y): the corners left-top, right-bottom,
// right-top, left-bottom, then the middles left, right, top, bottom (one pixel
// past the centre). rcNone when none does; Position is the handle's point
// rounded to whole pixels.
TShapeHandlePoint HandleAt(const TRectF& Bounds, float X, float Y, int HandleSize);

// The sizing cursor that a handle shows; the default cursor for rcNone and rcCustom.
TCursor HandleCursor(TTreeShapeHandle Handle);

}  // namespace kiv
