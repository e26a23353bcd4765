#pragma once
// The outline of a rectangle whose four corners are each round, bevelled or square.
#include "kiv/platform/KivTypes.h"

namespace kiv {

class TKivCorners;

// Clockwise on screen from the top-right corner, not closed. The corner box is
// X by Y truncated to even numbers, at least 1 and at most the rectangle's size.
TPointArray RoundRectOutline(const TRectF& R, int X, int Y, const TKivCorners& ACorners);

// The outline with its first point repeated at the end, for stroking as a polyline.
TPointArray ClosedOutline(TPointArray Outline);

}  // namespace kiv
