/*
 * Builds a device gradient from a gradient's colour list, or from its two end colours, plus a
 * direction, and turns it into a Qt gradient. The TCustomKivGradient overload gathers the stops
 * and hands them to the stop-based overload. That overload mirrors the stops for reversed
 * directions, places the colour line in the unit box through SetLine and, for centred directions,
 * records a turning centre and angle. ToQGradient then builds a linear or radial QGradient in
 * object mode from the result.
 */
#include "canvas/qt/QtGradient.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include "kiv/platform/KivColor.h"

namespace kiv {

namespace {

bool IsMirrored(TGradientDirection Direction) {
  return Direction == gdBottomTop || Direction == gdRightLeft || Direction == gdDiagonalUp ||
         Direction == gdDiagonalDown;
}

bool IsRadial(TGradientDirection Direction) { return Direction == gdFromCenter || Direction == gdRadial; }

void SetLine(TDeviceGradient& G, TGradientDirection Direction) {
  switch (Direction) {
    // Each mirrored direction shares the line of its forward counterpart; the reversed stops make
    // the colours run the other way.
    case gdTopBottom:
    case gdBottomTop:
      G.Start = {0.5, 0};
      G.Stop = {0.5, 1};
      break;
    case gdLeftRight:
    case gdRightLeft:
      G.Start = {0, 0.5};
      G.Stop = {1, 0.5};
      break;
    case gdFromTopLeft:
    case gdDiagonalDown:
      G.Start = {0, 0};
      G.Stop = {1, 1};
      break;
    case gdFromBottomLeft:
    case gdDiagonalUp:
      G.Start = {0, 1};
      G.Stop = {1, 0};
      break;
    // These Start and Stop values go unused, since ToQGradient builds a radial gradient whenever
    // Radial is set.
    case gdFromCenter:
    case gdRadial:
      G.Start = {0, 0};
      G.Stop = {0, 1};
      break;
  }
}

}  // namespace

TDeviceGradient DeviceGradient(const QGradientStops& Stops, TGradientDirection Direction, int RadialX,
                               int RadialY, int Angle) {
  TDeviceGradient G;
  if (IsMirrored(Direction)) {
    G.Stops.reserve(Stops.size());
    // The stops are walked backwards with each offset taken as 1 minus itself, so they stay
    // ascending: {0 red, 0.3 green, 1 blue} becomes {0 blue, 0.7 green, 1 red}.
    for (auto It = Stops.crbegin(); It != Stops.crend(); ++It) G.Stops.append({1 - It->first, It->second});
  } else {
    G.Stops = Stops;
  }
  SetLine(G, Direction);
  G.Radial = IsRadial(Direction);
  if (G.Radial) {
    // RadialX and RadialY are percentages of the box: RadialX 20 and RadialY -10 give the centre
    // (0.7, 0.4).
    G.RotationCenter = {0.5 + RadialX * 0.01, 0.5 + RadialY * 0.01};
    G.RotationAngle = Angle;
  }
  return G;
}

TDeviceGradient DeviceGradient(const TCustomKivGradient& AGradient) {
  QGradientStops Stops;
  if (const TKivGradientColors* Colors = AGradient.ColorsIfAny()) {
    for (int I = 0; I < Colors->Count(); ++I) {
      const TKivGradientColor& C = Colors->Item(I);
      Stops.append({C.Offset(), ToQColor(C.Color())});
    }
  } else {
    Stops = TwoColorStops(AGradient.StartColor(), AGradient.EndColor());
  }
  return DeviceGradient(Stops, AGradient.Direction(), AGradient.RadialX(), AGradient.RadialY(),
                        AGradient.Angle());
}

QGradientStops TwoColorStops(TAlphaColor StartColor, TAlphaColor EndColor) {
  return {{0, ToQColor(StartColor)}, {1, ToQColor(EndColor)}};
}

QGradient ToQGradient(const TDeviceGradient& Gradient) {
  QGradient Result;
  if (Gradient.Radial) {
    // Where the turned circle's centre ends up in the unit box.
    const QTransform Turn =
        QTransform::fromTranslate(-Gradient.RotationCenter.x(), -Gradient.RotationCenter.y()) *
        QTransform().rotate(Gradient.RotationAngle) *
        QTransform::fromTranslate(Gradient.RotationCenter.x(), Gradient.RotationCenter.y());
    // The box centre is turned about RotationCenter: with centre (0.7, 0.5) and angle 90, (0.5,
    // 0.5) goes to (-0.2, 0), then (0, -0.2), then (0.7, 0.3).
    const QPointF Centre = Turn.map(QPointF(0.5, 0.5) + Gradient.Position);
    Result = QRadialGradient(Centre, 0.5);
  } else {
    Result = QLinearGradient(Gradient.Start, Gradient.Stop);
  }
  Result.setStops(Gradient.Stops);
  // In object mode, 0..1 spans the bounding box of whatever is filled.
  Result.setCoordinateMode(QGradient::ObjectMode);
  return Result;
}

}  // namespace kiv
