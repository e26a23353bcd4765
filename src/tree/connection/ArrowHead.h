#pragma once
// The outline of a connection arrow head: a triangle whose tip is the
// connection point and whose base lies Size behind it.
#include <array>

#include "kiv/platform/KivTypes.h"

namespace kiv {

// Tip and base corners {corner 1, corner 2, tip} of a head of Size pixels
// (base half-width Size div 2) pointing toward +X for Angle 0, turned about
// the tip by Angle degrees (90 points down on screen, 180 left).
std::array<TPointF, 3> ArrowHeadPoints(const TPointF& Tip, int Size, int Angle);

// The square of side Size centred (Size div 2) on the point: the box of
// square, circle and diamond heads and of the visibility test.
TRectF ArrowBox(const TPointF& At, int Size);

}  // namespace kiv
