#pragma once
// Point-in-shape tests of the node styles, in canvas coordinates.
#include "kiv/platform/KivTypes.h"
#include "kiv/tree/base/TreeTypes.h"

namespace kiv {

// Even-odd rule with a horizontal ray over the first Count points.
bool PointInPolygon(const TPointF& P, const TPointF* Points, int Count);

// Inside the normalised R, edges included.
bool PointInRect(const TPointF& P, const TRectF& R);

// Inside the ellipse inscribed in the normalised R, the ellipse itself
// included; an ellipse with a zero radius holds nothing.
bool PointInEllipse(const TPointF& P, const TRectF& R);

// P is an end of the segment A-B or lies within Tolerance of its nearest point.
bool PointNearSegment(const TPointF& P, const TPointF& A, const TPointF& B, float Tolerance);

// Whether P hits a node of Style drawn over Bounds: the three line styles
// within ShapeLineTolerance + 1 of their line, the diamond and triangles
// inside their outline, the circle inside its ellipse, every other style
// (tssCustom too) inside Bounds.
bool StyleContains(TTreeShapeStyle Style, const TRectF& Bounds, const TPointF& P);

}  // namespace kiv
