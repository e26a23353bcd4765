#pragma once
// The drawn route of a connection: its calculated points joined by straight
// legs, or by right-angled pairs of legs for the side styles; and the angles
// at which its arrows and text are drawn.
#include <vector>

#include "kiv/platform/KivTypes.h"
#include "kiv/tree/connection/ConnectionTypes.h"

namespace kiv {

/// A connection's route as drawn: its points, legs and the angles of its arrows and text.
struct TConnectionRoute {
  TPointArray Vertices;
  // Segment[k]: the point index the leg ending at vertex k starts from (unused for 0).
  std::vector<int> Segment;
};

// Legs of csLine and csAuto run from point to point; csSides goes vertically
// first, then horizontally when the X values differ; csInvertedSides the other
// way round. Curves are not routed here.
TConnectionRoute RouteOf(TTreeConnectionStyle Style, const TPointArray& Points);

// Index of the first segment of the route hit by (X, Y), else -1.
int RouteHit(const TConnectionRoute& Route, float X, float Y);

// A curve route as a polyline: the points are first padded by repeating the
// last one until they form whole cubic pieces (point 0, then three points per
// piece: two controls and an end), then each piece is sampled finely. The
// polyline passes through point 0 and every third point after it.
TPointArray CurvePolyline(TPointArray Points);

// Direction of the leg From -> To in degrees, rounded: atan2(dx, dy), so a leg
// going down gives 0 and one going right 90. For csSides the X difference (at
// the start) or the Y difference (at the end) counts as 0, for
// csInvertedSides the other way round: the legs there are axis-parallel.
int StartLegAngle(TTreeConnectionStyle Style, const TPointF& From, const TPointF& To);
int EndLegAngle(TTreeConnectionStyle Style, const TPointF& From, const TPointF& To);

// The angle of the connection text from the end angle (or the text's own
// Angle when not 0), turned so that the text never reads upside down.
int TextAngleFor(int EndAngle, int TextAngle);

}  // namespace kiv
