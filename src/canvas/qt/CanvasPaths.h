#pragma once
// Paths the Qt canvas fills and strokes: pies, donuts, arcs and polygons.
// Angles here are in degrees, counter-clockwise on screen from the positive x axis.
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <optional>

#include "kiv/platform/KivTypes.h"

namespace kiv {

inline QRectF ToQRectF(const TRectF& R) { return QRectF(R.Left, R.Top, R.Width(), R.Height()); }
inline QPointF ToQPointF(const TPointF& P) { return QPointF(P.X, P.Y); }
QPolygonF ToQPolygonF(const TPointArray& Points);

// The rectangle whose outline the four points trace, from its top-left corner
// clockwise on screen, if they trace one. A painter draws that rectangle with
// the pixels of the polygon through the points.
std::optional<QRectF> UprightRectangle(const TFourPoints& P);

// A pie slice (HolePercent 0) or donut slice inside R. The outer radii leave
// room for a stroke of Thickness, so that the outline stays inside R.
QPainterPath PiePath(const TRectF& R, double StartAngle, double EndAngle, double HolePercent,
                     double Thickness);

// Angle of (X, Y) seen from Centre, 0 ≤ angle < 360.
double PointAngle(const TPointF& Centre, double X, double Y);

// The sweep from one angle to another, (To − From) mod 360 taken in (0, 360]:
// an arc whose ends meet is the whole circle, and a range through 0° goes
// the short way from its start to its end rather than round the other side.
double ArcSweep(double From, double To);

// An open arc of the ellipse with Centre and radii, from StartAngle sweeping
// SweepAngle degrees clockwise on screen.
QPainterPath ClockwiseArc(const QPointF& Centre, double XRadius, double YRadius, double StartAngle,
                          double SweepAngle);

}  // namespace kiv
