// The navigator's conversions on one axis. With the projection
//   device = Centre + Zoom * (diagram - Centre) + Offset,
// the view starts at diagram coordinate Centre - (Centre + Offset) / Zoom;
// a diagram coordinate lies at MapStart + diagram * MapLength / Total on the
// navigator.
#include "kiv/navigator/NavigatorAxis.h"

#include <algorithm>
#include <cmath>

#include "kiv/platform/KivMath.h"

namespace kiv {

double TNavigatorAxis::ViewStart(double Offset) const { return Centre - (Centre + Offset) / Zoom; }

int TNavigatorAxis::FrameStart(double Offset) const {
  return MapStart + Round(MapLength / Total * ViewStart(Offset));
}

int TNavigatorAxis::FrameLength() const { return Round(MapLength / Total * ViewLength / Zoom); }

double TNavigatorAxis::OffsetFor(int Frame) const {
  return Centre * (Zoom - 1) - Zoom * (Frame - MapStart) * Total / MapLength;
}

double TNavigatorAxis::OffsetForStart(double Start) const { return (Centre - Start) * Zoom - Centre; }

double TNavigatorAxis::ViewCentre(double Offset) const { return ViewStart(Offset) + ViewLength / (2 * Zoom); }

double TNavigatorAxis::DiagramAt(double MapPixel) const { return (MapPixel - MapStart) * Total / MapLength; }

double TNavigatorAxis::ZoomFor(double Length) const { return MapLength * ViewLength / (Total * Length); }

double TNavigatorAxis::Clamp(double Offset) const {
  const double Highest = Centre * (Zoom - 1);                 // view starts at 0
  const double Lowest = Highest - Zoom * Total + ViewLength;  // view ends at Total
  if (Lowest > Highest) return Highest;
  const double Low = std::ceil(Lowest), High = std::floor(Highest);
  if (Low > High) return High;  // no whole offset inside: the nearer edge
  return std::clamp(Offset, Low, High);
}

}  // namespace kiv
