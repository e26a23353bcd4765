#pragma once
// Outline points of the node shape styles: the corners a style is filled,
// shadowed and hit-tested with.
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

// R with Left <= Right and Top <= Bottom.
TRectF NormalizedRect(const TRectF& R);

// The three corners of a triangle style over the normalised R, written to
// Points; 3, or 0 for a style that is not a triangle.
int TrianglePoints(TTreeShapeStyle Style, const TRectF& R, TShapePoints& Points);

// The 16 points of an octagon whose corners are cut at 45 degrees by
// RoundSize, each cut carrying two extra points one and two pixels along it.
int CornerPoints(const TRectF& R, int RoundSize, TShapePoints& Points);

// The outline of Style over R: 2 for a circle (its bounding corners, the
// second one past the edge), 4 for a diamond, 3 for a triangle, 16 for a
// round rectangle or a chamfer, 0 for every other style.
int StylePoints(TTreeShapeStyle Style, const TRectF& R, int RoundSize, TShapePoints& Points);

// Count points around the ellipse inscribed in R, clockwise on screen from
// the right end of its horizontal axis.
TPointArray EllipseOutline(const TRectF& R, int Count);

}  // namespace kiv
