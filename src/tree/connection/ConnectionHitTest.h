#pragma once
// Hit tests of connection routes in canvas coordinates: straight legs with a
// small tolerance, and cubic Bezier curves tested chord by chord.
#include "kiv/platform/KivTypes.h"

namespace kiv {

// A vertical or horizontal leg is hit within ShapeLineTolerance across it and
// between its ends (inclusive); any other leg when the point is one of its ends
// or lies within ShapeLineTolerance + 1 of it.
bool SegmentHit(const TPointF& A, const TPointF& B, float X, float Y);

// The point at T (0..1) of the cubic Bezier P0, P1, P2, P3.
TPointF BezierPoint(const TPointF& P0, const TPointF& P1, const TPointF& P2, const TPointF& P3, float T);

// Samples the Bezier at t = 0.1 .. 1.0 (rounded) and tests each chord from the
// previous sample (P0 for the first); the sample number plus 1 (2 .. 11) of the
// first chord hit, else -1.
int BezierHit(const TPointF& P0, const TPointF& P1, const TPointF& P2, const TPointF& P3, float X, float Y);

// A curve route: cubic pieces of four points, each starting where the last
// ended; three remaining points make a piece with the last one doubled, two a
// straight piece. The result of the first piece hit, else -1.
int CurveHit(const TPointArray& Points, float X, float Y);

}  // namespace kiv
