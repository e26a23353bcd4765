#pragma once
// The device gradient of the Qt canvas: colour stops plus where they lie in the
// filled shape's bounding box (0..1 on each side), and its conversion to a
// QLinearGradient or QRadialGradient in object coordinates.
#include <QGradient>
#include <QPointF>

#include "kiv/canvas/attributes/KivGradient.h"

namespace kiv {

struct TDeviceGradient {
  QGradientStops Stops;
  // Linear style: the line from Start to Stop carries the stops.
  QPointF Start{0, 0};
  QPointF Stop{0, 1};
  // Radial style: a circle of radius 0.5 around (0.5, 0.5) moved by Position,
  // then turned by RotationAngle degrees (clockwise) about RotationCenter.
  bool Radial = false;
  QPointF RotationCenter{0.5, 0.5};
  double RotationAngle = 0;
  QPointF Position{0, 0};
};

// Stops and geometry for a fill in Direction. The bottom-to-top, right-to-left
// and diagonal directions mirror the stops; the centred ones are radial around
// (0.5 + RadialX %, 0.5 + RadialY %), turned by Angle.
TDeviceGradient DeviceGradient(const QGradientStops& Stops, TGradientDirection Direction, int RadialX = 0,
                               int RadialY = 0, int Angle = 0);
// The stops of AGradient's colour list in the same way.
TDeviceGradient DeviceGradient(const TCustomKivGradient& AGradient);
// A two-colour gradient from StartColor to EndColor.
QGradientStops TwoColorStops(TAlphaColor StartColor, TAlphaColor EndColor);

// The Qt gradient, in the coordinates of the bounding box of what it fills.
QGradient ToQGradient(const TDeviceGradient& Gradient);

}  // namespace kiv
