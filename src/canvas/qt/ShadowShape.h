#pragma once
// The outline of a soft shadow and the stops that soften its edge.
#include <QGradient>
#include <QPainterPath>

#include "kiv/platform/KivTypes.h"

namespace kiv {

// The closed polygon through Points when there are any; else a rectangle with
// corners of radius RoundSize (radius 4 for a shape that is not an ellipse);
// else a pie or donut slice when the hole is not 0 or the angles do not span
// exactly 360 degrees; else the ellipse in Rect.
QPainterPath ShadowShapePath(const TRectF& Rect, double StartAngle, double EndAngle, int DonutPercent,
                             const TPointArray& Points, int RoundSize, bool IsEllipse);

// Transparent at the very edge, then the shadow colour.
QGradientStops ShadowStops(TAlphaColor Color);

}  // namespace kiv
